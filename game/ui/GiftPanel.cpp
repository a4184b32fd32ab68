/*
 * Offers a single gift chest: showing the panel draws a reward and sets the chest up, the video
 * button opens it, and the other button hides the panel.
 */
#include "game/ui/GiftPanel.h"

#include "game/economy/ChestsManager.h"
#include "game/util/TorvelUtils.h"

namespace thimble {

void GiftPanel::onCreate() {
    if (buttonVideoReward) buttonVideoReward->OnClickEvent().add(this, &GiftPanel::VideoRewardAction);
    if (buttonNoThanks) buttonNoThanks->onClick.add(this, &GiftPanel::NoThanksAction);
}

void GiftPanel::onDestroy() {
    if (buttonVideoReward) buttonVideoReward->OnClickEvent().remove(this, &GiftPanel::VideoRewardAction);
    if (buttonNoThanks) buttonNoThanks->onClick.remove(this, &GiftPanel::NoThanksAction);
}

void GiftPanel::Setup() {
    ChestsManager::GenerateGiftReward();
    if (chest) chest->Setup(-1, false);
}

void GiftPanel::VideoRewardAction() {
    OnGetReward();
}

void GiftPanel::OnGetReward() {
    if (chest) chest->OpenChest();
}

void GiftPanel::NoThanksAction() {
    TorvelUtils::Log("No Thanks");
    // Hiding is enough to drop an unopened gift, since the next onEnable runs Setup and draws a
    // new one.
    gameObject().setActive(false);
}

}  // namespace thimble
