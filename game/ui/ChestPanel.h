#pragma once
// The chest screen: a row of closed chests, each hiding a reward; one key opens one chest. It shows
// the best reward on offer, and its video button tops the keys up to three (granted at once).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ChestItem.h"
#include "game/ui/flexible/FlexibleUIButton.h"

namespace thimble {

class ChestPanel : public engine::Component {
public:
    /// Keys the video button gives (and the most it tops up from).
    static constexpr int kVideoKeys = 3;

    engine::Ref<engine::GameObject> bestRewardItem;
    engine::Ref<engine::ui::Image> bestRewardIcon;
    engine::Ref<engine::GameObject> bestRewardCoins;
    engine::Ref<engine::ui::Text> bestRewardCoinsAmount;
    engine::Ref<UITools::FlexibleUIButton> videoRewardButton;
    engine::Ref<engine::ui::Button> noThanksButton;
    /// The chests, in order; chest i shows reward i (at most as many as a set holds).
    std::vector<engine::Ref<ChestItem>> chestItems;

    /// Draws a new chest set: best reward shown, every chest closed.
    void Setup();
    /// With at most three keys, tops them up to three; with more, nothing.
    void VideoRewardAction();
    void OnGetReward();
    /// Hides the screen; rewards not taken are lost.
    void NoThanksAction();

protected:
    void onCreate() override;
    void onEnable() override { Setup(); }
    void onDestroy() override;
};

}  // namespace thimble
