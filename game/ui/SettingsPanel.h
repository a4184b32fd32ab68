#pragma once
// The settings screen, opened over the main menu: the vibration and sound switches (two-position
// sliders, 1 on and 0 off, persisted at once) and the link to the privacy page.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::platform {
class Browser;
}

namespace thimble {

class SettingsPanel : public engine::Component {
public:
    /// The main menu's Settings button; hidden while the screen is open.
    engine::Ref<engine::GameObject> settingButton;
    engine::Ref<engine::ui::Slider> vibrationSlider;
    engine::Ref<engine::ui::Slider> soundSlider;
    engine::Ref<engine::ui::Button> privacySettingsButton;
    /// Shown when the privacy page could not be opened, with its address.
    engine::Ref<engine::ui::Text> privacyNote;
    /// The screen's close control (what Back presses too).
    engine::Ref<engine::ui::Button> closeButton;

    /// Hides the Settings button and moves each slider to its stored switch (a slider out of step
    /// writes that same value again, and the switch's change event follows).
    void Setup();
    /// Any value above 0 turns the switch on, 0 turns it off; every move stores it.
    void VibrationChangeAction(float value);
    void SoundChangeAction(float value);
    /// Opens the settings asset's privacy address in the system's browser. When no browser can
    /// show it (refused, none installed, or each one refusing to run), privacyNote says so, with
    /// the address, so the player can open it elsewhere.
    void PrivacySettingsAction();
    /// The note's text for an address no browser could show.
    static std::string NoBrowserNote(const std::string& url);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void OnCouldNotOpen(const std::string& url, const std::string& why);
    void showNote(const std::string& text);
    void unsubscribe();

    // The browser service heard, while the screen is open (a replaced service is not touched).
    engine::platform::Browser* browser_ = nullptr;
};

}  // namespace thimble
