/*
 * Ties the settings screen's controls to the stored settings and to the browser service. Control
 * listeners last from creation to destruction, while the browser listener lasts only from enable
 * to disable. Setup carries stored switches to the sliders, and the change actions carry slider
 * moves back. A press on the privacy button either ends in a note at once or goes to the browser,
 * whose failure returns through OnCouldNotOpen to the same note.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/platform/WebAddress.h"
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
    // Does nothing when onDisable has already run, since browser_ is null by then.
    unsubscribe();
    if (vibrationSlider) vibrationSlider->onValueChanged.remove(this, &SettingsPanel::VibrationChangeAction);
    if (soundSlider) soundSlider->onValueChanged.remove(this, &SettingsPanel::SoundChangeAction);
    if (privacySettingsButton)
        privacySettingsButton->onClick.remove(this, &SettingsPanel::PrivacySettingsAction);
}

void SettingsPanel::onEnable() {
    // An opener that gives up does so after the press, frames later: heard while the screen is up.
    browser_ = &engine::platform::browser();
    browser_->onCouldNotOpen.add(this, &SettingsPanel::OnCouldNotOpen);
    Setup();
}

void SettingsPanel::onDisable() {
    unsubscribe();
    if (settingButton) settingButton->setActive(true);
}

void SettingsPanel::unsubscribe() {
    // browser_ may outlive the service it points to, so it is compared with the registered service
    // before it is dereferenced. The runtime is checked first because current() is asked for that
    // service.
    if (browser_ && engine::Runtime::exists() &&
        engine::Runtime::current().service<engine::platform::Browser>() == browser_)
        browser_->onCouldNotOpen.remove(this, &SettingsPanel::OnCouldNotOpen);
    browser_ = nullptr;
}

void SettingsPanel::Setup() {
    if (settingButton) settingButton->setActive(false);
    if (privacyNote) privacyNote->gameObject().setActive(false);
    const SetupInfo* setup = ResourcesManager::setup();
    // Without settings the sliders keep their positions, but the button and the old note are
    // already hidden.
    if (!setup) return;
    if (vibrationSlider) vibrationSlider->setValue(setup->vibration() ? 1.0f : 0.0f);
    if (soundSlider) soundSlider->setValue(setup->sound() ? 1.0f : 0.0f);
}

void SettingsPanel::VibrationChangeAction(float value) {
    if (SetupInfo* setup = ResourcesManager::setup()) setup->setVibration(value > 0.0f);
}

void SettingsPanel::SoundChangeAction(float value) {
    if (SetupInfo* setup = ResourcesManager::setup()) setup->setSound(value > 0.0f);
}

void SettingsPanel::PrivacySettingsAction() {
    const SetupInfo* setup = ResourcesManager::setup();
    if (!setup || setup->privacyPolicyUrl.empty()) {
        engine::log().warning(
            "settings: the settings asset Setup/SetupInfo has no \"privacyPolicyUrl\"; "
            "the privacy page cannot be opened");
        showNote("The privacy policy cannot be opened here: the game has no address for it.");
        return;
    }
    // Cleared before the open call, because a failure can be reported during that call; clearing
    // afterwards would wipe the new note.
    if (privacyNote) privacyNote->gameObject().setActive(false);
    // The browser service opens only http(s) addresses and says why it refused any other; a
    // failure comes back through OnCouldNotOpen, now or once the opener has given up.
    engine::platform::browser().open(setup->privacyPolicyUrl);
}

std::string SettingsPanel::NoBrowserNote(const std::string& url) {
    return "No browser could open the privacy policy. You can read it at " +
           engine::platform::webAddressForLog(url);
}

void SettingsPanel::OnCouldNotOpen(const std::string& url, const std::string&) {
    const SetupInfo* setup = ResourcesManager::setup();
    // The service is shared, so a failure may concern an address opened elsewhere. Only an exact
    // match with the privacy address shows the note.
    if (!setup || url != setup->privacyPolicyUrl) return;
    showNote(NoBrowserNote(url));
}

void SettingsPanel::showNote(const std::string& text) {
    if (!privacyNote) return;
    // The text is set before the object is activated, so the note never appears with its previous
    // words.
    privacyNote->text = text;
    privacyNote->gameObject().setActive(true);
}

}  // namespace thimble
