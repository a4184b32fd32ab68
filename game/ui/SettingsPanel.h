#pragma once
// The settings screen, opened over the main menu: the vibration and sound switches (two-position
// sliders, 1 on and 0 off, persisted at once) and the link to the privacy page.

#include "engine/core/core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace thimble {

class SettingsPanel : public engine::Component {
public:
    /// The main menu's Settings button; hidden while the screen is open.
    engine::Ref<engine::GameObject> settingButton;
    engine::Ref<engine::ui::Slider> vibrationSlider;
    engine::Ref<engine::ui::Slider> soundSlider;
    engine::Ref<engine::ui::Button> privacySettingsButton;
    /// The screen's close control (what Back presses too).
    engine::Ref<engine::ui::Button> closeButton;

    /// Hides the Settings button and moves each slider to its stored switch (a slider out of step
    /// writes that same value again, and the switch's change event follows).
    void Setup();
    /// Any value above 0 turns the switch on, 0 turns it off; every move stores it.
    void VibrationChangeAction(float value);
    void SoundChangeAction(float value);
    /// Opens the settings asset's privacy address in the system's browser.
    void PrivacySettingsAction();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace thimble
