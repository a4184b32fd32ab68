/*
 * Checks how ResourcesManager and CategoryInfo load the shop's lists from the asset database, keep
 * a current tab and category in range, and choose locked items and level-gated elements. The
 * fixture installs the small shop, then writes tab and category events as text into one list, so a
 * test can compare both what was raised and in which order. The current indices persist between
 * calls, so a test clears the recorded events just before the step it measures. The last test
 * leaves the fixture out to see what the same calls do without an asset database.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/economy/EconomyFixture.h"

namespace thimble::testing {
namespace {

// Lists are compared by id so that a failure prints readable names; a null entry turns into "null"
// instead of crashing the test.
template <class A>
std::vector<std::string> ids(const std::vector<A*>& list) {
    std::vector<std::string> out;
    for (const A* a : list) out.push_back(a ? a->id : "null");
    return out;
}

class Catalogue : public EconomyFixture {
protected:
    Catalogue() {
        useShop();
        ResourcesManager::OnChangeTab.add([this](int t) { events.push_back("tab " + std::to_string(t)); });
        ResourcesManager::OnChangeCategory.add(
            [this](int c) { events.push_back("category " + std::to_string(c)); });
    }
    std::vector<std::string> events;
};

// The element files run jacket (5), shirt (2), dress (3) in folder order, so the expected shirt,
// dress, jacket can only come from sorting by level.
TEST_F(Catalogue, ListsFollowTheFolderOrderAndElementsTheirLevel) {
    EXPECT_EQ(ids(ResourcesManager::tabs()), (std::vector<std::string>{"irons", "patterns", "decorations"}));
    EXPECT_EQ(ResourcesManager::categories().size(), 4u);
    EXPECT_EQ(ResourcesManager::items().size(), 8u);
    EXPECT_EQ(ResourcesManager::items().front()->id, "iron_basic");
    EXPECT_EQ(ids(ResourcesManager::unlockableElements()),
              (std::vector<std::string>{"shirt", "dress", "jacket"}));
    // Comparing addresses proves that repeated calls return the same list object, not a fresh
    // copy.
    EXPECT_EQ(&CategoryInfo::categories(), &CategoryInfo::categories());
    EXPECT_EQ(CategoryInfo::categories(), ResourcesManager::categories());
}

// The four categories cover the forms the field can take: a name, the number 2, no field at all,
// and another name.
TEST_F(Catalogue, UnlockModeReadsFromItsNameOrNumber) {
    const auto& c = ResourcesManager::categories();
    EXPECT_EQ(c[0]->unlockBy, CategoryInfo::UnlockMode::unlockRandomVideoReward);
    EXPECT_EQ(c[1]->unlockBy, CategoryInfo::UnlockMode::unlockVideoReward);
    EXPECT_EQ(c[2]->unlockBy, CategoryInfo::UnlockMode::unlockRandomVideoReward) << "absent: the first mode";
    EXPECT_EQ(c[3]->unlockBy, CategoryInfo::UnlockMode::unlockChest);
}

TEST_F(Catalogue, CatalogueFromAnEarlierDatabaseIsReloaded) {
    // This read fills the lists from the shop before the database is swapped; without it the later
    // checks would pass even if nothing were ever reloaded.
    ASSERT_EQ(ResourcesManager::tabs().size(), 3u);
    ResourcesManager::setCurrentTab(1);
    useContent({{"Tabs/00_Only.json", R"({"id": "only"})"}});
    EXPECT_EQ(ids(ResourcesManager::tabs()), std::vector<std::string>{"only"});
    EXPECT_TRUE(ResourcesManager::items().empty());
    EXPECT_TRUE(CategoryInfo::categories().empty());
    EXPECT_EQ(ResourcesManager::currentTab(), 0) << "a new run starts the shop at its first tab";
}

// A string where a number belongs fails the load. The list ends up empty, and a single log line
// names both the file and the field.
TEST_F(Catalogue, MalformedCatalogueIsReportedAndLeftEmpty) {
    useContent({{"Items/00_bad.json", R"({"id": "bad", "priceInVideos": "three"})"}});
    EXPECT_TRUE(ResourcesManager::items().empty());
    ASSERT_EQ(engine::log().lines().size(), 1u);
    const std::string& text = engine::log().lines()[0].text;
    EXPECT_NE(text.find("Items/00_bad.json"), std::string::npos) << text;
    EXPECT_NE(text.find("priceInVideos"), std::string::npos) << text;
}

// The argument is built from the old list before the setter replaces it. With an empty item list
// there is nothing to draw from, so the random pick is null.
TEST_F(Catalogue, SettersReplaceTheLists) {
    ResourcesManager::setTabs({ResourcesManager::tabs()[2]});
    EXPECT_EQ(ids(ResourcesManager::tabs()), std::vector<std::string>{"decorations"});
    ResourcesManager::setItems({});
    EXPECT_EQ(ResourcesManager::GetRandomUnlockedItem(), nullptr);
}

TEST_F(Catalogue, TabIsClampedAndAnnouncedOnlyWhenItChanges) {
    ResourcesManager::setCurrentTab(0);
    EXPECT_TRUE(events.empty()) << "same value raises nothing";

    // Three tabs make 2 the highest index, so 99 becomes 2. The category event follows the tab
    // event even though the category was 0 before and after.
    ResourcesManager::setCurrentTab(99);
    EXPECT_EQ(ResourcesManager::currentTab(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"tab 2", "category 0"}));

    events.clear();
    ResourcesManager::setCurrentTab(-4);
    EXPECT_EQ(ResourcesManager::currentTab(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"tab 0", "category 0"}));
}

// The cases run in order and each starts from the category the one before it stored: 7 raises
// nothing because it clamps to 2, which is already current. The irons tab has three categories, so
// 0 to 2 are valid.
TEST_F(Catalogue, CategoryIsClampedIntoTheCurrentTab) {
    struct Case {
        int write, stored;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {-1, 0, {}},  // already 0
        {2, 2, {"category 2"}},
        {7, 2, {}},  // clamped to the same
        {1, 1, {"category 1"}},
    };
    for (const Case& c : cases) {
        events.clear();
        ResourcesManager::setCurrentCategory(c.write);
        EXPECT_EQ(ResourcesManager::currentCategory(), c.stored) << "write " << c.write;
        EXPECT_EQ(events, c.events) << "write " << c.write;
    }
    ASSERT_NE(ResourcesManager::GetCurrentCategory(), nullptr);
    EXPECT_EQ(ResourcesManager::GetCurrentCategory()->id, "irons_video");
}

TEST_F(Catalogue, SwitchingToASmallerTabKeepsTheCategoryValid) {
    ResourcesManager::setCurrentCategory(2);
    events.clear();
    // Category 2 does not exist here, so it falls back to 0. The tab is announced first, then the
    // category.
    ResourcesManager::setCurrentTab(1);  // one category
    EXPECT_EQ(events, (std::vector<std::string>{"tab 1", "category 0"}));
    ASSERT_NE(ResourcesManager::GetCurrentCategory(), nullptr);
    EXPECT_EQ(ResourcesManager::GetCurrentCategory()->id, "patterns_chest");

    // With no categories the index still reads 0 but points at nothing, so callers must expect a
    // null category even while the current tab is valid.
    ResourcesManager::setCurrentTab(2);  // no categories
    EXPECT_EQ(ResourcesManager::currentCategory(), 0);
    ASSERT_NE(ResourcesManager::GetCurrentTab(), nullptr);
    EXPECT_EQ(ResourcesManager::GetCurrentTab()->id, "decorations");
    EXPECT_EQ(ResourcesManager::GetCurrentCategory(), nullptr);

    // A tab that has the index keeps it.
    ResourcesManager::setCurrentTab(0);
    ResourcesManager::setCurrentCategory(1);
    events.clear();
    // Listing the irons tab twice gives a second tab that also has three categories, so index 1
    // stays valid across the switch. The category event is raised all the same.
    ResourcesManager::setTabs({ResourcesManager::tabs()[0], ResourcesManager::tabs()[0]});
    ResourcesManager::setCurrentTab(1);
    EXPECT_EQ(events, (std::vector<std::string>{"tab 1", "category 1"}));
}

// The current element is the one whose level equals the stored level plus one, and the next is the
// first above that. At level 3 the sum is 4, which no element has, so current is null while next
// is the jacket at 5.
TEST_F(Catalogue, CurrentAndNextElementFollowTheLevel) {
    struct Case {
        int level;
        const char* current;
        const char* next;
    };
    // Elements at levels 2 (shirt), 3 (dress) and 5 (jacket).
    for (const Case c : {Case{1, "shirt", "dress"}, Case{2, "dress", "jacket"}, Case{3, nullptr, "jacket"},
                         Case{4, "jacket", nullptr}, Case{5, nullptr, nullptr}}) {
        setLevel(c.level);
        const UnlockableElementInfo* current = ResourcesManager::GetCurrentUnlockableElement();
        const UnlockableElementInfo* next = ResourcesManager::GetNextUnlockableElement();
        EXPECT_EQ(current ? current->id.c_str() : "none", std::string(c.current ? c.current : "none"))
            << c.level;
        EXPECT_EQ(next ? next->id.c_str() : "none", std::string(c.next ? c.next : "none")) << c.level;
    }
    // isUnlock compares differently from the current element: at stored level 3 the dress, which
    // needs 3, already counts as unlocked.
    setLevel(3);
    EXPECT_EQ(ResourcesManager::unlockableElements()[1]->isUnlock(), true);   // dress at 3
    EXPECT_EQ(ResourcesManager::unlockableElements()[2]->isUnlock(), false);  // jacket at 5
}

// At level -1 the sum is 0, which equals the first element's level, so a plain match would return
// it. It must be passed over, while the element at level 1 is still found as the next one.
TEST_F(Catalogue, ElementsAtLevelZeroAreNeverTheCurrentOne) {
    UnlockableElementInfo zero, one;
    zero.unlockAtLevel = 0;
    one.unlockAtLevel = 1;
    std::vector<UnlockableElementInfo*> list{&one, &zero};
    ResourcesManager::setUnlockableElements(ResourcesManager::SortUnlockableElementList(list));
    EXPECT_EQ(ResourcesManager::unlockableElements()[0], &zero);
    setLevel(-1);  // level + 1 == 0
    EXPECT_EQ(ResourcesManager::GetCurrentUnlockableElement(), nullptr);
    EXPECT_EQ(ResourcesManager::GetNextUnlockableElement(), &one);
}

TEST_F(Catalogue, CompareElementsOrdersByLevel) {
    UnlockableElementInfo low, high, same;
    low.unlockAtLevel = 2;
    high.unlockAtLevel = 5;
    same.unlockAtLevel = 2;
    EXPECT_LT(ResourcesManager::CompareElements(&low, &high), 0);
    EXPECT_GT(ResourcesManager::CompareElements(&high, &low), 0);
    EXPECT_EQ(ResourcesManager::CompareElements(&low, &same), 0);
    // CompareElements is held only to its sign, but the comparer object must return exactly 1
    // here.
    EXPECT_EQ(ResourcesManager::sortUnlockableElementsByLevel()(&high, &low), 1);
}

// Despite its name, GetRandomUnlockedItem draws from the items that are still locked.
TEST_F(Catalogue, RandomLockedItemIsALockedOneOrNoneAndNeverComingSoon) {
    // iron_soon is locked too, but its category is coming soon: winning it would leave it behind
    // the shop's cover for good.
    const std::set<std::string> offered{"iron_gold", "iron_video", "iron_free", "pattern_stripes"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(ResourcesManager::GetRandomUnlockedItem()->id);
    EXPECT_EQ(seen, offered);  // 200 draws over 4 miss one with odds below 1e-24
    EXPECT_TRUE(ResourcesManager::IsComingSoon(item("05_iron_soon")));
    EXPECT_FALSE(ResourcesManager::IsComingSoon(item("02_iron_gold")));

    for (ItemInfo* i : ResourcesManager::items())
        if (i->id != "iron_soon") i->setUnlocked(true);
    EXPECT_EQ(ResourcesManager::GetRandomUnlockedItem(), nullptr) << "only the coming-soon item is left";
}

// Only the first category meets all the conditions. The second and fourth hold locked items but
// use other unlock modes; the third falls back to the random mode but is coming soon.
TEST_F(Catalogue, CanUnlockSomethingOnlyForOpenRandomCategoriesWithLockedItems) {
    const auto& c = ResourcesManager::categories();
    struct Case {
        const CategoryInfo* category;
        bool expected;
    };
    for (const Case k : {Case{c[0], true}, Case{c[1], false}, Case{c[2], false}, Case{c[3], false}})
        EXPECT_EQ(k.category->CanUnlockSomething(), k.expected) << k.category->id;

    // Gold is the first category's only locked item, since basic and silver start unlocked.
    item("02_iron_gold")->setUnlocked(true);
    EXPECT_FALSE(c[0]->CanUnlockSomething()) << "every item unlocked";
}

// The price itself is enough: 99 coins fall short of 100, while exactly 100 will do.
TEST_F(Catalogue, ResourcesNeededMeansCoinsCoverThePrice) {
    const CategoryInfo* random = ResourcesManager::categories()[0];  // price 100
    for (const auto& [coins, enough] : {std::pair{99, false}, std::pair{100, true}, std::pair{250, true}}) {
        ResourcesManager::setCoins(coins);
        EXPECT_EQ(random->HasResourcesNeededToUnlock(), enough) << coins;
    }
}

// The store is present so that the asset database is the one thing lacking, which lets the loop
// demand that every logged line is an error about it. Reads must come back empty or null.
TEST(CatalogueWithoutContent, ReportsInsteadOfThrowing) {
    engine::Runtime runtime;
    runtime.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
    EXPECT_TRUE(ResourcesManager::tabs().empty());
    EXPECT_EQ(ResourcesManager::GetCurrentCategory(), nullptr);
    EXPECT_EQ(ResourcesManager::setup(), nullptr);
    ASSERT_FALSE(runtime.log().lines().empty());
    for (const engine::LogLine& line : runtime.log().lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_NE(line.text.find("asset database"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace thimble::testing
