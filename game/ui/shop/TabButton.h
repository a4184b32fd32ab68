#pragma once
// One tab of the shop: its title, at full strength while it is the current tab and faded into the
// screen otherwise (a grey tint would make the others look heavier than the current one); pressing
// it makes it the current tab.

#include "engine/core/core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/flexible/FlexibleUIButton.h"

namespace thimble {

class TabButton : public engine::Component {
public:
    static constexpr engine::Color kActive{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kInactive{1.0f, 1.0f, 1.0f, 0.42f};

    /// The tab it stands for.
    int index = 0;
    engine::Ref<engine::ui::Image> tabImage;
    engine::Ref<UITools::FlexibleUIButton> buttonTab;
    engine::Ref<engine::ui::Text> titleLabel;

    /// Stands for tab `index`: shows its name and whether it is current. A button with no tab
    /// of the catalogue behind it hides itself.
    void Setup(int tabIndex);
    void ActionTab();
    void ActivateTab(bool onOff);
    void DeactivateTab();
    void ChangeListener(int tab);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace thimble
