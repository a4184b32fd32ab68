#pragma once
// The end-of-level screen. Opening it settles the level: it pays the coin reward, shows the stars,
// the sub-level strip, the reward multiplier and the level-gated elements (the one this level
// unlocks and the next to come), and then advances the level counters. A level is settled once,
// however often its screen is shown again (a chest screen opened over it, say).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelProgressSetter.h"
#include "game/ui/UnlockItemSetter.h"

namespace thimble {

class EndGamePanel : public engine::Component {
public:
    /// Coins for 1, 2 and 3 stars.
    static constexpr int kRewardByStars[3] = {50, 100, 200};

    // Authored references.
    /// "Level " and the level just played.
    engine::Ref<engine::ui::Text> levelNameLabel;
    /// The level-complete banner.
    engine::Ref<engine::GameObject> levelComplete;
    /// Shown instead of levelComplete on sub-levels other than 4 when the settings ask for it.
    engine::Ref<engine::GameObject> levelCompleteCoins;
    engine::Ref<LevelProgressSetter> levelProgress;
    /// "+" and the coins paid.
    engine::Ref<engine::ui::Text> rewardLabel;
    /// "x" and the sub-level's reward multiplier.
    engine::Ref<engine::ui::Text> rewardMultiplierLabel;
    engine::Ref<UnlockItemSetter> currentUnlockItem;
    engine::Ref<UnlockItemSetter> nextUnlockItem;
    engine::Ref<engine::ui::Button> buttonVideoReward;
    engine::Ref<engine::ui::Button> buttonNoThanks;

    /// The coin reward for the level's stars: 50, 100 or 200 for 1 to 3 stars, else 0.
    static int GetRewardByStars();

    /// Settles the level, the first time only: labels, payout, elements, then the counters' advance.
    void Setup();
    /// The buttons' own actions: each only leaves a log hook. Where the buttons lead is authored.
    void VideoRewardAction();
    void NoThanksAction();
    void NextAction();

    /// Whether this level has been settled.
    bool settled() const { return settled_; }
    /// The level the settlement paid for (0 before it).
    int levelPlayed() const { return levelPlayed_; }
    /// The coins the settlement paid (0 before it).
    int reward() const { return reward_; }
    /// The multiplier shown (that of the sub-level just played). It is shown only: the level pays
    /// the reward once, whatever the sub-level.
    int rewardMultiplier() const { return multiplier_; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    bool settled_ = false;
    int levelPlayed_ = 0;
    int reward_ = 0;
    int multiplier_ = 0;
};

}  // namespace thimble
