#pragma once
// The settings screen of the level's interface: a card over the main menu with the sound and
// vibration switches, the privacy link and a close button.

#include "engine/core/Scene.h"

namespace thimble {
class SettingsPanel;
}

namespace thimble::content {

/// Builds the screen (switched off) under canvas; settingButton is the menu's Settings button,
/// hidden while the screen is open.
SettingsPanel* buildSettingsScreen(engine::Scene& s, engine::GameObject* canvas,
                                   engine::GameObject* settingButton);

}  // namespace thimble::content
