// Behaviour every Store must share, run against the memory store, the SQLite store and the
// document store alike.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestDocument.h"
#include "engine/prefs/DocumentStore.h"
#include "engine/prefs/prefs.h"

namespace engine::prefs {
namespace {

using testing::DocumentShelf;
using testing::TempDir;

// Where a store keeps its values: a folder for a file, a shelf for a document.
struct StorePlace {
    // Each kind of store uses the member that suits it and ignores the other; the memory store
    // uses neither.
    std::filesystem::path folder;
    // Shared, so the texts outlive the store that wrote them and a second store can be opened on
    // them.
    std::shared_ptr<DocumentShelf> shelf;
};

struct StoreKind {
    std::string name;
    // Opens the store kept at place; opened again, a store that persists sees what was saved.
    std::function<std::unique_ptr<Store>(const StorePlace& place)> make;
    // Left false, it turns reopen() into a no-op, since a new store would start empty.
    bool persists = false;
};

class PrefsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store_ = GetParam().make(place_);
        ASSERT_NE(store_, nullptr);
    }
    // Runs even when SetUp or reopen failed and left no store. A dynamic_cast of null gives null,
    // as does one to the wrong kind, so the checks are then skipped.
    void TearDown() override {
        // The stores on disk record any failed read or write; none of these cases should have one.
        if (auto* sqlite = dynamic_cast<SqliteStore*>(store_.get())) {
            EXPECT_EQ(sqlite->lastError(), "");
        }
        if (auto* document = dynamic_cast<DocumentStore*>(store_.get())) {
            EXPECT_EQ(document->lastError(), "");
        }
    }

    Store& store() { return *store_; }
    // The store as the next run sees it (the same one when it does not persist).
    void reopen() {
        if (!GetParam().persists) return;
        // Closes the old store before the new one is opened. Assigning directly would call make
        // while the old store was still open, and the test would no longer show what survives a
        // close.
        store_.reset();
        store_ = GetParam().make(place_);
        ASSERT_NE(store_, nullptr);
    }

    // The order of these members matters: place_ is built from dir_, and destruction runs in
    // reverse, so the store goes first, while its folder and shelf still exist.
    TempDir dir_;
    StorePlace place_{dir_.path(), std::make_shared<DocumentShelf>()};
    std::unique_ptr<Store> store_;
};

bool sameFloat(float a, float b) {
    // NaN never equals itself, so it is handled apart. Two NaNs count as the same whatever their
    // bits.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;  // tells -0 from +0
}

TEST_P(PrefsStoreTest, MissingKeyReadsTheCallersDefault) {
    // Without a second argument the defaults are 0, 0.0f and the empty string.
    EXPECT_EQ(store().getInt("absent"), 0);
    EXPECT_EQ(store().getInt("absent", 7), 7);
    EXPECT_EQ(store().getFloat("absent"), 0.0f);
    EXPECT_EQ(store().getFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store().getString("absent"), "");
    EXPECT_EQ(store().getString("absent", "fallback"), "fallback");
    EXPECT_FALSE(store().hasKey("absent")) << "reading a key must not create it";
}

