#pragma once
// One chest of the chest or gift screen: closed, it hides its reward; opened (for a key on the chest
// screen, free for the gift) it grants the reward once and shows it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ChestsManager.h"

namespace thimble {

class ChestItem : public engine::Component {
public:
    /// Position in ChestsManager::rewards (0 or more); -1 for the gift chest, which shows giftReward.
    int id = 0;
    engine::Ref<engine::ui::Image> chestIcon;
    engine::Ref<engine::ui::Button> openButton;
    engine::Ref<engine::ui::Text> coinsAmount;
    engine::Ref<engine::ui::Image> itemIcon;
    /// Shown only while the chest is open.
    engine::Ref<engine::GameObject> radial;
    /// The coin-reward and item-reward displays.
    engine::Ref<engine::GameObject> coins;
    engine::Ref<engine::GameObject> item;
    /// Carried; whether a chest is open is its reward's `open`.
    bool open = false;

    /// Draws the chest open or closed, with its reward's display prepared (hidden while closed).
    void Setup(int chestId, bool isOpen);
    /// A tap: opens a chest of the chest screen; the gift chest opens only by its screen's button.
    void ButtonAction();
    /// Grants the reward once: for a key on the chest screen (none without a key), free for the gift.
    void OpenChest();

    /// The reward this chest shows; nullptr when there is none (no set drawn, or an id past its end).
    ChestsManager::Reward reward() const;

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace thimble
