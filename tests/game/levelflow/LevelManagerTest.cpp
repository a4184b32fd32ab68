// Level and sub-level counters in the store, their events and the reward multiplier.

#include <limits>
#include <vector>

#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {
namespace {

// Drives the level counters through their static interface and compares the value read back, the
// integer in the store and the events raised. The constructor subscribes two recorders, so levels
// and subLevels hold the event values in the order they came. The base fixture's constructor runs
// first: it clears the static events and adds a new in-memory store, so no listener or value from
// an earlier test reaches these counts.
class LevelManagerTest : public LevelflowFixture {
protected:
    LevelManagerTest() {
        LevelManager::OnChangeLevel.add([this](int i) { levels.push_back(i); });
        LevelManager::OnChangeSubLevel.add([this](int i) { subLevels.push_back(i); });
    }
    engine::prefs::Store& store() { return engine::prefs::store(); }
    std::vector<int> levels;
    std::vector<int> subLevels;
};

TEST_F(LevelManagerTest, FreshStoreStartsAtLevelOneSubLevelOne) {
    EXPECT_EQ(LevelManager::currentLevel(), 1);
    EXPECT_EQ(LevelManager::currentSubLevel(), 1);
    EXPECT_EQ(LevelManager::GetRewardMultiplier(), 2);
    EXPECT_EQ(LevelManager::currentCoins, 0);
    // The 1s read above are fallbacks for absent keys, so this check has to come after the reads.
    EXPECT_FALSE(store().hasKey("currentLevel")) << "reading writes nothing";
}

TEST_F(LevelManagerTest, CompletionsAdvanceTheLevelAndTheSubLevelStopsAtFour) {
    // Both counters start at 1, so three completions give 2, 3 and 4 in each, and the multiplier
    // goes from 2 to 5.
    for (int i = 0; i < 3; ++i) LevelManager::CompleteLevel();
    EXPECT_EQ(LevelManager::currentLevel(), 4);
    EXPECT_EQ(LevelManager::currentSubLevel(), 4);
    EXPECT_EQ(LevelManager::GetRewardMultiplier(), 5);
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(subLevels, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(store().getInt("currentLevel"), 4);
    EXPECT_EQ(store().getInt("currentSubLevel"), 4);

    LevelManager::CompleteLevel();
    EXPECT_EQ(LevelManager::currentLevel(), 5);
    EXPECT_EQ(LevelManager::currentSubLevel(), 4);
    EXPECT_EQ(levels.back(), 5);
    EXPECT_EQ(subLevels.size(), 3u) << "4 stays 4 and raises nothing";
}

TEST_F(LevelManagerTest, SubLevelWritesAreClamped) {
    const struct { int written, stored; } cases[] = {{0, 1}, {-3, 1}, {9, 4}, {3, 3}};
    for (const auto& c : cases) {
        LevelManager::setCurrentSubLevel(c.written);
        EXPECT_EQ(store().getInt("currentSubLevel"), c.stored) << "wrote " << c.written;
    }
}

TEST_F(LevelManagerTest, WritingTheSameValueRaisesNothing) {
    // The key is absent here but reads as 1, so no event comes: what counts is the value read
    // before, not whether a key exists.
    LevelManager::setCurrentLevel(1);  // the default, now written
    LevelManager::setCurrentSubLevel(1);
    LevelManager::setCurrentSubLevel(0);  // clamped to the same 1
    LevelManager::setCurrentLevel(7);
    LevelManager::setCurrentLevel(7);
    EXPECT_EQ(levels, std::vector<int>{7});
    EXPECT_TRUE(subLevels.empty());
}

TEST_F(LevelManagerTest, StoredSubLevelOutsideTheRangeGivesNoMultiplier) {
    for (const int stored : {0, 5, -1}) {
        // Written straight to the store, because setCurrentSubLevel would clamp the value to 1..4
        // first.
        store().setInt("currentSubLevel", stored);
        EXPECT_EQ(LevelManager::GetRewardMultiplier(), 0) << stored;
    }
}

TEST_F(LevelManagerTest, CompletionAtTheTopOfTheIntRangeStaysThere) {
    store().setInt("currentLevel", std::numeric_limits<int>::max());
    // The sub-level starts at the top of the range as well, so adding one before clamping would
    // overflow; 4 is expected.
    store().setInt("currentSubLevel", std::numeric_limits<int>::max());
    LevelManager::CompleteLevel();
    EXPECT_EQ(LevelManager::currentLevel(), std::numeric_limits<int>::max()) << "no wrap to a negative level";
    EXPECT_EQ(LevelManager::currentSubLevel(), 4);
}

}  // namespace
}  // namespace thimble::testing
