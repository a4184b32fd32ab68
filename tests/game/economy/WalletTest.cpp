/*
 * Checks the stored player values, namely coins, keys and the sound and vibration switches, and
 * the loading of the settings asset. Balances and switches are driven through tables of accessors,
 * so each row gets the same checks on storage and announcement. The settings tests swap the asset
 * database and watch when the cached object is kept, loaded again or reported as null. No shop
 * content is needed, so the plain fixture is used under another name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/economy/BoolPP.h"
#include "tests/game/economy/EconomyFixture.h"

namespace thimble::testing {
namespace {

using Wallet = EconomyFixture;

// One row per balance. The key is both the store key and the label shown when a check fails.
struct Balance {
    const char* key;
    int (*read)();
    void (*write)(int);
    engine::Event<>* changed;
};

const Balance kBalances[] = {
    {"coins", &ResourcesManager::coins, &ResourcesManager::setCoins, &ResourcesManager::OnChangeCoins},
    {"keys", &ResourcesManager::keys, &ResourcesManager::setKeys, &ResourcesManager::OnChangeKeys},
};

TEST_F(Wallet, BalancesAreStoredAsGivenAndAnnouncedOnEveryWrite) {
    for (const Balance& b : kBalances) {
        SCOPED_TRACE(b.key);
        EXPECT_EQ(b.read(), 0) << "fresh install";
        int raised = 0;
        // The listener refers to a variable local to this iteration but stays registered
        // afterwards. The event must not be raised again once the iteration has ended.
        b.changed->add([&] { ++raised; });

        b.write(30);
        b.write(30);  // unchanged still announces
        EXPECT_EQ(raised, 2);
        b.write(-5);  // no lower bound: affordability is the caller's check
        EXPECT_EQ(raised, 3);
        EXPECT_EQ(b.read(), -5);
        EXPECT_EQ(store().getInt(b.key), -5);
    }
}

TEST_F(Wallet, ListenersReadTheNewBalanceInsideTheWrite) {
    int seen = 0;
    ResourcesManager::OnChangeCoins.add([&] { seen = ResourcesManager::coins(); });
    // The store must be written before the event is raised, otherwise the listener would read the
    // old 0 instead of 40.
    ResourcesManager::setCoins(ResourcesManager::coins() + 40);
    EXPECT_EQ(seen, 40);
}

TEST_F(Wallet, BoolPPStoresOneAndZeroAndOnlyOneReadsTrue) {
    BoolPP::Save("flag", true);
    EXPECT_EQ(store().getInt("flag"), 1);
    BoolPP::Save("flag", false);
    EXPECT_EQ(store().getInt("flag"), 0);

    struct Case {
        int stored;
        bool expected;
    };
    // The default passed below is true, so a false result for 0, 2 and -1 must come from the
    // stored value.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        store().setInt("flag", c.stored);
        EXPECT_EQ(BoolPP::Read("flag", true), c.expected) << "stored " << c.stored;
    }
    EXPECT_TRUE(BoolPP::Read("absent", true));
    EXPECT_FALSE(BoolPP::Read("absent", false));
    store().setString("text", "1");  // a value of another type reads as the default
    EXPECT_FALSE(BoolPP::Read("text", false));
}

// The accessors are member pointers because they are called on a SetupInfo instance. The event is
// static and shared by all instances.
struct Switch {
    const char* key;
    bool (SetupInfo::*read)() const;
    void (SetupInfo::*write)(bool);
    engine::Event<bool>* changed;
};

const Switch kSwitches[] = {
    {"setting_sound", &SetupInfo::sound, &SetupInfo::setSound, &SetupInfo::OnChangeSound},
    {"setting_vibration", &SetupInfo::vibration, &SetupInfo::setVibration, &SetupInfo::OnChangeVibration},
};

TEST_F(Wallet, SwitchesAreOnAtFirstRunPersistedAndAnnouncedOnEveryWrite) {
    SetupInfo setup;
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.key);
        // No key is stored yet, so the switch must default to on.
        EXPECT_TRUE((setup.*s.read)());
        std::vector<bool> raised;
        s.changed->add([&](bool v) { raised.push_back(v); });

        (setup.*s.write)(false);
        (setup.*s.write)(false);
        EXPECT_EQ(raised, (std::vector<bool>{false, false}));
        EXPECT_EQ(store().getInt(s.key, -1), 0);
        // Nothing is cached in the asset: another instance reads the same store.
        SetupInfo other;
        EXPECT_FALSE((other.*s.read)());

        // Follows the same rule as BoolPP: a stored value other than 1 counts as false, even if it
        // isn't zero.
        store().setInt(s.key, 2);
        EXPECT_FALSE((setup.*s.read)()) << "only 1 reads as on";
    }
}

TEST_F(Wallet, SetupLoadsTheSettingsAssetOnceWithDefaultsForAbsentFields) {
    useContent({{"Setup/SetupInfo.json",
                 R"({"timeRoulette": 0.3, "rewardByStars": true, "coinsIcon": "Sprites/Coin"})"}});
    SetupInfo* setup = ResourcesManager::setup();
    ASSERT_NE(setup, nullptr);
    // The same address on the second read shows that the asset is cached, not loaded again.
    EXPECT_EQ(ResourcesManager::setup(), setup);
    EXPECT_FLOAT_EQ(setup->timeRoulette, 0.3f);
    // This field isn't in the JSON, so it must keep the default set by the class.
    EXPECT_FLOAT_EQ(setup->timeItemFocusFade, 0.1f);
    EXPECT_TRUE(setup->rewardByStars);
    EXPECT_FALSE(setup->levelCoins);
    EXPECT_EQ(setup->coinsIcon, "Sprites/Coin");
    EXPECT_EQ(setup->keyIcon, "");
}

TEST_F(Wallet, SetupReplacedByAssignmentIsReturnedWithoutLoading) {
    // The file holds 0.3 and the assigned object 2.0, so the value tells which of the two was
    // returned.
    useContent({{"Setup/SetupInfo.json", R"({"timeRoulette": 0.3})"}});
    SetupInfo mine;
    mine.timeRoulette = 2.0f;
    ResourcesManager::setSetup(&mine);
    EXPECT_EQ(ResourcesManager::setup(), &mine);
    // Also drops the pointer to the local object before that object goes out of scope.
    ResourcesManager::setSetup(nullptr);  // cleared: the next read loads again
    ASSERT_NE(ResourcesManager::setup(), nullptr);
    EXPECT_FLOAT_EQ(ResourcesManager::setup()->timeRoulette, 0.3f);
}

TEST_F(Wallet, MissingSetupIsNullAndLookedForAgainOnEachRead) {
    // Uses a real folder because the file has to appear after the database was created. The test
    // name in the path keeps the folder apart from those of other tests.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("thimble-setup-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removes what an interrupted run may have left. An old SetupInfo.json would break the first
    // null check.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Setup");
    runtime.addService<engine::assets::AssetDatabase>(std::make_unique<engine::assets::AssetDatabase>(root));

    EXPECT_EQ(ResourcesManager::setup(), nullptr);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next read.
    std::ofstream(root / "Setup" / "SetupInfo.json") << R"({"levelCoins": true})";
    ASSERT_NE(ResourcesManager::setup(), nullptr);
    EXPECT_TRUE(ResourcesManager::setup()->levelCoins);
    std::filesystem::remove_all(root);
}

TEST_F(Wallet, MalformedSetupIsReportedWithItsFieldAndReadsAsNull) {
    useContent({{"Setup/SetupInfo.json", R"({"timeRoulette": "fast"})"}});
    EXPECT_EQ(ResourcesManager::setup(), nullptr);
    // The second read must return null again without adding a line to the log.
    EXPECT_EQ(ResourcesManager::setup(), nullptr);
    const auto& lines = engine::log().lines();
    ASSERT_EQ(lines.size(), 1u) << "reported once, not on every read";
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(lines[0].text.find("Setup/SetupInfo.json"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("timeRoulette"), std::string::npos) << lines[0].text;
}

TEST_F(Wallet, SetupCachedFromAnEarlierDatabaseIsNotHandedOut) {
    useContent({{"Setup/SetupInfo.json", R"({"timeRoulette": 0.3})"}});
    // This read fills the cache with 0.3. After the swap, a stale object would show that value
    // instead of 0.7.
    ASSERT_NE(ResourcesManager::setup(), nullptr);
    useContent({{"Setup/SetupInfo.json", R"({"timeRoulette": 0.7})"}});
    ASSERT_NE(ResourcesManager::setup(), nullptr);
    EXPECT_FLOAT_EQ(ResourcesManager::setup()->timeRoulette, 0.7f);
}

}  // namespace
}  // namespace thimble::testing
