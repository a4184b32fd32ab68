/*
 * Drives a Runtime with scripted pointer and back events and checks what components see, frame by
 * frame. PointerWatch reads the Input service and writes down each event with its frame number,
 * which tests compare with a full list. Draggable takes the route of game objects instead, through
 * the PointerHandler calls. Script frames count from the moment an event is added, so run() before
 * scripting shifts the frame numbers that are seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless.h"
#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"

using namespace engine;
using engine::headless::HeadlessRunner;

namespace {

// Notes the frames on which the pointer went down, moved and went up, as the game sees them.
class PointerWatch : public Component {
public:
    // Entries read frame:event@x, such as "7:down@10".
    std::vector<std::string> seen;

protected:
    void onUpdate() override {
        const auto* in = Runtime::current().service<input::Input>();
        // The service may not exist before a script is fed, so early frames have nothing to note.
        if (!in) return;
        const auto& p = in->pointer();
        const std::string f = std::to_string(time().frameCount);
        if (p.wentDown) seen.push_back(f + ":down@" + std::to_string(int(p.position.x)));
        if (!p.wentDown && !p.wentUp && p.delta != Vec2(0.0f))
            seen.push_back(f + ":move@" + std::to_string(int(p.position.x)));
        // Not an else branch: a tap goes down and up in one frame and must leave both entries, in
        // that order.
        if (p.wentUp) seen.push_back(f + ":up@" + std::to_string(int(p.position.x)));
    }
};

// Follows the finger at the depth it was picked up at, keeping the offset from the grab point.
class Draggable : public Component, public PointerHandler {
public:
    int drags = 0;
    bool released = false;

    void onPointerDown() override {
        Camera* cam = Camera::main();
        // Must come before fingerWorld() below, which uses this depth to turn the finger's
        // position into a world point.
        depth_ = cam->worldToScreenPoint(transform().position()).z;
        offset_ = transform().position() - fingerWorld();
    }
    void onPointerDrag() override {
        ++drags;
        // Adding the offset keeps the object from jumping to centre itself under the finger.
        transform().setPosition(fingerWorld() + offset_);
    }
    void onPointerUp() override { released = true; }

private:
    Vec3 fingerWorld() const {
        const Vec2 p = Runtime::current().service<input::Input>()->pointer().position;
        return Camera::main()->screenToWorldPoint({p.x, p.y, depth_});
    }
    float depth_ = 0.0f;
    Vec3 offset_{0.0f};
};

}  // namespace

TEST(HeadlessRunner, ScriptedEventsArriveOnTheirFramesCountedFromNow) {
    Runtime rt;
    HeadlessRunner runner(rt);
    auto* watch = scenes().activeScene().createObject("watch")->addComponent<PointerWatch>();
    runner.run(5);

    // Five frames, 0 to 4, have run, so the next is 5 and the delays 2, 3 and 5 fall on frames 7,
    // 8 and 10. Six frames are left because delays count from 0.
    runner.pointer().press({10, 0}, 2).move({20, 0}, 3).release({30, 0}, 5);
    EXPECT_EQ(runner.pointer().framesLeft(), 6);
    runner.run(runner.pointer().framesLeft());
    EXPECT_TRUE(runner.pointer().empty());
    EXPECT_EQ(runner.pointer().framesLeft(), 0);
    EXPECT_NE(rt.service<input::Input>(), nullptr);  // added to feed the script
    const std::vector<std::string> expected{"7:down@10", "8:move@20", "10:up@30"};
    EXPECT_EQ(watch->seen, expected);
}

TEST(HeadlessRunner, ScriptedBackIsSeenForOneFrameOnItsFrame) {
    Runtime rt;
    HeadlessRunner runner(rt);
    runner.pointer().back(1).back(1).tap({10, 10}, 1);
    // Plays delay 0, where nothing is scripted, but it brings the Input service into being for the
    // lines below.
    runner.run(1);
    ASSERT_NE(rt.service<input::Input>(), nullptr);
    const input::Input& in = *rt.service<input::Input>();
    EXPECT_FALSE(in.backPressed());
    runner.run(1);
    EXPECT_TRUE(in.backPressed()) << "twice in one frame is still one press";
    EXPECT_TRUE(in.pointer().wentDown) << "the pointer goes on beside it";
    runner.run(1);
    EXPECT_FALSE(in.backPressed()) << "a press is seen in one frame only";
}

TEST(HeadlessRunner, DragHelperMovesEveryFrameThenReleasesAtTheEnd) {
    Runtime rt;
    HeadlessRunner runner(rt);
    auto* watch = scenes().activeScene().createObject("watch")->addComponent<PointerWatch>();
    // Four steps over 40 pixels move 10 each, on frames 1 to 4, with the release on frame 5. The
    // tap's 7 counts from now, not from the end of the drag.
    runner.pointer().drag({0, 0}, {40, 0}, 4).tap({99, 0}, 7);
    runner.run(runner.pointer().framesLeft());
    const std::vector<std::string> expected{"0:down@0",  "1:move@10", "2:move@20", "3:move@30",
                                            "4:move@40", "5:up@40",   "7:down@99", "7:up@99"};
    EXPECT_EQ(watch->seen, expected);
}

TEST(HeadlessRunner, ADraggedObjectFollowsTheScriptedFingerAcrossTheScreen) {
    Runtime rt;
    HeadlessRunner runner(rt);
    GameObject* cam = scenes().activeScene().createObject("camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 5, -10});
    cam->transform().lookAt({0, 0, 0});
    cam->addComponent<Camera>();
    GameObject* piece = scenes().activeScene().createObject("piece");
    piece->transform().setPosition({-2, 0, 0});
    // The radius of 0.5 takes in the grab point, 0.2 above the centre.
    piece->addComponent<SphereCollider>(Vec3(0.0f), 0.5f);
    auto* drag = piece->addComponent<Draggable>();

    // Grab it a little off its centre; the offset is kept, so it lands on the target.
    const Vec2 grab = runner.screenPointOf({-2, 0.2f, 0});
    const Vec3 target{3, 1, 0};
    // The finger travels the same distance on the screen as the piece has to.
    const Vec2 drop = grab + (runner.screenPointOf(target) - runner.screenPointOf({-2, 0, 0}));
    runner.pointer().drag(grab, drop, 12);
    runner.run(runner.pointer().framesLeft());

    EXPECT_EQ(drag->drags, 12);
    EXPECT_TRUE(drag->released);
    const Vec3 p = piece->transform().position();
    // Compared on the screen, not in the world: the piece keeps its pick-up depth of about 11.2
    // from the camera, while the target lies at about 10.7.
    const Vec2 seen = runner.screenPointOf(p);
    const Vec2 wanted = runner.screenPointOf(target);
    EXPECT_NEAR(seen.x, wanted.x, 0.05f);
    EXPECT_NEAR(seen.y, wanted.y, 0.05f);
}

TEST(HeadlessRunner, RunUntilStopsWhenThePredicateHoldsOrTheFramesRunOut) {
    Runtime rt;
    HeadlessRunner runner(rt, 0.1f);
    // With steps of 0.1, the limit 0.45 lies between the fourth and fifth frame, so rounding in
    // the summed time cannot change the count.
    EXPECT_TRUE(runner.runUntil([&] { return rt.time().time >= 0.45; }, 100));
    EXPECT_EQ(rt.time().frameCount, 5);
    // The predicate never holds, so all 3 frames are used up and the count goes from 5 to 8.
    EXPECT_FALSE(runner.runUntil([] { return false; }, 3));
    EXPECT_EQ(rt.time().frameCount, 8);
    // A predicate that already holds succeeds even with no frames allowed.
    EXPECT_TRUE(runner.runUntil([] { return true; }, 0));
}

TEST(HeadlessRunner, ScreenPointOfWithoutAMainCameraIsOffScreenAndReported) {
    Runtime rt;
    HeadlessRunner runner(rt);
    EXPECT_EQ(runner.screenPointOf({0, 0, 0}), Vec2(-1.0f, -1.0f));
    EXPECT_EQ(rt.log().lines().back().level, LogLevel::Error);
}
