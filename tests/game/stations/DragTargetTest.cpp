// Dragging a target with the finger: the box about the world origin, the axis locks, the plane
// z = 0, the glide back, and the ironing haptics that run while the iron is dragged.

#include "engine/backend/headless/headless.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/Camera.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/stations/common/MoveTargetObject.h"
#include "game/stations/ironing/IroningVibration.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// A camera 10 units in front of the origin looking along +z, and a handle at the origin whose
// MoveTargetObject moves a separate target.
class DragTargetTest : public InteractionFixture {
protected:
    // Member initializers run before this body, so the pointers start null and keep what the scene
    // builder assigns. The builder fills them in, which is why the handlers below can use move
    // only after startLevel.
    DragTargetTest() {
        useContentWithSetup();
        startLevel([this](engine::Scene& s) {
            engine::GameObject* eye = s.createObject("MainCamera");
            eye->tag = "MainCamera";
            eye->transform().setPosition({0.0f, 0.0f, -10.0f});
            camera = eye->addComponent<engine::Camera>();
            target = s.createObject("Iron");
            target->transform().setPosition({0.0f, 0.0f, 0.0f});
            // The handle is a child of the target it moves, so its collider travels with the iron.
            // That lets later tests press at screenOf(at()) wherever the iron has ended up.
            engine::GameObject* handle = s.createObject("Handle", target);
            handle->addComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(1.0f));
            move = handle->addComponent<MoveTargetObject>();
            move->phase = "Ironing";
            move->target = target;
            vibration = handle->addComponent<IroningVibration>();
        });
        haptics = engine::platform::installRecordingServices(runtime).haptics;
        // Each handler appends a word and a space, so one string comparison checks the order and
        // the number of events together.
        move->OnInitDrag.add([this] { events += "init "; });
        move->OnEndDrag.add([this] { events += "end "; });
    }
    engine::Vec2 screenOf(engine::Vec3 world) const { return runner.screenPointOf(world); }
    engine::Vec3 at() const { return target->transform().position(); }
    int continuousCalls() const {
        int n = 0;
        // The comparison yields 0 or 1, so only calls that start a continuous buzz are counted.
        for (const auto& c : haptics->calls()) n += c.kind == engine::platform::HapticCall::Kind::Continuous;
        return n;
    }

    engine::headless::HeadlessRunner runner{runtime, kStep};
    engine::Camera* camera = nullptr;
    engine::GameObject* target = nullptr;
    MoveTargetObject* move = nullptr;
    IroningVibration* vibration = nullptr;
    engine::platform::RecordingHaptics* haptics = nullptr;
    std::string events;
};

TEST_F(DragTargetTest, TheTargetFollowsTheFingerInsideTheBoxInThePlaneZZero) {
    advanceTo(Phases::Ironing);
    // Picked up at the origin, dragged far beyond the screen's top-right corner.
    const engine::Vec3 corner = camera->screenToWorldPoint({720.0f, 1280.0f, 10.0f});
    // The camera stands at z = -10, so a depth of 10 in screenToWorldPoint is the plane z = 0. The
    // finger ends far past that corner, and the target has to stop on it.
    runner.pointer().drag(screenOf({0, 0, 0}), {5000.0f, 9000.0f}, 5);
    runner.run(runner.pointer().framesLeft() + 1);
    EXPECT_NEAR(at().x, corner.x, 1e-3f);
    EXPECT_NEAR(at().y, corner.y, 1e-3f);
    EXPECT_EQ(at().z, 0.0f);
    EXPECT_EQ(events, "init end ");

    // Without a box it goes wherever the finger goes.
    move->limitPercent = 0.0f;
    // The first drag left the iron in the corner; it must be back at the origin for the next press
    // to land on the handle.
    target->transform().setPosition({0.0f, 0.0f, 0.0f});
    const engine::Vec2 far{1400.0f, 2400.0f};
    runner.pointer().drag(screenOf({0, 0, 0}), far, 5);
    runner.run(runner.pointer().framesLeft() + 1);
    const engine::Vec3 wanted = camera->screenToWorldPoint({far.x, far.y, 10.0f});
    EXPECT_NEAR(at().x, wanted.x, 1e-3f);
    EXPECT_NEAR(at().y, wanted.y, 1e-3f);
}

TEST_F(DragTargetTest, ALockedAxisStaysAndADepthIsFlattenedToZero) {
    advanceTo(Phases::Ironing);
    move->blockY = true;
    // A start height of 0.5 tells a locked y from one reset to 0, and a depth of 2 gives the
    // flattening something to change.
    target->transform().setPosition({0.0f, 0.5f, 2.0f});
    const engine::Vec2 from = screenOf({0.0f, 0.5f, 2.0f});
    // The finger also rises 300 pixels, so y can stay at 0.5 only through the lock.
    runner.pointer().drag(from, from + engine::Vec2(100.0f, 300.0f), 4);
    runner.run(runner.pointer().framesLeft() + 1);
    EXPECT_EQ(at().y, 0.5f);
    EXPECT_GT(at().x, 0.5f);
    EXPECT_EQ(at().z, 0.0f);
}

