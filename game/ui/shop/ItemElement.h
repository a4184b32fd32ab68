#pragma once
// One slot of a shop page: the item's icon (or its locked look: the same icon faded, with a lock
// badge), the video badge and progress of a video item, and the frame of the selected item. Pressing it
// selects an unlocked item or counts a watched video for a locked video item.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace thimble {

class CategoryInfo;
class ItemInfo;

class ItemElement : public engine::Component {
public:
    /// A flashed slot's background (the roulette passing over it: a sunny glow), and the one it
    /// settles to (the slot's own cream face, untinted, so that icons on it keep their colours).
    static constexpr engine::Color kFocusColor{1.0f, 0.84f, 0.42f, 1.0f};
    static constexpr engine::Color kRestColor{1.0f, 1.0f, 1.0f, 1.0f};

    /// The item's position within its category.
    int index = 0;
    /// The category's position within the current tab.
    int categoryIndex = 0;
    engine::Ref<engine::ui::Image> icon;
    /// The same icon in its locked look.
    engine::Ref<engine::ui::Image> hideIcon;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> frame;
    /// Video progress: watched "/" required.
    engine::Ref<engine::ui::Text> amount;
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::GameObject> buttonAd;
    engine::Ref<engine::GameObject> lockIcon;

    /// Stands for item `itemIndex` of category `category` of the current tab and draws it.
    void Setup(int category, int itemIndex);
    void ActionButton();
    /// Counts one watched video for the item and redraws the slot.
    void OnGetReward();
    /// Frames the slot exactly when it holds item `id` and that item may show as selected.
    void OnSelectItemListener(const std::string& tabId, const std::string& id);
    /// Unlocks the slot's item and redraws the slot.
    void UnlockItem();
    /// Flashes the background: bright, then back to rest after the settings' timeItemFocusFade.
    void Focus();

    /// The slot's item, looked up afresh in the current tab; nullptr when there is none.
    ItemInfo* item() const;
    CategoryInfo* category() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void draw();
    engine::Task WaitFocus();
};

}  // namespace thimble
