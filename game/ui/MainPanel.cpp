/*
 * Runs the main menu and hands over to play, the shop or the settings. Creation hides the prompt
 * text and binds the buttons; each enable then refreshes the label and strip, raises the global
 * touch guard and places the hand hint. Start undoes this state: it shows the in-game strip,
 * lowers the guard, plays the prompt and switches the menu off.
 */
#include "game/ui/MainPanel.h"

#include "engine/core/GameObject.h"
#include "game/economy/CategoryInfo.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/TextDisplay.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/OverButton.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/shop/ItemsPanel.h"

namespace thimble {

namespace {

void setShown(engine::Component* panel, bool shown) {
    if (panel) panel->gameObject().setActive(shown);
}

}  // namespace

void MainPanel::onCreate() {
    // Prompts stay invisible, and complete nothing, until Start is pressed.
    if (textDisplay && textDisplay->canvasText) textDisplay->canvasText->gameObject().setActive(false);
    bind(buttonCustomize, &MainPanel::ActionCustomize);
    bind(buttonSettings, &MainPanel::ActionSettings);
    bind(buttonStart, &MainPanel::ActionStart);
}

void MainPanel::onDestroy() {
    unbindAll();
}

void MainPanel::bind(const engine::Ref<engine::ui::Button>& button, void (MainPanel::*action)()) {
    if (button) button->onClick.add(this, action);
}

// Mirrors the bindings of onCreate; a button bound there needs its removal added here.
void MainPanel::unbindAll() {
    if (buttonCustomize) buttonCustomize->onClick.remove(this, &MainPanel::ActionCustomize);
    if (buttonSettings) buttonSettings->onClick.remove(this, &MainPanel::ActionSettings);
    if (buttonStart) buttonStart->onClick.remove(this, &MainPanel::ActionStart);
}

void MainPanel::onEnable() {
    SetLevelName("Level " + std::to_string(LevelManager::currentLevel()));
    if (levelProgress) levelProgress->SetLevelProgress(LevelManager::currentSubLevel());
    OverButton::setIsOver(true);
    // The hint keeps its local offset: it lands beside whichever anchor it moves under.
    engine::GameObject* anchor =
        SomeRandomUnlockIsAffordable() ? handPositionCustomize.get() : handPositionStart.get();
    // With no anchor authored for the chosen side, the hint stays under its present parent.
    if (handIcon && anchor) handIcon->transform().setParent(&anchor->transform(), false);
}

// One category must pass both tests: something left to unlock but too little to pay does not
// count. The first that passes sends the hint to Customize, otherwise it points at Start.
bool MainPanel::SomeRandomUnlockIsAffordable() {
    for (CategoryInfo* category : CategoryInfo::categories())
        if (category && category->CanUnlockSomething() && category->HasResourcesNeededToUnlock()) return true;
    return false;
}

void MainPanel::SetLevelName(const std::string& levelName) {
    if (levelNameLabel) levelNameLabel->text = levelName;
}

void MainPanel::ActionCustomize() {
    PanelsManager* panels = PanelsManager::instance();
    // Without a shop to show, the menu stays up rather than leaving nothing in its place.
    if (!panels || !panels->itemsPanel) return;
    // Showing the menu again runs onEnable, so the hint's place is worked out afresh after a visit
    // to the shop.
    setShown(panels->mainPanel.get(), false);
    setShown(panels->itemsPanel.get(), true);
}

void MainPanel::ActionSettings() {
    // Over the menu, which stays shown beneath.
    if (PanelsManager* panels = PanelsManager::instance()) setShown(panels->settingsPanel.get(), true);
}

// Only the in-game strip depends on the registry; without one, the guard is still lowered and the
// menu still closes.
void MainPanel::ActionStart() {
    if (PanelsManager* panels = PanelsManager::instance()) setShown(panels->inGamePanel.get(), true);
    OverButton::setIsOver(false);
    if (textDisplay) textDisplay->PlayText();
    gameObject().setActive(false);
}

}  // namespace thimble
