#include "content/scenes/LevelScene.h"

#include "engine/ui/Image.h"
#include "game/levelflow/GameManager.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/InGamePanels.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/VFXManager.h"

namespace thimble::content {

void buildLevelScene(engine::Scene& scene) {
    engine::GameObject* managers = scene.createObject("GameManager");
    auto* gm = managers->addComponent<GameManager>();
    gm->sceneToLoad = kLevelScene;

    engine::GameObject* canvas = scene.createObject("Canvas");
    engine::GameObject* strip = scene.createObject("InGamePanel", canvas);
    auto* inGamePanel = strip->addComponent<InGamePanel>();

    engine::GameObject* hud = scene.createObject("InGamePanels", canvas);
    auto* panels = hud->addComponent<InGamePanels>();
    engine::GameObject* bar = scene.createObject("FillBar", hud);
    auto* barImage = bar->addComponent<engine::ui::Image>();
    barImage->setFillAmount(0.0f);
    panels->fillBar = barImage;

    auto* registry = scene.createObject("PanelsManager", canvas)->addComponent<PanelsManager>();
    registry->InGamePanel = inGamePanel;

    scene.createObject("VFX")->addComponent<VFXManager>();
}

void registerScenes(engine::SceneManager& scenes) { scenes.registerScene(kLevelScene, "Level", buildLevelScene); }

}  // namespace thimble::content
