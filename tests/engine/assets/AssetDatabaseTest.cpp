#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "TestAssets.h"

namespace engine::assets::testing {
namespace {

namespace fs = std::filesystem;

// The same files on disk under a fresh temporary folder, removed afterwards.
class TempContent {
public:
    // Must run inside a test body, since current_test_info() is null elsewhere. The test name and
    // process id in the folder name keep tests that run at the same time in separate processes
    // apart.
    explicit TempContent(const MemoryFiles& files) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("thimble-assets-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // A run that was killed never reached the destructor, and process ids are reused, so
        // leftovers with this name may exist and would add files to the listing.
        fs::remove_all(root_);
        for (const auto& [path, text] : files) {
            // An ofstream does not create missing folders, so "Phases/Sub" has to exist before
            // 00_Deep.json is written.
            fs::create_directories((root_ / path).parent_path());
            std::ofstream(root_ / path, std::ios::binary) << text;
        }
    }
    ~TempContent() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// Besides the five files expected from "Phases", the table holds near misses: another extension, a
// file one folder deeper, a file at the root, and PhasesExtra.json, which a comparison by bare
// name prefix would let in.
const MemoryFiles kFolderFiles = {
    {"Phases/10_End.json", "{}"},      {"Phases/00_Intro.json", "{}"}, {"Phases/02_Cut.json", "{}"},
    {"Phases/B.json", "{}"},           {"Phases/a.json", "{}"},        {"Phases/notes.txt", "{}"},
    {"Phases/Sub/00_Deep.json", "{}"}, {"PhasesExtra.json", "{}"},     {"Top.json", "{}"},
};

void expectFolderOrder(AssetDatabase& db) {
    const std::vector<Tab*> phases = db.loadAll<Tab>("Phases");
    std::vector<std::string> paths, names;
    for (const Tab* t : phases) {
        paths.push_back(t->path());
        names.push_back(t->name());
    }
    // Byte order ('B' before 'a'); other extensions and subfolders are not part of the folder.
    EXPECT_EQ(paths, (std::vector<std::string>{"Phases/00_Intro", "Phases/02_Cut", "Phases/10_End",
                                               "Phases/B", "Phases/a"}));
    EXPECT_EQ(names, (std::vector<std::string>{"00_Intro", "02_Cut", "10_End", "B", "a"}));
    // A trailing slash names the same folder, and the second listing hands out the object already
    // loaded, not a copy.
    EXPECT_EQ(db.loadAll<Tab>("Phases/")[0], phases[0]);
    EXPECT_EQ(db.loadAll<Tab>("Phases/Sub").size(), 1u);
    EXPECT_TRUE(db.loadAll<Tab>("Missing").empty());
    EXPECT_TRUE(db.loadAll<Tab>("Phases/00_Intro").empty());  // a file is not a folder
    // A missing asset asked for directly gives null, whether or not its folder exists. A missing
    // asset named by another asset's reference is an error instead.
    EXPECT_EQ(db.load<Tab>("Phases/Nope"), nullptr);
    EXPECT_EQ(db.load<Tab>("Nope/Nope"), nullptr);
}

TEST(AssetDatabase, FolderOrderNamesAndMissingFromMemory) {
    auto db = AssetDatabase::inMemory(kFolderFiles);
    expectFolderOrder(*db);
}

TEST(AssetDatabase, FolderOrderNamesAndMissingFromDisk) {
    // Declared before the database and so destroyed after it: the files outlive the object that
    // reads them.
    const TempContent content(kFolderFiles);
    AssetDatabase db(content.root());
    EXPECT_EQ(db.root(), content.root());
    expectFolderOrder(db);
}

TEST(AssetDatabase, AFolderEntryThatCannotBeReadIsNamedItself) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& entry)> make;
        const char* got;
    } cases[] = {
        {"a folder", [](const fs::path& e) { fs::create_directory(e); }, "a folder"},
        {"a link to itself", [](const fs::path& e) { fs::create_symlink(e.filename(), e); },
         "cannot be opened"},
        {"a link to nothing", [](const fs::path& e) { fs::create_symlink("gone.json", e); },
         "a link to nothing"},
        {"an empty file", [](const fs::path& e) { std::ofstream(e.string()); }, "an empty file"},
        // Sparse: the size alone refuses it, before a byte is read.
        {"a file of 3 GB",
         [](const fs::path& e) {
             std::ofstream(e.string()) << "{";
             fs::resize_file(e, std::uintmax_t(3) << 30);
         },
         "one of 3072 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neighbours on both sides, so an error that blamed one of them would show.
        const TempContent content({{"Phases/00_Intro.json", "{}"}, {"Phases/02_End.json", "{}"}});
        c.make(content.root() / "Phases" / "01_Odd.json");
        AssetDatabase db(content.root());
        try {
            db.loadAll<Tab>("Phases");
            ADD_FAILURE() << "expected an AssetError";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), "Phases/01_Odd.json") << e.what();
            EXPECT_NE(e.got().find(c.got), std::string::npos) << e.what();
        }
    }
}

