#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless.h"
#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "tests/engine/Trace.h"

using namespace engine;
using engine::headless::HeadlessRunner;

namespace {

using enginetest::Trace;

// Writes "<object><frame>:<event>" for each pointer event its object gets.
class PointerLog : public Component, public PointerHandler {
public:
    explicit PointerLog(Trace& t) : trace(t) {}
    Trace& trace;

    void onPointerDown() override { add("down"); }
    void onPointerDrag() override { add("drag"); }
    void onPointerUp() override { add("up"); }
    void onPointerUpAsButton() override { add("button"); }

private:
    void add(const char* what) {
        // Frames count from 0, so "a0:down" is a press on a during the first step.
        trace.lines.push_back(name() + std::to_string(time().frameCount) + ":" + what);
    }
};

// A camera at z = -10 looking along +z at two boxes: "a" at the origin, "b" to its right.
class PointerScene : public testing::Test {
protected:
    // The boxes are 2 wide, so a covers x from -1 to 1 and b from 2 to 4; x = -4 misses both. The
    // screen points come from the camera itself, which keeps the tests independent of the screen
    // size.
    void SetUp() override {
        GameObject* cam = scenes().activeScene().createObject("camera");
        cam->tag = "MainCamera";
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<Camera>();
        a = addBox("a", {0, 0, 0});
        b = addBox("b", {3, 0, 0});
        overA = Vec2(camera->worldToScreenPoint({0, 0, 0}));
        overB = Vec2(camera->worldToScreenPoint({3, 0, 0}));
        nowhere = Vec2(camera->worldToScreenPoint({-4, 0, 0}));
    }
    GameObject* addBox(const char* name, const Vec3& at) {
        GameObject* go = scenes().activeScene().createObject(name);
        go->transform().setPosition(at);
        go->addComponent<BoxCollider>(Vec3(0.0f), Vec3(2.0f));
        go->addComponent<PointerLog>(trace);
        return go;
    }

    // The runner is built on rt, so rt has to be declared before it.
    Runtime rt;
    HeadlessRunner runner{rt};
    Trace trace;
    Camera* camera = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Vec2 overA, overB, nowhere;
};

}  // namespace

TEST_F(PointerScene, PressHoldAndReleaseOverTheSameColliderIsAButton) {
    // A hold of 3 presses in frame 0 and releases in frame 3. The frames between give drags, the
    // release frame gives none, and the fifth frame shows that nothing follows.
    runner.pointer().hold(overA, 3);
    runner.run(5);
    EXPECT_EQ(trace.joined(), "a0:down a1:drag a2:drag a3:up a3:button");
}

TEST_F(PointerScene, DragsFollowThePressedObjectAndAReleaseElsewhereIsNoButton) {
    // The second argument is a frame offset from now, one pointer action per frame.
    runner.pointer().press(overA, 0).move(overB, 1).move(nowhere, 2).release(overB, 3);
    runner.run(5);
    // b is under the pointer at the end, but the press belongs to a.
    EXPECT_EQ(trace.joined(), "a0:down a1:drag a2:drag a3:up");
}

TEST_F(PointerScene, ATapInOneFrameIsDownUpAndButton) {
    runner.pointer().tap(overB);
    runner.step();
    EXPECT_EQ(trace.joined(), "b0:down b0:up b0:button");
}

TEST_F(PointerScene, AReleaseAndANewPressInOneFrameEndTheOldPressFirst) {
    // The frame keeps only the pointer's last position, so the old press is released at b: no button.
    auto& in = runner.input();
    // Input is fed directly here because the release and the new press have to land between the
    // same two steps. Frame 1 then handles them in that order.
    in.press(overA);
    runner.step();
    in.release(overA);
    in.press(overB);
    runner.step();
    in.release(overB);
    runner.step();
    EXPECT_EQ(trace.joined(), "a0:down a1:up b1:down b2:up b2:button");
}

TEST_F(PointerScene, APressOnNothingGivesNothing) {
    // A press that hits nothing has no owner, and sliding onto a while still held does not give it
    // one.
    runner.pointer().press(nowhere).move(overA, 1).release(overA, 2);
    runner.run(4);
    EXPECT_EQ(trace.joined(), "");
}

TEST_F(PointerScene, TriggersLetPressesThroughUnlessAsked) {
    GameObject* glass = scenes().activeScene().createObject("glass");
    // The glass stands between the camera at z = -10 and a at the origin, on the ray through
    // overA.
    glass->transform().setPosition({0, 0, -3});
    glass->addComponent<BoxCollider>(Vec3(0.0f), Vec3(2.0f))->setIsTrigger(true);
    glass->addComponent<PointerLog>(trace);

    runner.pointer().tap(overA);
    runner.step();
    EXPECT_EQ(trace.joined(), "a0:down a0:up a0:button");
    trace.lines.clear();
    // The same tap now stops at the trigger, the nearer of the two, and a hears nothing.
    physics().pointerHitsTriggers = true;
    runner.pointer().tap(overA);
    runner.step();
    EXPECT_EQ(trace.joined(), "glass1:down glass1:up glass1:button");
}

TEST_F(PointerScene, ADisabledColliderStillHearsTheEndOfItsPressButIsNoButton) {
    runner.pointer().hold(overA, 2);
    runner.step();
    // The press stays with the object, so drag and up still arrive. The button event needs the
    // collider to be hit at release, and a disabled one is not.
    a->getComponent<BoxCollider>()->setEnabled(false);
    runner.run(2);
    EXPECT_EQ(trace.joined(), "a0:down a1:drag a2:up");
}

TEST_F(PointerScene, AnObjectDestroyedWhileHeldDropsThePress) {
    runner.pointer().hold(overA, 3);
    runner.step();
    // Destruction is deferred, so frame 1 still delivers a drag. After that a is gone and neither
    // the drag of frame 2 nor the release in frame 3 is logged.
    destroy(*a);  // goes at the end of the coming frame
    runner.run(4);
    EXPECT_EQ(trace.joined(), "a0:down a1:drag");
    // The next press works as usual.
    runner.pointer().tap(overB);
    runner.step();
    EXPECT_EQ(trace.joined(), "a0:down a1:drag b5:down b5:up b5:button");
}

TEST_F(PointerScene, WithoutAMainCameraNothingIsPressed) {
    // The camera still exists and is enabled; the pointer finds it by tag, so changing the tag
    // alone stops the presses.
    camera->gameObject().tag = "Untagged";
    runner.pointer().tap(overA);
    runner.step();
    EXPECT_EQ(trace.joined(), "");
}

TEST_F(PointerScene, APressThatMovesOnWithinItsFrameLandsWhereItWentDownAndDragsAtOnce) {
    // Down over a and on over b before the frame sees either: a is pressed, and dragged in that frame.
    runner.pointer().press(overA, 0).move(overB, 0).release(overB, 2);
    runner.run(3);
    EXPECT_EQ(trace.joined(), "a0:down a0:drag a1:drag a2:up");
    EXPECT_EQ(runner.input().pointer().pressPosition, overA);
    EXPECT_EQ(runner.input().pointer().position, overB);

    // A flick that goes down, moves and lets go within one frame still drags what it pressed.
    trace.lines.clear();
    runner.pointer().press(overB, 0).move(nowhere, 0).release(nowhere, 0);
    runner.run(1);
    EXPECT_EQ(trace.joined(), "b3:down b3:drag b3:up");
}
