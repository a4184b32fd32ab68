// The settings screen: switches that follow the store when the screen opens, persist on every
// move and take effect at once (music and every sound, every haptic), the privacy link, and the
// music taking the stored switch from the start.

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/render/AudioSource.h"
#include "engine/ui/ui.h"
#include "game/economy/SetupInfo.h"
#include "game/ui/InGamePanels.h"
#include "game/ui/MusicSetter.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/ToggleConstraint.h"
#include "tests/game/economy/EconomyFixture.h"

namespace thimble::testing {
namespace {

class SettingsPanelTest : public EconomyFixture {
protected:
    SettingsPanelTest() {
        fakes = engine::platform::installRecordingServices(runtime);
        useContent({{"Setup/SetupInfo.json",
                     R"({"privacyPolicyUrl": "https://thimble.example/product-privacy/"})"}});
        SetupInfo::OnChangeSound.add([this](bool on) { soundEvents.push_back(on); });
        SetupInfo::OnChangeVibration.add([this](bool on) { vibrationEvents.push_back(on); });
    }

    /// The level: the music with its setter, the HUD's Done button, and the screen (switched off)
    /// with sliders authored at `authored`.
    void load(float authored = 1.0f) {
        runtime.scenes().loadSceneNow("Level", [&](engine::Scene& s) {
            engine::GameObject* musicObject = s.createObject("Music");
            music = musicObject->addComponent<engine::AudioSource>();
            music->setClip("Audio/music");
            music->setLoop(true);
            musicObject->addComponent<MusicSetter>();
            hud = s.createObject("HUD")->addComponent<InGamePanels>();
            settingsButton = s.createObject("ButtonSettings");
            engine::GameObject* o = s.createObject("SettingsPanel");
            panel = o->addComponent<SettingsPanel>();
            panel->settingButton = settingsButton;
            panel->vibrationSlider = s.createObject("Vibration", o)->addComponent<engine::ui::Slider>();
            panel->soundSlider = s.createObject("Sound", o)->addComponent<engine::ui::Slider>();
            panel->vibrationSlider->setValueWithoutNotify(authored);
            panel->soundSlider->setValueWithoutNotify(authored);
            panel->privacySettingsButton = s.createObject("Privacy", o)->addComponent<engine::ui::Button>();
            o->setActive(false);
        });
    }
    void open() { panel->gameObject().setActive(true); }
    bool stored(const char* key) { return store().getInt(key, -1) == 1; }

    engine::platform::RecordingServices fakes;
    std::vector<bool> soundEvents, vibrationEvents;
    engine::AudioSource* music = nullptr;
    InGamePanels* hud = nullptr;
    engine::GameObject* settingsButton = nullptr;
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, OpeningWithSoundStoredOffMovesTheSliderStoresOffAgainAndMutes) {
    store().setInt("setting_sound", 0);
    load(1.0f);
    soundEvents.clear();
    open();
    EXPECT_EQ(panel->soundSlider->value(), 0.0f);
    EXPECT_EQ(soundEvents, std::vector<bool>{false});  // written again, and heard
    EXPECT_EQ(store().getInt("setting_sound", -1), 0);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(fakes.audio->muted());
    EXPECT_TRUE(vibrationEvents.empty());  // vibration was on, like its slider
    EXPECT_FALSE(settingsButton->activeSelf());
}

TEST_F(SettingsPanelTest, OpeningInStepWithTheStoreRaisesNothing) {
    load(1.0f);
    open();
    EXPECT_TRUE(soundEvents.empty());
    EXPECT_TRUE(vibrationEvents.empty());
    EXPECT_FALSE(store().hasKey("setting_sound"));
}

TEST_F(SettingsPanelTest, SwitchesPersistOnEveryMoveAndTakeEffectAtOnce) {
    load();
    open();
    struct Case {
        float value;
        bool on;
    } moves[] = {{0.3f, true}, {0.0f, false}, {1.0f, true}};
    for (const Case& m : moves) {
        panel->vibrationSlider->setValue(m.value);
        panel->soundSlider->setValue(m.value);
        SCOPED_TRACE(m.value);
        EXPECT_EQ(stored("setting_vibration"), m.on);
        EXPECT_EQ(stored("setting_sound"), m.on);
        EXPECT_EQ(fakes.audio->muted(), !m.on);
        EXPECT_EQ(music->mute(), !m.on);
    }
    EXPECT_EQ(soundEvents, (std::vector<bool>{true, false, true}));

    // Vibration off: the next Done press plays no haptic; back on, it plays again.
    panel->vibrationSlider->setValue(0.0f);
    fakes.haptics->clearCalls();
    hud->DoneButtonAction();
    EXPECT_TRUE(fakes.haptics->calls().empty());
    panel->vibrationSlider->setValue(1.0f);
    hud->DoneButtonAction();
    EXPECT_EQ(fakes.haptics->calls().size(), 1u);

    // The store keeps them for the next run: a fresh load opens with them.
    panel->soundSlider->setValue(0.0f);
    load(1.0f);
    open();
    EXPECT_EQ(panel->soundSlider->value(), 0.0f);
    EXPECT_EQ(panel->vibrationSlider->value(), 1.0f);
}

TEST_F(SettingsPanelTest, ClosingShowsTheSettingsButtonAgain) {
    load();
    open();
    EXPECT_FALSE(settingsButton->activeSelf());
    panel->gameObject().setActive(false);
    EXPECT_TRUE(settingsButton->activeSelf());
}

TEST_F(SettingsPanelTest, TheMusicTakesTheStoredSwitchFromTheStart) {
    store().setInt("setting_sound", 0);
    load();
    // Nothing opened the screen: the stored switch alone silences the game.
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(fakes.audio->muted());
    // Turned on later, the music that started silent is heard.
    open();
    panel->soundSlider->setValue(1.0f);
    EXPECT_FALSE(fakes.audio->muted());
    EXPECT_EQ(fakes.audio->music(), "Audio/music");
}

TEST_F(SettingsPanelTest, PrivacyOpensTheSettingsAssetsAddressInTheBrowser) {
    load();
    open();
    panel->PrivacySettingsAction();
    EXPECT_EQ(fakes.browser->opened(), std::vector<std::string>{"https://thimble.example/product-privacy/"});

    // No address in the asset: nothing is opened, and the log says which field is missing.
    useContent({{"Setup/SetupInfo.json", "{}"}});
    fakes.browser->clearOpened();
    runtime.log().clear();
    panel->PrivacySettingsAction();
    EXPECT_TRUE(fakes.browser->opened().empty());
    ASSERT_FALSE(runtime.log().lines().empty());
    EXPECT_NE(runtime.log().lines().back().text.find("privacyPolicyUrl"), std::string::npos);
}

TEST_F(SettingsPanelTest, ToggleConstraintFollowsChangesOnly) {
    engine::GameObject *on = nullptr, *off = nullptr;
    ToggleConstraint* constraint = nullptr;
    runtime.scenes().loadSceneNow("Keys", [&](engine::Scene& s) {
        engine::GameObject* o = s.createObject("Key");
        o->addComponent<engine::ui::Toggle>();
        constraint = o->addComponent<ToggleConstraint>();
        on = s.createObject("Full", o);
        off = s.createObject("Empty", o);
        constraint->toggleObjects.emplace_back(on);
        constraint->inverseToggleObjects.emplace_back(off);
    });
    EXPECT_TRUE(on->activeSelf());  // authored states stand until the first change
    EXPECT_TRUE(off->activeSelf());
    constraint->toggle->setIsOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    constraint->toggle->setIsOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

}  // namespace
}  // namespace thimble::testing
