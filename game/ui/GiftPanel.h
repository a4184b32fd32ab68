#pragma once
// The gift screen: one gift chest, opened free of keys by its video button (granted at once).

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/ui/ChestItem.h"
#include "game/ui/flexible/FlexibleUIButton.h"

namespace thimble {

class GiftPanel : public engine::Component {
public:
    engine::Ref<UITools::FlexibleUIButton> buttonVideoReward;
    engine::Ref<engine::ui::Button> buttonNoThanks;
    /// The gift chest (its id is -1).
    engine::Ref<ChestItem> chest;

    /// Draws a new gift, closed.
    void Setup();
    void VideoRewardAction();
    /// Opens the gift chest (once).
    void OnGetReward();
    void NoThanksAction();

protected:
    void onCreate() override;
    void onEnable() override { Setup(); }
    void onDestroy() override;
};

}  // namespace thimble
