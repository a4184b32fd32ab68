#pragma once
// The level's interface: the in-game strip with the cash display, the HUD with its phase bar and
// Done button, the prompt, the main menu, the end-of-level screen, the chest and gift screens, the
// price tag and the fade panel, under one canvas.

#include "content/scenes/SceneKit.h"
#include "engine/core/Scene.h"

namespace thimble {
class InGamePanel;
class InGamePanels;
class LevelProgressSetter;
class MainPanel;
class TextDisplay;
}  // namespace thimble

namespace thimble::content {

struct Interface {
    engine::GameObject* canvas = nullptr;
    InGamePanel* strip = nullptr;
    InGamePanels* hud = nullptr;
    TextDisplay* prompt = nullptr;
    MainPanel* mainMenu = nullptr;
};

Interface buildInterface(engine::Scene& scene);

/// The sub-level strip (four slots, the third with the key mark and the fourth with the coin), as
/// the main menu and the end screen show it.
LevelProgressSetter* buildLevelStrip(engine::Scene& s, engine::GameObject* parent, const Layout& layout);

}  // namespace thimble::content
