#pragma once
// The level's interface: the in-game strip, the HUD with its phase bar and Done button, the
// prompt, the main menu, the end-of-level card and the fade panel, under one canvas.

#include "engine/core/Scene.h"

namespace thimble {
class InGamePanel;
class InGamePanels;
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

}  // namespace thimble::content
