/*
 * Keeps the two sliders and the stored setup in step, in both directions. Enabling the screen
 * copies the setup into the sliders, and moving a slider calls a handler that writes the setup.
 * The listeners stay attached from creation to destruction, while the Settings button is hidden
 * and shown again with each enable and disable.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/platform/platform.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"

namespace thimble {

void SettingsPanel::onCreate() {
    if (vibrationSlider) vibrationSlider->onValueChanged.add(this, &SettingsPanel::VibrationChangeAction);
    if (soundSlider) soundSlider->onValueChanged.add(this, &SettingsPanel::SoundChangeAction);
    if (privacySettingsButton)
        privacySettingsButton->onClick.add(this, &SettingsPanel::PrivacySettingsAction);
}

void SettingsPanel::onDestroy() {
    // Each removal mirrors an add in onCreate, so no control keeps a listener to a destroyed
    // panel.
    if (vibrationSlider) vibrationSlider->onValueChanged.remove(this, &SettingsPanel::VibrationChangeAction);
    if (soundSlider) soundSlider->onValueChanged.remove(this, &SettingsPanel::SoundChangeAction);
    if (privacySettingsButton)
        privacySettingsButton->onClick.remove(this, &SettingsPanel::PrivacySettingsAction);
}

void SettingsPanel::onEnable() {
    Setup();
}

void SettingsPanel::onDisable() {
    if (settingButton) settingButton->setActive(true);
}

void SettingsPanel::Setup() {
    if (settingButton) settingButton->setActive(false);
    const SetupInfo* setup = ResourcesManager::setup();
    // With no setup the sliders stay where they are, though the Settings button is already hidden.
    if (!setup) return;
    if (vibrationSlider) vibrationSlider->setValue(setup->vibration() ? 1.0f : 0.0f);
    if (soundSlider) soundSlider->setValue(setup->sound() ? 1.0f : 0.0f);
}

void SettingsPanel::VibrationChangeAction(float value) {
    // Without a setup the move is dropped.
    if (SetupInfo* setup = ResourcesManager::setup()) setup->setVibration(value > 0.0f);
}

void SettingsPanel::SoundChangeAction(float value) {
    if (SetupInfo* setup = ResourcesManager::setup()) setup->setSound(value > 0.0f);
}

void SettingsPanel::PrivacySettingsAction() {
    const SetupInfo* setup = ResourcesManager::setup();
    // A missing setup and an empty address end alike: a warning and no browser call.
    if (!setup || setup->privacyPolicyUrl.empty()) {
        engine::log().warning(
            "settings: the settings asset Setup/SetupInfo has no \"privacyPolicyUrl\"; "
            "the privacy page cannot be opened");
        return;
    }
    // The browser service opens only http(s) addresses and says why it refused any other.
    engine::platform::browser().open(setup->privacyPolicyUrl);
}

}  // namespace thimble