TEST_F(DragTargetTest, OutsideItsPhaseNothingMovesAndNothingIsRaised) {
    advanceTo(Phases::Sewing_1);
    // The press does land on the handle; only the phase, Sewing_1 against the handle's "Ironing",
    // keeps the drag from starting.
    runner.pointer().drag(screenOf({0, 0, 0}), {600.0f, 900.0f}, 4);
    runner.run(runner.pointer().framesLeft() + 1);
    EXPECT_EQ(at(), engine::Vec3(0.0f));
    EXPECT_EQ(events, "");
}

TEST_F(DragTargetTest, AReleaseGlidesBackOverOneSecondAndAnotherRestartsTheGlide) {
    advanceTo(Phases::Ironing);
    move->recover = true;
    const engine::Vec2 start = screenOf({0, 0, 0});
    runner.pointer().drag(start, start + engine::Vec2(200.0f, 0.0f), 3);
    // Without the extra frame the other tests run, so the position read next is the one at release
    // and not one already on its way back.
    runner.run(runner.pointer().framesLeft());
    const float released = at().x;
    // The later tolerances are fractions of this distance; with a distance of zero they would
    // compare 0 with 0 and prove nothing.
    ASSERT_GT(released, 0.5f);
    runner.run(30);  // half a second
    EXPECT_NEAR(at().x, released * 0.5f, 0.05f * released);
    // Caught mid-glide and let go again: the glide starts over from there.
    const engine::Vec2 here = screenOf(at());
    runner.pointer().tap(here);
    runner.run(1);
    const float again = at().x;
    runner.run(30);
    // Had the first glide simply run on, the iron would be almost home by now. Released at 2, it
    // is caught near 1 and must be near 0.5 here, not 0.
    EXPECT_NEAR(at().x, again * 0.5f, 0.06f * again);
    // 30 + 40 frames exceed the 60 of a full glide, so the iron has arrived.
    runner.run(40);
    EXPECT_NEAR(at().x, 0.0f, 1e-3f);
}

TEST_F(DragTargetTest, IroningBuzzesInTenSecondBurstsWhileDraggedAndStopsOnRelease) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "vibration on" : "vibration off");
        ResourcesManager::setup()->setVibration(on);
        haptics->clearCalls();
        // The second pass begins with the level already at Ironing, so the game is started afresh
        // before advancing to that phase again.
        manager->InitGame();
        advanceTo(Phases::Ironing);
        runner.pointer().press(screenOf(at()));
        runner.run(25 * 60);  // 25 s held
        // Bursts of ten seconds start at about 0, 10 and 20 s, which makes three within 25 s.
        EXPECT_EQ(continuousCalls(), on ? 3 : 0);
        // Checked in both passes: the setting silences the haptics but does not change whether the
        // iron counts as working.
        EXPECT_TRUE(vibration->working);
        runner.pointer().release(screenOf(at()));
        runner.run(1);
        EXPECT_FALSE(vibration->working);
        // The third burst began near 20 s and would last until about 30 s, so silence here means
        // the release cut it short.
        EXPECT_FALSE(haptics->isContinuousPlaying()) << "the buzz stops at once";
    }
}

TEST_F(DragTargetTest, APressThatBeganOverAButtonNeverDragsEvenOnceTheFingerLeavesIt) {
    advanceTo(Phases::Ironing);
    // An earlier drag leaves its grab behind: picked up off centre, moved, let go.
    const engine::Vec2 start = screenOf({0.4f, -0.3f, 0.0f});
    runner.pointer().drag(start, start + engine::Vec2(120.0f, 0.0f), 3);
    runner.run(runner.pointer().framesLeft() + 1);
    const engine::Vec3 left = at();
    events.clear();

    // Pressed through a button that lies over the iron, then off the button and on.
    OverButton::setIsOver(true);
    const engine::Vec2 from = screenOf(left);
    runner.pointer().press(from);
    runner.run(1);
    OverButton::setIsOver(false);
    runner.pointer().move(from + engine::Vec2(-200.0f, 150.0f)).move(from + engine::Vec2(-260.0f, 220.0f), 1);
    runner.run(2);
    EXPECT_EQ(at(), left) << "the button's press moves nothing";
    runner.pointer().release(from + engine::Vec2(-260.0f, 220.0f));
    runner.run(1);
    EXPECT_EQ(at(), left);
    EXPECT_EQ(events, "") << "no drag began, so none ends";
    EXPECT_FALSE(move->dragging());
}

TEST_F(DragTargetTest, LettingGoOverAButtonEndsTheDragAndItsBuzz) {
    ResourcesManager::setup()->setVibration(true);
    advanceTo(Phases::Ironing);
    runner.pointer().press(screenOf(at()));
    runner.run(60);
    ASSERT_TRUE(haptics->isContinuousPlaying());
    // The finger slides onto a button while dragging: the iron still follows it there.
    OverButton::setIsOver(true);
    const engine::Vec2 over = screenOf(at()) + engine::Vec2(0.0f, -150.0f);
    runner.pointer().move(over);
    runner.run(1);
    EXPECT_NEAR(screenOf(at()).y, over.y, 0.5f);
    runner.pointer().release(over);
    runner.run(1);
    EXPECT_EQ(events, "init end ");
    EXPECT_FALSE(vibration->working);
    EXPECT_FALSE(haptics->isContinuousPlaying());
    runner.run(11 * 60);
    EXPECT_EQ(continuousCalls(), 1) << "no burst after the release";
    OverButton::setIsOver(false);
}

}  // namespace
}  // namespace thimble::testing
