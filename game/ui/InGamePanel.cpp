/*
 * Writes the current level number into a label on each enabling and passes progress values on to a
 * slider.
 */
#include "game/ui/InGamePanel.h"

#include <string>

#include "game/levelflow/LevelManager.h"

namespace thimble {

void InGamePanel::onEnable() {
    if (levelNameLabel) levelNameLabel->text = "Level " + std::to_string(LevelManager::currentLevel());
}

void InGamePanel::SetInGameProgress(float value) {
    inGameProgressValue_ = value;
    if (inGameProgress) inGameProgress->setValue(value);  // the slider clamps to its range
}

}  // namespace thimble
