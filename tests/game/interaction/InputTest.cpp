// Scripted input that fills its phase by itself, and tap input that fills while a finger holds its
// collider, driven through the headless runner's pointer.

#include "engine/backend/headless/headless.h"
#include "engine/physics/physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/ui.h"
#include "game/levelflow/AutoInput.h"
#include "game/levelflow/PressInput.h"
#include "game/ui/OverButton.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Bare fixture for the cases with no pointer: each builds its own level and steps the clock with
// frames(), 60 to the second. The pad tests below have fixtures that step through a HeadlessRunner
// instead, so their frame counts are on another scale.
class InputTest : public InteractionFixture {};

// The scripted fill waits about 0.15 s into its phase, then runs at 1/fillTime per second, and
// autoComplete ends the phase at 0.99. With a fillTime of 5 that is 0.15 + 4.95 = 5.1 s, about 306
// frames, inside the 400 allowed.
TEST_F(InputTest, AutoInputCompletesItsPhaseShortlyAfterItBeginsPlusTheFillTime) {
    useLevelContent({{Phases::Sewing_1, R"("autoComplete": true, "fillTime": 5)"}});
    startLevel(
        [](engine::Scene& s) { s.createObject("Auto")->addComponent<AutoInput>()->phase = "Sewing_1"; });
    advanceTo(Phases::Order);
    // A full second, far longer than the 0.15 s delay, so a fill that ignored its phase name would
    // show here.
    frames(60);
    EXPECT_EQ(running()->amountComplete(), 0.0f) << "other phases are left alone";
    EXPECT_FALSE(runtime.log().contains("Autoinput"));

    advanceTo(Phases::Sewing_1);
    const float start = now();
    // 8 frames are 0.133 s and the 2 after them make 0.167 s, so the two log checks bracket the
    // 0.15 s delay.
    frames(8);  // 0.13 s
    EXPECT_FALSE(runtime.log().contains("Autoinput"));
    frames(2);
    EXPECT_TRUE(runtime.log().contains("Autoinput"));
    ASSERT_TRUE(stepUntil([&] { return manager->currentPhase != Phases::Sewing_1; }, 400));
    EXPECT_NEAR(now() - start, 0.15f + 0.99f * 5.0f, 2.0f * kStep);

    // The fill stopped with its phase: the next phase does not move.
    frames(30);
    // A fill still running at a fifth per second would have added about 0.1 in these 30 frames.
    EXPECT_EQ(running()->amountComplete(), 0.0f);
}

class PressInputTest : public InteractionFixture {
protected:
    // The level is built here so that every test starts with the pad in view. The pad's screen
    // point is taken last, once the camera and the level exist.
    PressInputTest() {
        useLevelContent();
        startLevel([this](engine::Scene& s) {
            engine::GameObject* eye = s.createObject("MainCamera");
            eye->tag = "MainCamera";
            eye->addComponent<engine::Camera>();
            engine::GameObject* pad = s.createObject("Pad");
            pad->transform().setPosition(kPad);
            pad->addComponent<engine::BoxCollider>();
            input = pad->addComponent<PressInput>();
            input->phase = "Sewing_1";
        });
        at = runner.screenPointOf(kPad);
    }
    static constexpr engine::Vec3 kPad{0.0f, 0.0f, 5.0f};
    /// Holds the finger on the pad for `frames` frames, lifts it over the pad, and lets one more frame pass.
    void hold(int frames) {
        runner.pointer().hold(at, frames);
        runner.run(runner.pointer().framesLeft() + 1);
    }

    // Steps of kFrame, 50 to the second, not the kStep of frames(): 25 frames here are half a
    // second.
    engine::headless::HeadlessRunner runner{runtime, kFrame};
    PressInput* input = nullptr;
    engine::Vec2 at{0.0f};
};

// With 5 s to fill, 50 frames held (1 s) give 0.2, and 75 more (1.5 s) add 0.3 to make 0.5.
// Progress is kept between holds, not restarted.
TEST_F(PressInputTest, HoldsAddUpAndEachReleasePausesTheFill) {
    EXPECT_FALSE(input->boxCollider->enabled()) << "off outside its phase";
    advanceTo(Phases::Sewing_1);
    ASSERT_TRUE(input->boxCollider->enabled());

    runner.pointer().press(at);
    runner.run(25);
    EXPECT_TRUE(input->press);
    runner.run(25);  // 1 s
    runner.pointer().release(at);
    runner.run(1);
    EXPECT_FALSE(input->press);
    const float afterFirst = running()->amountComplete();
    EXPECT_NEAR(afterFirst, 0.2f, 0.01f);
    runner.run(30);
    // Compared exactly, since a paused fill must not creep at all.
    EXPECT_EQ(running()->amountComplete(), afterFirst) << "paused while lifted";

    hold(75);  // 1.5 s: 2.5 s of 5 in all
    EXPECT_NEAR(running()->amountComplete(), 0.5f, 0.02f);
    EXPECT_FALSE(input->press);

    // Lifted away from the pad: still pressed, still filling.
    runner.pointer().press(at).release({5.0f, 5.0f}, 5);
    runner.run(6);
    const float lifted = running()->amountComplete();
    // 10 more frames are 0.2 s, worth about 0.04 of progress, enough for the strict comparison
    // below.
    runner.run(10);
    EXPECT_TRUE(input->press);
    EXPECT_GT(running()->amountComplete(), lifted);
}

