#pragma once
// The band above the shop's pages that says how the current category unlocks its items: a
// random unlock for coins with its price and a rewarded-video coin bonus, the keys a chest
// category is opened with, or the hint that video items unlock by watching.

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/flexible/FlexibleUIButton.h"

namespace thimble {

class UnlockModeHeader : public engine::Component {
public:
    /// Random-unlock categories with something still locked.
    engine::Ref<engine::GameObject> unlockRandomVideoReward;
    /// Chest categories (not coming soon).
    engine::Ref<engine::GameObject> unlockChest;
    /// Video categories with something still locked.
    engine::Ref<engine::GameObject> unlockVideoReward;
    /// Random-unlock and video categories with nothing left to win: a note that all is won.
    engine::Ref<engine::GameObject> soldOut;
    engine::Ref<engine::ui::Text> priceRandomUnlockLabel;
    /// "+" and the category's rewardAmount.
    engine::Ref<engine::ui::Text> rewardAmountLabel;
    engine::Ref<UITools::FlexibleUIButton> buttonRandomUnlock;
    engine::Ref<UITools::FlexibleUIButton> buttonVideoReward;
    /// Key slots: the first k are on when the player holds k keys.
    std::vector<engine::Ref<engine::ui::Toggle>> keys;

    /// Shows the current category's group and labels. The buy button takes no press, and shows
    /// faded, while a roulette plays.
    void Setup();
    void OnChangeCategoryListener(int index);
    void SetKeysAmount(int amount);
    /// Buys a random unlock of the current category, when the coins cover the price, something is
    /// still locked and no roulette is playing: the price is paid and the item won in one store
    /// transaction, then the roulette shows where it lands. Otherwise nothing is charged.
    void ActionRandomUnlock();
    void ActionVideoReward();
    /// The rewarded video of the category, granted at once: its rewardAmount in coins.
    void OnGetReward();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace thimble
