// The heads-up display across phases: the bar's visibility and fill, the Done button with its
// haptic, the end of the game, the in-game strip and the stand-alone fill widget.

#include "engine/platform/platform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/ui/FillBar.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Checks that the display follows the phases: progress set on the running phase reaches the bar
// and the stand-alone widget, a camera arrival decides whether the bar is seen, and Done leads
// from a click through the haptic to the next phase. The fixture wires buttons, bar group, end
// panel and widget into the display while the scene is being built. Tests then act on the manager,
// the running phase or the button, and mostly read the result at once, stepping frames only where
// the camera has to travel. The strip test loads its own level without this wiring.
class HudTest : public InteractionFixture {
protected:
    /// A level whose HUD has its buttons, bar group and end panel; optionally a staging camera.
    void startWithHud(const PhaseTuning& tuning = {}, float cameraSpeed = 0.0f) {
        useContentWithSetup(tuning);
        startLevel([&](engine::Scene& s) {
            engine::GameObject& hudObject = hud->gameObject();
            hud->buttonDone = s.createObject("Done", &hudObject)->addComponent<engine::ui::Button>();
            hud->buttonReplay = s.createObject("Replay", &hudObject)->addComponent<engine::ui::Button>();
            hud->fillBarGroup = fillBar->gameObject().addComponent<engine::ui::CanvasGroup>();
            endPanel = s.createObject("EndPanel", &hudObject);
            // Starts closed, so finding it active later shows that the end of the game opened it.
            endPanel->setActive(false);
            hud->endPanel = endPanel;
            widget = s.createObject("Widget")->addComponent<FillBar>();
            // The widget gets an image of its own, apart from the display's bar, so each can be
            // checked by itself.
            widget->fillBar = s.createObject("WidgetImage")->addComponent<engine::ui::Image>();
            // At the default speed of 0 there is no staging camera, and tests that don't wait for
            // an arrival skip its glide.
            if (cameraSpeed > 0.0f) addStagingCamera(s, cameraSpeed);
        });
    }
    float barAlpha() const { return hud->fillBarGroup->alpha(); }
    // Waits for a new arrival: the count is taken first, so one that has already happened does not
    // satisfy it. It relies on the test having subscribed something that raises `arrivals`;
    // otherwise it gives up after 200 frames, about 3.3 s, and returns false.
    bool arrive() {
        int before = arrivals;
        return stepUntil([&] { return arrivals > before; }, 200);
    }

    engine::GameObject* endPanel = nullptr;
    FillBar* widget = nullptr;
    int arrivals = 0;
};

TEST_F(HudTest, BarShowsOnlyWhenTheCameraArrivesAndOnlyIfThePhaseWantsIt) {
    CameraMovement::OnCameraMovementEnded.add([this] { ++arrivals; });
    startWithHud({{Phases::Order, R"("barVisible": false)"}}, 2.0f);
    EXPECT_EQ(barAlpha(), 0.0f) << "hidden from the start";
    // At speed 2 the glide lasts 0.1 s of delay plus 1/2 s, 0.6 s in all; ten frames are 0.17 s,
    // so the camera is still on its way.
    frames(10);
    EXPECT_EQ(barAlpha(), 0.0f) << "hidden while the camera travels";
    ASSERT_TRUE(arrive());
    EXPECT_EQ(barAlpha(), 1.0f);

    running()->FillTo(0.3f);
    EXPECT_EQ(fillBar->fillAmount(), 0.3f);
    manager->CompleteCurrentPhase();  // Order, whose bar is not wanted
    EXPECT_EQ(barAlpha(), 0.0f);
    EXPECT_EQ(fillBar->fillAmount(), 0.0f) << "each phase starts empty";
    ASSERT_TRUE(arrive());
    EXPECT_EQ(barAlpha(), 0.0f);
    running()->FillTo(0.4f);
    EXPECT_EQ(fillBar->fillAmount(), 0.4f) << "the fill moves though the bar stays hidden";
    EXPECT_EQ(barAlpha(), 0.0f);
}