TEST(AssetDatabase, AFolderThatIsNoFolderIsNamedRatherThanReadAsEmpty) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a file", [](const fs::path& f) { std::ofstream(f.string()) << "{}"; }},
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink("gone", f); }},
    };
    for (const auto& [got, make] : cases) {
        SCOPED_TRACE(got);
        const TempContent content(MemoryFiles{{"Top.json", "{}"}});
        make(content.root() / "Phases");
        AssetDatabase db(content.root());
        try {
            db.loadAll<Tab>("Phases");
            ADD_FAILURE() << "expected an AssetError";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), "Phases") << e.what();
            EXPECT_NE(e.expected().find("a folder"), std::string::npos) << e.what();
            EXPECT_EQ(e.got(), got) << e.what();
        }
    }
    // A folder that is not there at all holds nothing.
    const TempContent content(MemoryFiles{{"Top.json", "{}"}});
    EXPECT_TRUE(AssetDatabase(content.root()).loadAll<Tab>("Phases").empty());
}

TEST(AssetDatabase, AMessageAboutABinaryFileShowsItsBytesAsText) {
    auto db = AssetDatabase::inMemory({
        {"Items/Hat.json", std::string("\xff\xfe\x00\x01", 4)},
        {"Items/Cap.json", R"({"price": 1, "size": "caf\u00e9\u001b[2J"})"},
    });
    for (const char* path : {"Items/Hat", "Items/Cap"}) {
        SCOPED_TRACE(path);
        try {
            db->load<Item>(path);
            ADD_FAILURE() << "expected an AssetError";
        } catch (const AssetError& e) {
            const std::string what = e.what();
            for (const char c : what) {
                const auto byte = static_cast<unsigned char>(c);
                EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "a raw control byte in: " << what;
            }
            EXPECT_EQ(what.find('\xff'), std::string::npos) << what;
        }
    }
    try {
        db->load<Item>("Items/Cap");
    } catch (const AssetError& e) {
        // Text that is UTF-8 stays as it is; the escape's control byte is written out.
        EXPECT_NE(std::string(e.what()).find("caf\xc3\xa9\\x1B[2J"), std::string::npos) << e.what();
    }
}

TEST(AssetDatabase, SamePathGivesSameObjectByAnyRoute) {
    auto db = AssetDatabase::inMemory({
        {"Items/Hat.json", R"({"price": 1, "tab": "Tabs/Main"})"},
        {"Items/Cap.json", R"({"price": 2, "tab": "Tabs/Main", "upgrade": "Items/Hat"})"},
        {"Tabs/Main.json", "{}"},
    });
    Item* hat = db->load<Item>("Items/Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(db->load<Item>("Items/Hat"), hat);
    const std::vector<Item*> all = db->loadAll<Item>("Items");
    ASSERT_EQ(all.size(), 2u);
    // Cap sorts before Hat, so the hat is the second entry, and it is the very object the single
    // load returned.
    EXPECT_EQ(all[1], hat);
    EXPECT_EQ(all[0]->upgrade, hat);
    EXPECT_EQ(all[0]->tab, hat->tab);
    EXPECT_EQ(db->load<Tab>("Tabs/Main"), hat->tab);
    // The hat was reached by direct load, by folder and as the cap's upgrade, yet onLoad ran once.
    EXPECT_EQ(hat->onLoadCalls, 1);
    EXPECT_EQ(hat->tab->onLoadCalls, 1);

    // Pointers taken before clear() are not touched from here on; the hat is loaded again and
    // checked through the new pointer.
    db->clear();
    Item* fresh = db->load<Item>("Items/Hat");
    EXPECT_EQ(fresh->onLoadCalls, 1);
    EXPECT_EQ(fresh->price, 1);
}

TEST(AssetDatabase, CyclesResolveToTheObjectsBeingRead) {
    // Item -> its tab -> the tab's category -> the category's items -> the same item.
    auto db = AssetDatabase::inMemory({
        {"Items/Hat.json", R"({"price": 5, "tab": "Tabs/Hats", "upgrade": "Items/Hat"})"},
        {"Items/Cap.json", R"({"price": 3, "tab": "Tabs/Hats"})"},
        {"Tabs/Hats.json", R"({"categories": ["Categories/Brims"]})"},
        {"Categories/Brims.json", R"({"title": "Brims", "items": ["Items/Cap", "Items/Hat"]})"},
    });
    // The hat's read reaches its tab, then Brims, then the cap, whose tab is still being read, and
    // then the hat itself, also still being read. Both links must yield the unfinished object;
    // starting a new read there would never end.
    Item* hat = db->load<Item>("Items/Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->upgrade, hat);
    ASSERT_NE(hat->tab, nullptr);
    ASSERT_EQ(hat->tab->categories.size(), 1u);
    Category* brims = hat->tab->categories[0];
    ASSERT_EQ(brims->items.size(), 2u);
    EXPECT_EQ(brims->items[1], hat);
    EXPECT_EQ(brims->items[0]->tab, hat->tab);
    EXPECT_EQ(brims->items[0], db->load<Item>("Items/Cap"));

    // onLoad once per asset, after the whole cycle was read (the cap's tab already has its
    // categories although the tab's read had not finished when the cap's read did).
    for (Item* item : brims->items) {
        EXPECT_EQ(item->onLoadCalls, 1) << item->path();
        EXPECT_TRUE(item->tabReadAtOnLoad) << item->path();
    }
    EXPECT_EQ(hat->tab->onLoadCalls, 1);
    EXPECT_EQ(brims->onLoadCalls, 1);
    // Listing assets that are already loaded must not run onLoad a second time.
    db->loadAll<Item>("Items");
    EXPECT_EQ(hat->onLoadCalls, 1);
}

TEST(AssetDatabase, FailedLoadLeavesNothingHalfRead) {
    auto db = AssetDatabase::inMemory({
        // The tab reads fine, then the hat fails after referring to it.
        {"Items/Hat.json", R"({"tab": "Tabs/Main", "price": "free"})"},
        {"Items/Careless.json", R"({"tab": "Tabs/Broken"})"},
        {"Items/CarelessToo.json", R"({"tab": "Tabs/Nope"})"},
        {"Tabs/Main.json", "{}"},
        {"Tabs/Broken.json", R"({"categories": ["Categories/Missing"]})"},
    });
    EXPECT_THROW(db->load<Item>("Items/Hat"), AssetError);
    // Reported again, not handed out half-read.
    EXPECT_THROW(db->load<Item>("Items/Hat"), AssetError);
    // The tab read in the failed load was dropped with it: a fresh object, enabled once.
    Tab* main = db->load<Tab>("Tabs/Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->onLoadCalls, 1);

    // A read() that catches an error from its reference does not hide it.
    try {
        // Careless::read() returns normally here, so the error can only come from the database. It
        // names Tabs/Broken.json, where the bad reference stands, not the file that was asked for.
        db->load<Careless>("Items/Careless");
        ADD_FAILURE() << "expected an AssetError";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), "Tabs/Broken.json");
        EXPECT_EQ(e.field(), "categories");
    }
    // The second attempt throws as well: the object with its tab set to null is not kept as a
    // loaded asset.
    EXPECT_THROW(db->load<Careless>("Items/Careless"), AssetError);
    EXPECT_THROW(db->load<Careless>("Items/CarelessToo"), AssetError);  // its own dangling reference
}

TEST(AssetDatabase, LoadingAsAnotherTypeIsAnError) {
    auto db = AssetDatabase::inMemory({{"Tabs/Main.json", "{}"}});
    Tab* tab = db->load<Tab>("Tabs/Main");
    ASSERT_NE(tab, nullptr);
    try {
        // The path is already held as a Tab. Asking for it as an Item must throw, since returning
        // the stored object under the wrong type would be undefined behaviour on first use.
        db->load<Item>("Tabs/Main");
        ADD_FAILURE() << "expected an AssetError";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), "Tabs/Main.json");
        EXPECT_NE(e.expected().find("Item"), std::string::npos) << e.what();
        EXPECT_NE(e.got().find("Tab"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine::assets::testing

namespace {

// A shelf keeps what it can of its list: a broken entry is left out, not the shelf.
struct Shelf : engine::assets::Asset {
    std::vector<engine::assets::testing::Category*> categories;
    int onLoadCalls = 0;
    void read(engine::assets::Reader& r) override { r.refListLeavingOut("categories", categories); }
    void onLoad() override { ++onLoadCalls; }
};

}  // namespace

TEST(AssetDatabase, AListThatLeavesOutBrokenEntriesKeepsTheRestAndNothingHalfRead) {
    using engine::assets::AssetDatabase;
    using engine::assets::AssetError;
    using engine::assets::testing::Category;
    auto db = AssetDatabase::inMemory({
        {"Shelves/Main.json",
         R"({"categories": ["Categories/Good", "Categories/Broken", "Categories/Nope", "Items/Hat", 7,
                            "Categories/AlsoGood"]})"},
        {"Categories/Good.json", R"({"title": "good", "items": ["Items/Hat"]})"},
        // Reads an item that loads before failing: that item is dropped with it.
        {"Categories/Broken.json", R"({"title": "broken", "items": ["Items/Cap", "Items/Nope"]})"},
        {"Categories/AlsoGood.json", R"({"title": "also", "items": []})"},
        {"Items/Hat.json", R"({"price": 1})"},
        {"Items/Cap.json", R"({"price": 2})"},
    });
    Shelf* shelf = db->load<Shelf>("Shelves/Main");
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->categories.size(), 2u);
    EXPECT_EQ(shelf->categories[0]->title, "good");
    EXPECT_EQ(shelf->categories[1]->title, "also");
    EXPECT_EQ(shelf->onLoadCalls, 1);
    // The cap read during the failed try is not kept: loading it now reads it afresh, once.
    auto* cap = db->load<engine::assets::testing::Item>("Items/Cap");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->onLoadCalls, 1);
    // The broken category is still reported when asked for by itself.
    EXPECT_THROW(db->load<Category>("Categories/Broken"), AssetError);
}
