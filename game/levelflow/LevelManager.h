#pragma once
// The player's place in the game between runs: the level number and the sub-level (1..4) that
// sets the end-of-level reward multiplier. Both live only in the persistent store.

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "game/util/GameStatics.h"

namespace thimble {

struct LevelManager {
    using EventHandlerInt = std::function<void(int)>;

    /// Coins of the current level that the end-of-level screen pays when rewards are not paid by
    /// stars. Nothing adds to it yet.
    static inline int32_t currentCoins = 0;
    /// Raised with the new level number when it changes.
    static inline StaticEvent<int> OnChangeLevel;
    /// Raised with the new sub-level when it changes.
    static inline StaticEvent<int> OnChangeSubLevel;

    /// Stored under "currentLevel"; 1 when absent. Writing a different value raises OnChangeLevel.
    static int currentLevel();
    static void setCurrentLevel(int v);
    /// Stored under "currentSubLevel"; 1 when absent. Writes are clamped to 1..4; a change raises
    /// OnChangeSubLevel.
    static int currentSubLevel();
    static void setCurrentSubLevel(int v);

    /// currentSubLevel + 1 for a sub-level in 1..4 (2..5), else 0.
    static int32_t GetRewardMultiplier();
    /// One level on: level + 1, sub-level + 1 (it stays at 4 once there).
    static void CompleteLevel();

    static void NotifyChangeLevel(int level);
    static void NotifyChangeSubLevel(int subLevel);

    LevelManager() = delete;
};

}  // namespace thimble
