/*
 * Keeps the level and sub-level in the preference store and raises an event when a write changes
 * one. Nothing is cached: getters read the store on each call, and setters compare the old value
 * with the new before notifying. CompleteLevel moves both counters through those setters, so its
 * listeners are told the same way.
 */
#include "game/levelflow/LevelManager.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/economy/SaveKeys.h"
#include "game/util/Counts.h"

namespace thimble {

int LevelManager::currentLevel() {
    return engine::prefs::store().getInt(SaveKeys::kLevel, 1);
}

void LevelManager::setCurrentLevel(int v) {
    engine::prefs::Store& store = engine::prefs::store();
    const int before = store.getInt(SaveKeys::kLevel, 1);
    store.setInt(SaveKeys::kLevel, v);
    if (v != before) NotifyChangeLevel(store.getInt(SaveKeys::kLevel, 1));
}

int LevelManager::currentSubLevel() {
    return engine::prefs::store().getInt(SaveKeys::kSubLevel, 1);
}

void LevelManager::setCurrentSubLevel(int v) {
    const int clamped = std::clamp(v, 1, 4);
    engine::prefs::Store& store = engine::prefs::store();
    const int before = store.getInt(SaveKeys::kSubLevel, 1);
    store.setInt(SaveKeys::kSubLevel, clamped);
    if (clamped != before) NotifyChangeSubLevel(store.getInt(SaveKeys::kSubLevel, 1));
}

int32_t LevelManager::GetRewardMultiplier() {
    const int s = currentSubLevel();
    // Reads are not clamped, so a stored value outside 1..4 can arrive here and gives 0; sub-level
    // 3 gives 4.
    return s >= 1 && s <= 4 ? s + 1 : 0;
}

void LevelManager::CompleteLevel() {
    // A save edited up to the largest int stays there rather than wrapping to a negative level.
    setCurrentLevel(AddSaturated(currentLevel(), 1, SaveKeys::kLevel));
    // Written after the level, so an OnChangeLevel listener still reads the old sub-level. At 4
    // the sum 5 is clamped back to 4 and raises no event.
    setCurrentSubLevel(AddSaturated(currentSubLevel(), 1, SaveKeys::kSubLevel));
}

void LevelManager::NotifyChangeLevel(int level) {
    if (OnChangeLevel.hasListeners()) OnChangeLevel.raise(level);
}

void LevelManager::NotifyChangeSubLevel(int subLevel) {
    if (OnChangeSubLevel.hasListeners()) OnChangeSubLevel.raise(subLevel);
}

}  // namespace thimble