TEST_F(HudTest, DonePlaysItsHapticOnlyWithVibrationAndBeforeThePhaseCompletes) {
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        // The listener added in the previous pass refers to locals of that pass, so it has to be
        // gone before the next level ends a phase.
        clearLevelflowEvents();
        startWithHud();
        engine::platform::RecordingHaptics* haptics =
            engine::platform::installRecordingServices(runtime).haptics;
        ResourcesManager::setup()->setVibration(vibration);
        advanceTo(Phases::Sewing_1);

        EXPECT_FALSE(hud->completeButtonShown());
        running()->FillTo(0.6f);
        EXPECT_TRUE(hud->completeButtonShown());

        // A count that neither pass expects: if the listener never ran, the comparison with 1 or 0
        // calls below would fail.
        size_t callsWhenEnded = 99;
        GameManager::OnEndPhase.add([&](Phases) { callsWhenEnded = haptics->calls().size(); });
        // Raising the event runs the handlers on the spot, so the new phase can be checked without
        // stepping a frame.
        hud->buttonDone->onClick.raise();
        EXPECT_EQ(manager->currentPhase, Phases::Ironing);
        EXPECT_FALSE(hud->completeButtonShown()) << "the next phase hides Done";
        ASSERT_EQ(haptics->calls().size(), vibration ? 1u : 0u);
        // Equal counts mean that no call was added after the event: with vibration on, the single
        // call was already recorded when the phase ended.
        EXPECT_EQ(callsWhenEnded, haptics->calls().size()) << "the haptic starts before the phase ends";
        if (vibration) {
            const engine::platform::HapticCall& call = haptics->calls()[0];
            EXPECT_EQ(call.kind, engine::platform::HapticCall::Kind::Continuous);
            EXPECT_FLOAT_EQ(call.intensity, 0.2f);
            EXPECT_FLOAT_EQ(call.sharpness, 0.05f);
            EXPECT_FLOAT_EQ(call.seconds, 0.2f);
        }
    }
}

TEST_F(HudTest, EndOfTheGameOpensTheEndPanelAndHidesDone) {
    startWithHud();
    advanceTo(Phases::End);
    running()->FillTo(0.8f);
    // Asserted first, so that the hidden button afterwards is a real change.
    ASSERT_TRUE(hud->completeButtonShown());
    hud->DoneButtonAction();
    EXPECT_TRUE(endPanel->activeSelf());
    EXPECT_FALSE(hud->completeButtonShown());
}

TEST_F(HudTest, FullBarsEarnStarsAndTheFillWidgetFollowsTheProgress) {
    startWithHud({{Phases::Sewing_1, R"("starIfCompleted": true)"}});
    advanceTo(Phases::Sewing_1);
    // Taken after the earlier phases are over, so the difference of one belongs to this phase
    // alone.
    const int stars = manager->currentStars;
    running()->FillTo(0.7f);
    EXPECT_EQ(widget->fillBar->fillAmount(), 0.7f);
    running()->FillTo(1.0f);
    EXPECT_EQ(fillBar->fillAmount(), 1.0f);
    manager->CompleteCurrentPhase();
    EXPECT_EQ(manager->currentStars, stars + 1);
}

TEST_F(HudTest, StripShowsTheLevelAndAFullSliderPastOne) {
    useLevelContent();
    // Set before loading, because the label is read right after the load, with no frame in
    // between.
    LevelManager::setCurrentLevel(7);
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* label = nullptr;
    loadLevel([&](engine::Scene& s) {
        slider = s.createObject("Progress", &strip->gameObject())->addComponent<engine::ui::Slider>();
        label = s.createObject("LevelName", &strip->gameObject())->addComponent<engine::ui::Text>();
        strip->inGameProgress = slider;
        strip->levelNameLabel = label;
    });
    EXPECT_EQ(label->text, "Level 7");
    // 4/3 is past the slider's end: the slider shows 1 while the strip still reports 1.333. The
    // 1/3 that follows checks that the slider comes back down from full.
    strip->SetInGameProgress(4.0f / 3.0f);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(strip->inGameProgressValue(), 4.0f / 3.0f);
    strip->SetInGameProgress(1.0f / 3.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f / 3.0f);
}

}  // namespace
}  // namespace thimble::testing