TEST_P(PrefsStoreTest, ValuesRoundTripExactly) {
    const std::vector<int> ints = {
        0, 1, -1, 1000000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Picked to catch lossy storage: too few digits would change 0.1f and the largest values, and
    // infinities, NaN and the smallest denormal have no plain decimal form or are easily rounded
    // away.
    const std::vector<float> floats = {0.0f,
                                       -0.0f,
                                       1.5f,
                                       -3.25e-7f,
                                       0.1f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // The embedded zero needs an explicit length, since a plain literal would end at "a". The last
    // entry holds a backslash escape as ordinary characters, which must come back as written and
    // not be decoded into a zero byte.
    const std::vector<std::string> strings = {"",
                                              "hello",
                                              "needle & thread \xE2\x9C\x82",
                                              std::string("a\0b", 3),
                                              std::string(20000, 'x'),
                                              "'; DELETE FROM prefs; --",
                                              "\xFF\xFE not UTF-8 \xC0\xAF \xED\xA0\x80",
                                              "\xE2\x9C",  // a character cut short
                                              "{\"text\": \"\\u0000\"}"};

    // Everything is written first and read afterwards, so keys that overwrite each other show up.
    for (size_t i = 0; i < ints.size(); ++i) store().setInt("int." + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store().setFloat("float." + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) store().setString("string." + std::to_string(i), strings[i]);
    // From here a persisting store has to answer from what it saved, not from memory.
    reopen();

    // None of the defaults used in these three loops occurs in its list, so a lost value cannot
    // pass for a stored one. A default of 0 would hide the loss of the first int.
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(store().getInt("int." + std::to_string(i), 42), ints[i]) << i;
    for (size_t i = 0; i < floats.size(); ++i) {
        const float read = store().getFloat("float." + std::to_string(i), 42.0f);
        EXPECT_TRUE(sameFloat(read, floats[i])) << "wrote " << floats[i] << ", read " << read;
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(store().getString("string." + std::to_string(i), "default"), strings[i]) << i;
    }
}

TEST_P(PrefsStoreTest, SetReplacesTheValueAndItsType) {
    store().setInt("k", 1);
    store().setInt("k", 2);
    EXPECT_EQ(store().getInt("k"), 2);

    store().setString("k", "two");
    EXPECT_EQ(store().getString("k"), "two");
    // If each type had its own slot for a key, the earlier 2 would still be found here. The
    // default shows that the text replaced it.
    EXPECT_EQ(store().getInt("k", -1), -1);

    store().setFloat("k", 2.0f);
    EXPECT_EQ(store().getFloat("k"), 2.0f);
    EXPECT_EQ(store().getString("k", "none"), "none");
}

TEST_P(PrefsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    // Values chosen so that any conversion between types would give something other than the default.
    store().setInt("int", 42);
    store().setFloat("float", 42.0f);
    store().setString("string", "42");

    // Converting would give 42.0f here, and 42 for the reads of the float and the string as ints.
    EXPECT_EQ(store().getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store().getString("int", "d"), "d");
    EXPECT_EQ(store().getInt("float", -1), -1);
    EXPECT_EQ(store().getString("float", "d"), "d");
    EXPECT_EQ(store().getInt("string", -1), -1);
    EXPECT_EQ(store().getFloat("string", -1.0f), -1.0f);
    // A read of the wrong type must leave the key in place, not drop it as unusable.
    for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(store().hasKey(key)) << key;
}

TEST_P(PrefsStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
    store().setInt("a", 1);
    store().setFloat("b", 2.0f);
    store().setString("c", "3");

    store().deleteKey("b");
    // Deleting a key that does not exist is allowed: it changes nothing, and TearDown checks that
    // no error was recorded.
    store().deleteKey("never-set");
    EXPECT_FALSE(store().hasKey("b"));
    EXPECT_EQ(store().getFloat("b", -1.0f), -1.0f);
    EXPECT_EQ(store().getInt("a"), 1);
    EXPECT_EQ(store().getString("c"), "3");

    store().deleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store().hasKey(key)) << key;

    store().setInt("a", 5);
    EXPECT_EQ(store().getInt("a"), 5) << "the store must stay usable after deleteAll";
}

TEST_P(PrefsStoreTest, KeysAreStoredLiterally) {
    // Quotes and SQL fragments would break a statement built by pasting, "_" and "%" are wildcards
    // in LIKE, and "?1" and ":key" look like bound parameters. The empty string is a key like the
    // rest.
    const std::vector<std::string> keys = {
        "it's",
        "\"quoted\"",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "a_c",
        "a%",
        "%",
        "?1",
        ":key",
        "with space",
        "",
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",
        "a",
        std::string("a\0b", 3),
        "A",  // keys are case sensitive
        "\xFF",
        "\xC3",  // a character cut short
        "\xC3\xA9",
        "ff",  // the hexadecimal form of "\xFF"
        "format",
        "values",
    };
    // Each key gets its own number, so a mix-up shows. "a" is at index 12 and gets 112, and "a\0b"
    // follows with 113; if keys were cut at the zero byte, reading "a" would give 113.
    for (size_t i = 0; i < keys.size(); ++i) store().setInt(keys[i], static_cast<int>(i) + 100);
    reopen();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store().getInt(keys[i], -1), static_cast<int>(i) + 100) << i;

    // Near neighbours that a pattern match or a truncated key would confuse with the keys above.
    for (const std::string& other :
         {std::string("abc"), std::string("a%x"), std::string("ab"), std::string("it")}) {
        // "abc" fits the pattern a_c, "a%x" and "ab" fit a%, and "it" is "it's" cut at the quote.
        EXPECT_FALSE(store().hasKey(other)) << other;
    }

    store().deleteKey("'); DROP TABLE prefs; --");
    EXPECT_FALSE(store().hasKey("'); DROP TABLE prefs; --"));
    // The first key still has its 100, so the deletion removed one row and its key text was not
    // run as SQL.
    EXPECT_EQ(store().getInt("it's", -1), 100);
}

TEST_P(PrefsStoreTest, InspectTellsWhatAKeyHolds) {
    using Kind = StoredValue::Kind;
    store().setInt("count", -7);
    // SQLite turns a NaN bound as a double into NULL, so a store that judged the kind by the value
    // alone could take this key for an empty one.
    store().setFloat("amount", std::numeric_limits<float>::quiet_NaN());
    store().setFloat("far", std::numeric_limits<float>::infinity());
    store().setString("name", "Thimble");
    store().setString("empty", "");
    EXPECT_EQ(store().inspect("absent").kind, Kind::Missing);
    const StoredValue count = store().inspect("count");
    EXPECT_EQ(count.kind, Kind::Int);
    EXPECT_EQ(count.integer, -7);
    const StoredValue amount = store().inspect("amount");
    EXPECT_EQ(amount.kind, Kind::Float);
    EXPECT_TRUE(std::isnan(amount.real));
    // The value is reported as a double. A float infinity widens to the double infinity, so the
    // exact comparison holds.
    EXPECT_EQ(store().inspect("far").real, std::numeric_limits<double>::infinity());
    const StoredValue name = store().inspect("name");
    EXPECT_EQ(name.kind, Kind::Text);
    EXPECT_EQ(name.text, "Thimble");
    // An empty text is still a stored value and must not be reported as Missing.
    EXPECT_EQ(store().inspect("empty").kind, Kind::Text);
    EXPECT_FALSE(store().hasKey("absent")) << "inspecting a key must not create it";
}

// Every test above runs once for each kind listed here. Memory leaves out the last member, so
// persists keeps its default of false.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreTest,
    ::testing::Values(StoreKind{"Memory", [](const StorePlace&) { return std::make_unique<MemoryStore>(); }},
                      StoreKind{"Sqlite",
                                [](const StorePlace& place) -> std::unique_ptr<Store> {
                                    // The same folder gives the same path, so a second call opens
                                    // the save that the first one left.
                                    return SqliteStore::open(storeFile(place.folder));
                                },
                                true},
                      StoreKind{"Document",
                                [](const StorePlace& place) -> std::unique_ptr<Store> {
                                    // Both calls use the shelf's "save" entry, so the texts on the
                                    // shelf are what carries over between stores.
                                    return testing::openOnShelf(place.shelf);
                                },
                                true}),
    [](const ::testing::TestParamInfo<StoreKind>& param) { return param.param.name; });

}  // namespace
}  // namespace engine::prefs
