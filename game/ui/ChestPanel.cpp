/*
 * Draws a fresh reward set each time the screen is enabled and hands each chest its index into
 * that set. The two buttons stay bound from onCreate to onDestroy, so hiding the screen does not
 * unbind them.
 */
#include "game/ui/ChestPanel.h"

#include <string>

#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"

namespace thimble {

void ChestPanel::onCreate() {
    if (videoRewardButton) videoRewardButton->OnClickEvent().add(this, &ChestPanel::VideoRewardAction);
    if (noThanksButton) noThanksButton->onClick.add(this, &ChestPanel::NoThanksAction);
}

void ChestPanel::onDestroy() {
    if (videoRewardButton) videoRewardButton->OnClickEvent().remove(this, &ChestPanel::VideoRewardAction);
    if (noThanksButton) noThanksButton->onClick.remove(this, &ChestPanel::NoThanksAction);
}

void ChestPanel::Setup() {
    ChestsManager::GenerateRewards();
    const ChestsManager::Reward& best = ChestsManager::bestReward;
    // Without a best reward both flags are false, and both displays are hidden.
    const bool coins = best && best->rewardType == ChestsManager::RewardTypes::Coins;
    const bool item = best && best->rewardType == ChestsManager::RewardTypes::Item;
    if (bestRewardCoins) bestRewardCoins->setActive(coins);
    if (bestRewardCoinsAmount && best) bestRewardCoinsAmount->text = std::to_string(best->amount);
    if (bestRewardItem) bestRewardItem->setActive(item);
    // A coins best leaves the icon as it was.
    if (item && bestRewardIcon && best->item) bestRewardIcon->sprite = best->item->icon;
    // Must follow GenerateRewards, since each chest looks up its reward by this index. An empty
    // slot is passed over but still uses up its number, so later chests keep theirs.
    for (size_t i = 0; i < chestItems.size(); ++i)
        if (chestItems[i]) chestItems[i]->Setup(static_cast<int>(i), false);
}

void ChestPanel::VideoRewardAction() {
    if (ResourcesManager::keys() <= kVideoKeys) OnGetReward();
}

void ChestPanel::OnGetReward() {
    // Sets the count rather than adding to it: one key becomes three, not four.
    ResourcesManager::setKeys(kVideoKeys);
}

void ChestPanel::NoThanksAction() {
    gameObject().setActive(false);
}

}  // namespace thimble