TEST_F(PressInputTest, PressesAreIgnoredUnderAButtonAndAfterThePhase) {
    advanceTo(Phases::Sewing_1);
    // The guard is one static flag shared by all buttons. It has to be cleared by hand before the
    // second half of the test; the fixture resets it between tests.
    OverButton::setIsOver(true);
    hold(20);
    EXPECT_FALSE(input->press);
    EXPECT_EQ(running()->amountComplete(), 0.0f);

    OverButton::setIsOver(false);
    runner.pointer().press(at);
    runner.run(10);
    ASSERT_TRUE(input->press);
    manager->CompleteCurrentPhase();  // Sewing_1 ends under the finger
    // Held by pointer because running() now gives the next phase. Index 2 is Sewing_1, after Intro
    // and Order.
    const PhaseController* sewing = manager->phases[2].get();
    const float heldTo = sewing->amountComplete();
    EXPECT_FALSE(sewing->filling);
    EXPECT_FALSE(input->boxCollider->enabled());
    // The finger lifts after its phase has ended and the collider is off; this late release must
    // neither resume nor change the finished fill.
    runner.pointer().release(at);
    runner.run(10);
    EXPECT_EQ(sewing->amountComplete(), heldTo);

    hold(20);
    // Called directly, past the disabled collider that stops the pointer's own presses, so this
    // checks that PressInput itself compares the running phase with its own.
    input->onPointerDown();  // even a press that reaches it is not its phase's
    runner.run(5);
    EXPECT_EQ(running()->amountComplete(), 0.0f);
    EXPECT_EQ(sewing->amountComplete(), heldTo);
}

TEST_F(InputTest, AutoInputWhosePhaseEndsBeforeItsDelayFillsNothingElse) {
    useLevelContent({{Phases::Order, R"("fillTime": 1)"}});
    startLevel([](engine::Scene& s) { s.createObject("Auto")->addComponent<AutoInput>()->phase = "Order"; });
    advanceTo(Phases::Order);
    manager->CompleteCurrentPhase();  // done before the scripted fill starts
    // 200 frames are over 3 s, well past the delay. A delayed start that filled whichever phase
    // was running would show as progress in Sewing_1.
    frames(200);
    EXPECT_EQ(manager->currentPhase, Phases::Sewing_1);
    EXPECT_EQ(running()->amountComplete(), 0.0f);
}

TEST_F(InputTest, AFillTimeOfZeroOrLessFillsAtOnce) {
    for (const char* fillTime : {"0", "-3"}) {
        SCOPED_TRACE(fillTime);
        // Each round needs a fresh level: the old scene and its listeners go first, or the second
        // round would run with what the first left behind.
        runtime.scenes().unloadAll();
        clearGameStatics();
        useLevelContent({{Phases::Order, std::string(R"("fillTime": )") + fillTime}});
        startLevel();
        advanceTo(Phases::Order);
        running()->Fill();
        // Two frames are 0.033 s, so only a fill that skips the timing altogether can have reached
        // 1 by now.
        frames(2);
        EXPECT_EQ(running()->amountComplete(), 1.0f);
    }
}

// Done's click completes the phase; the button is guarded like every button of the HUD.
class DoneProbe : public engine::Component, public engine::ui::PointerClickHandler {
public:
    // Ends the phase inside the click itself, so the next phase, whose pad lies under the same
    // finger, can begin while that tap is still being handled.
    void onPointerClick(const engine::ui::PointerEventData&) override {
        if (GameManager* gm = GameManager::instance()) gm->CompleteCurrentPhase();
    }
};

class DoneOverThePadTest : public InteractionFixture {
protected:
    DoneOverThePadTest() {
        useLevelContent();
        startLevel([this](engine::Scene& s) {
            engine::GameObject* eye = s.createObject("MainCamera");
            eye->tag = "MainCamera";
            camera = eye->addComponent<engine::Camera>();
            engine::GameObject* pad = s.createObject("Pad");
            pad->transform().setPosition({0.0f, 0.0f, 5.0f});
            pad->addComponent<engine::BoxCollider>();
            pad->addComponent<PressInput>()->phase = "Sewing_1";
            engine::GameObject* canvas = s.createObject("DoneCanvas");
            canvas->addComponent<engine::ui::Canvas>();
            engine::GameObject* done = s.createObject("Done", canvas);
            auto& r = engine::ui::RectTransform::of(*done);
            // Anchors and pivot at the centre put the button in the middle of the screen, over the
            // pad, which stands straight ahead of the camera. One screen point therefore hits
            // both.
            r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
            r.sizeDelta = {300.0f, 150.0f};
            done->addComponent<engine::ui::Image>();
            done->addComponent<OverButton>();
            done->addComponent<DoneProbe>();
        });
        at = runner.screenPointOf({0.0f, 0.0f, 5.0f});
    }
    engine::headless::HeadlessRunner runner{runtime, kFrame};
    engine::Camera* camera = nullptr;
    engine::Vec2 at{0.0f};
};

TEST_F(DoneOverThePadTest, TappingDoneStartsTheNextPhaseWithoutPressingIt) {
    for (int frames : {0, 3}) {  // a one-frame tap, then one held for three frames
        SCOPED_TRACE(frames);
        advanceTo(Phases::Order);
        if (frames == 0)
            runner.pointer().tap(at);
        else
            runner.pointer().hold(at, frames);
        // The 30 extra frames give a press that leaked through to the pad 0.6 s to show up as
        // progress.
        runner.run(runner.pointer().framesLeft() + 30);
        ASSERT_EQ(manager->currentPhase, Phases::Sewing_1);
        EXPECT_EQ(running()->amountComplete(), 0.0f);
        EXPECT_FALSE(running()->filling);
        EXPECT_FALSE(OverButton::isOver());
        // Back to the start of the level, so that the second round can advance to Order again.
        manager->InitGame();
    }
}

}  // namespace
}  // namespace thimble::testing
