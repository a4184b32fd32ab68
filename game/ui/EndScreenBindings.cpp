#include "game/ui/EndScreenBindings.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/levelflow/GameManager.h"
#include "game/ui/ChestPanel.h"
#include "game/ui/EndGamePanel.h"
#include "game/ui/GiftPanel.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

namespace {

void show(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->gameObject().setActive(on);
}

}  // namespace

void EndScreenBindings::onCreate() {
    // The bindings are made once, with the scene; the buttons belong to it.
    if (nextButton) nextButton->onClick.add(this, &EndScreenBindings::Next);
    if (chestButton) chestButton->onClick.add(this, &EndScreenBindings::OpenChests);
    if (giftButton) giftButton->onClick.add(this, &EndScreenBindings::OpenGift);
}

void EndScreenBindings::onEnable() {
    // Runs after the screen's own enable step, which settled the level.
    const int level = panel ? panel->levelPlayed() : 0;
    show(chestButton, Offers(level, chestEvery) && !chestsVisited_);
    show(giftButton, Offers(level, giftEvery) && !giftVisited_);
    // The game shows no adverts, so the video button promises nothing: it says the videos are
    // still to come, a press only logs, and the multiplier stays a figure beside the reward.
    if (claimCaption) claimCaption->text = kVideoCaption;
    arrangeUnlockBoxes();
}

void EndScreenBindings::arrangeUnlockBoxes() {
    const bool current = currentBox && currentBox->activeSelf();
    const bool next = nextBox && nextBox->activeSelf();
    // Side by side when both show; one alone sits in the middle.
    if (currentBox) engine::ui::RectTransform::of(*currentBox).anchoredPosition.x = next ? -152.0f : 0.0f;
    if (nextBox) engine::ui::RectTransform::of(*nextBox).anchoredPosition.x = current ? 152.0f : 0.0f;
    if (allUnlockedNote) allUnlockedNote->setActive(!current && !next);
}

void EndScreenBindings::Next() {
    if (panel) panel->NextAction();
    if (GameManager* gm = GameManager::instance()) gm->Replay();
}

void EndScreenBindings::OpenChests() {
    PanelsManager* panels = PanelsManager::instance();
    if (!panels || !panels->chestPanel) return;
    // One visit per offer: a new set each time the screen opens would be a free key top-up each time.
    chestsVisited_ = true;
    show(chestButton, false);
    panels->chestPanel->gameObject().setActive(true);
}

void EndScreenBindings::OpenGift() {
    PanelsManager* panels = PanelsManager::instance();
    if (!panels || !panels->giftPanel) return;
    giftVisited_ = true;
    show(giftButton, false);
    panels->giftPanel->gameObject().setActive(true);
}

}  // namespace thimble
