// A hostile save: counts beyond the int range, a level below 1, a cash amount that is no number,
// values of the wrong type. Each is repaired at start with a warning naming its key; a sound save
// is left as it is, without a word.

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "game/economy/SaveCheck.h"
#include "tests/engine/prefs/TempDir.h"
#include "tests/game/economy/EconomyFixture.h"

namespace thimble::testing {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class SaveCheckTest : public EconomyFixture {
protected:
    SaveCheckTest() { useShop(); }
};

struct Case {
    const char* name;
    std::function<void(engine::prefs::Store&)> put;
    const char* key;
    // What the key reads as after the repair (as an int, or as a float for the cash).
    double repaired;
    // Part of the warning; nullptr when the value is sound and nothing is said.
    const char* says;
};

double readBack(engine::prefs::Store& store, const std::string& key) {
    return key == "currentCoins" ? static_cast<double>(store.getFloat(key, -1.0f)) : store.getInt(key, -1);
}

void expectRepairs(engine::prefs::Store& store, const Case& c) {
    SCOPED_TRACE(c.name);
    store.deleteAll();
    c.put(store);
    const std::vector<std::string> warnings = SaveCheck::Repair();
    EXPECT_DOUBLE_EQ(readBack(store, c.key), c.repaired);
    if (!c.says) {
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        return;
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
    EXPECT_TRUE(SaveCheck::Repair().empty()) << "repaired for good";
}

TEST_F(SaveCheckTest, EveryValueOfTheWrongTypeOrOutOfRangeIsRepairedWithAWarning) {
    using S = engine::prefs::Store;
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"sound coins", [](S& s) { s.setInt("coins", kMax); }, "coins", kMax, nullptr},
        {"a debt is the spenders' affair", [](S& s) { s.setInt("coins", -40); }, "coins", -40, nullptr},
        {"coins as text", [](S& s) { s.setString("coins", "lots"); }, "coins", 0, "the text \"lots\""},
        {"coins as a decimal", [](S& s) { s.setFloat("coins", 150.5f); }, "coins", 150,
         "decimal number 150.5"},
        {"keys at infinity", [](S& s) { s.setFloat("keys", inf); }, "keys", kMax, "infinity"},
        {"a level below 1", [](S& s) { s.setInt("currentLevel", -5); }, "currentLevel", 1,
         "held -5, outside"},
        {"level 0", [](S& s) { s.setInt("currentLevel", 0); }, "currentLevel", 1, "from 1 up"},
        {"the last level", [](S& s) { s.setInt("currentLevel", kMax); }, "currentLevel", kMax, nullptr},
        {"a sub-level of 9", [](S& s) { s.setInt("currentSubLevel", 9); }, "currentSubLevel", 4, "1 to 4"},
        {"a sub-level at the low limit", [](S& s) { s.setInt("currentSubLevel", kMin); }, "currentSubLevel",
         1, "outside"},
        {"cash NaN", [](S& s) { s.setFloat("currentCoins", nan); }, "currentCoins", 20.75, "no number"},
        {"cash infinite", [](S& s) { s.setFloat("currentCoins", -inf); }, "currentCoins", 20.75,
         "minus infinity"},
        {"cash as a whole number", [](S& s) { s.setInt("currentCoins", 50); }, "currentCoins", 50, "held 50"},
        {"sound cash", [](S& s) { s.setFloat("currentCoins", 15.75f); }, "currentCoins", 15.75, nullptr},
        {"a switch of 2 reads off and stays off", [](S& s) { s.setInt("setting_vibration", 2); },
         "setting_vibration", 0, "0 to 1"},
        {"a switch as text", [](S& s) { s.setString("setting_sound", "on"); }, "setting_sound", 1,
         "the text"},
        {"a negative video count", [](S& s) { s.setInt("videos_iron_video", -3); }, "videos_iron_video", 0,
         "outside"},
        {"an item's flag as a decimal", [](S& s) { s.setFloat("unlocked_iron_gold", 1.0f); },
         "unlocked_iron_gold", 0, "where a whole number belongs"},
    };
    for (const Case& c : cases) expectRepairs(store(), c);
}

// Runs SQL on a save file through a connection of the test's own, as a hand edit would.
void edit(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(SaveCheckTest, ValuesOnlyAFileCanHoldAreRepairedToo) {
    // What the int and float reads cannot hold: 64-bit integers, NULLs, binary data.
    engine::prefs::testing::TempDir dir;
    const std::filesystem::path file = engine::prefs::storeFile(dir.path());
    auto& save = runtime.addService<engine::prefs::Store>(engine::prefs::SqliteStore::open(file));
    struct Raw {
        const char* name;
        const char* key;
        const char* typeAndValue;  // the row's type column (0 int, 1 float, 2 text) and value
        double repaired;
        const char* says;
    };
    const Raw raws[] = {
        {"coins of 2^63 - 1", "coins", "0, 9223372036854775807", kMax, "9223372036854775807"},
        {"coins far below", "coins", "0, -9223372036854775807", kMin, "outside"},
        {"a level beyond the int range", "currentLevel", "0, 4294967296", kMax, "outside"},
        {"a video count beyond the int range", "videos_iron_video", "0, 3000000000", kMax, "outside"},
        {"cash NULL", "currentCoins", "1, NULL", 20.75, "no number"},
        {"keys NULL", "keys", "0, NULL", 0, "NULL marked as an int"},
        {"a level kept as binary data", "currentLevel", "0, x'0102'", 1, "binary data"},
        {"a level kept as a real", "currentLevel", "0, 7.5", 1, "7.5 marked as an int"},
        // A type that is no whole number is no type, even where it would round to one.
        {"a flag whose type is 0.5", "unlocked_iron_gold", "0.5, 1", 0, "1 marked as an unknown type"},
    };
    for (const Raw& r : raws) {
        const Case c{r.name,
                     [&](engine::prefs::Store&) {
                         edit(file, std::string("INSERT INTO prefs(key, type, value) VALUES('") + r.key +
                                        "', " + r.typeAndValue + ");");
                     },
                     r.key, r.repaired, r.says};
        expectRepairs(save, c);
    }
}

TEST_F(SaveCheckTest, ASoundSaveIsLeftAsItIsWithoutAWord) {
    store().setInt("coins", 1250);
    store().setInt("keys", 3);
    store().setInt("currentLevel", 12);
    store().setInt("currentSubLevel", 4);
    store().setFloat("currentCoins", 115.75f);
    store().setInt("setting_sound", 0);
    store().setInt("unlocked_iron_gold", 1);
    store().setInt("videos_iron_video", 2);
    runtime.log().clear();
    EXPECT_TRUE(SaveCheck::Repair().empty());
    EXPECT_TRUE(runtime.log().lines().empty());
    EXPECT_EQ(store().getInt("coins"), 1250);
    EXPECT_EQ(store().getInt("currentLevel"), 12);
    EXPECT_FALSE(store().hasKey("currentSubLevel") && store().getInt("currentSubLevel") != 4);
    EXPECT_FALSE(store().hasKey("selected_iron_gold")) << "absent keys stay absent";
}

}  // namespace
}  // namespace thimble::testing
