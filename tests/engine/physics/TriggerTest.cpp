/*
 * Checks when trigger colliders report enter, stay and exit, and which placed shapes count as
 * overlapping. The event tests attach TriggerLog components, which append text entries to Trace
 * lists; a test then compares the joined list with an exact sequence, so order and repeats matter
 * as much as content. Time is driven by hand through Runtime's step and run, which makes the frame
 * number in an entry predictable. The shape test uses no handlers: it builds a pair in a new
 * runtime, runs one step and reads overlapCount(). The placing helper finds its scene through the
 * free function scenes(), so a Runtime must be alive first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "tests/engine/Trace.h"

using namespace engine;

namespace {

// Serves as both the fixed step and the usual frame length, so one frame runs one fixed step.
// Multiples and fractions of it give frames with several steps or none.
constexpr float kStep = 0.02f;

using enginetest::Trace;

// Writes "<fixed step>:<event>:<other object>" for each trigger event it gets.
class TriggerLog : public Component, public TriggerHandler {
public:
    TriggerLog(Trace& t, std::string side) : trace(t), side_(std::move(side)) {}
    Trace& trace;
    std::function<void(Collider&)> onStay;

    void onTriggerEnter(Collider& other) override { add("enter", other); }
    void onTriggerStay(Collider& other) override {
        // Logged before the hook runs, so an exit that the hook causes lands after this stay in
        // the trace.
        add("stay", other);
        if (onStay) onStay(other);
    }
    void onTriggerExit(Collider& other) override { add("exit", other); }

private:
    void add(const char* what, Collider& other) {
        // The number is the frame count, so fixed steps that share a frame share a number: three
        // steps in frame 0 log "0:stay" three times.
        trace.lines.push_back(side_ + std::to_string(time().frameCount) + ":" + what + ":" + other.name());
    }
    std::string side_;
};

// Moves its object along x by a fixed amount on every fixed step.
class Mover : public Component {
public:
    float perStep = 0.5f;

protected:
    void onFixedUpdate() override { transform().translate({perStep, 0, 0}); }
};

GameObject* place(const char* name, const Vec3& at, const Quat& rot = Quat(1, 0, 0, 0)) {
    GameObject* go = scenes().activeScene().createObject(name);
    go->transform().setPosition(at);
    go->transform().setRotation(rot);
    return go;
}

BoxCollider* addTriggerBox(GameObject* go, const Vec3& size) {
    auto* box = go->addComponent<BoxCollider>(Vec3(0.0f), size);
    box->setIsTrigger(true);
    return box;
}

// A trigger box of side 2 at the origin and a ball of radius 0.5 to its left, which overlap while
// |x| <= 1 + 0.5. The ball is no trigger itself, yet its object gets events too: one trigger in a
// pair is enough.
class TriggerScene : public testing::Test {
protected:
    void SetUp() override {
        rt.time().fixedDeltaTime = kStep;  // one fixed step a frame
        GameObject* zone = place("zone", {0, 0, 0});
        zoneBox = addTriggerBox(zone, Vec3(2.0f));
        zoneLog = zone->addComponent<TriggerLog>(zoneTrace, "");
        // Starting at a quarter keeps half-unit moves off the exact limit: the ball goes from
        // -1.75 to -1.25 and never sits at -1.5, so no result depends on how bare touching is
        // judged.
        GameObject* b = place("ball", {-3.25f, 0, 0});
        ball = b->addComponent<SphereCollider>(Vec3(0.0f), 0.5f);
        ballLog = b->addComponent<TriggerLog>(ballTrace, "");
        mover = b->addComponent<Mover>();
    }
    void steps(int n) { rt.run(n, kStep); }

    Runtime rt;
    Trace zoneTrace, ballTrace;
    BoxCollider* zoneBox = nullptr;
    SphereCollider* ball = nullptr;
    TriggerLog* zoneLog = nullptr;
    TriggerLog* ballLog = nullptr;
    Mover* mover = nullptr;
};

}  // namespace

TEST_F(TriggerScene, AColliderMovedThroughGetsEnterOnceStayEveryStepAndExitOnce) {
    // At step k the ball is at x = -3.25 + 0.5 k: inside (|x| <= 1.5) for steps 4 to 9.
    steps(14);
    // Entry k goes with k finished moves: 3 give -1.75, still outside, 4 give -1.25, inside, and
    // 10 give 1.75, outside again. The first stay comes in the same step as the enter.
    EXPECT_EQ(
        zoneTrace.joined(),
        "4:enter:ball 4:stay:ball 5:stay:ball 6:stay:ball 7:stay:ball 8:stay:ball 9:stay:ball 10:exit:ball");
    EXPECT_EQ(
        ballTrace.joined(),
        "4:enter:zone 4:stay:zone 5:stay:zone 6:stay:zone 7:stay:zone 8:stay:zone 9:stay:zone 10:exit:zone");
    EXPECT_EQ(physics().overlapCount(), 0u);
}

TEST_F(TriggerScene, EveryFixedStepOfAFrameCountsAndAFrameWithoutOneCountsNone) {
    mover->perStep = 0;
    ball->transform().setPosition({0, 0, 0});
    // 3.5 steps of time run three fixed steps and carry half a step over. All three log frame 0,
    // with a single enter.
    rt.step(kStep * 3.5f);  // three fixed steps
    EXPECT_EQ(zoneTrace.joined(), "0:enter:ball 0:stay:ball 0:stay:ball 0:stay:ball");
    zoneTrace.lines.clear();
    rt.step(kStep * 0.25f);  // the half step left over and this quarter: none
    EXPECT_EQ(zoneTrace.joined(), "");
    // The carried time is now 0.5 + 0.25 + 0.25 = 1 step, so one fixed step runs, in the third
    // frame, number 2.
    rt.step(kStep * 0.25f);
    EXPECT_EQ(zoneTrace.joined(), "2:stay:ball");
}

// Frame numbers run on through the whole test: two frames (0 and 1) pass first, so an event raised
// between frames after them carries number 2.
TEST_F(TriggerScene, DisablingEitherSideEndsTheOverlapAtOnceAndOnlyOnce) {
    mover->perStep = 0;
    ball->transform().setPosition({0, 0, 0});
    steps(2);
    zoneTrace.lines.clear();
    ballTrace.lines.clear();

    ball->setEnabled(false);  // outside any step: the exit goes out in this call
    EXPECT_EQ(zoneTrace.joined(), "2:exit:ball");
    EXPECT_EQ(ballTrace.joined(), "2:exit:zone");  // its handler hears it although its collider is off
    // Two more steps with the collider off must add nothing: the pair is already gone and is not
    // ended a second time.
    steps(2);
    EXPECT_EQ(zoneTrace.joined(), "2:exit:ball");

    ball->setEnabled(true);
    // Switching the collider back on makes a new pair, so an enter comes before the stay. It shows
    // up at the next fixed step, not inside setEnabled().
    steps(1);
    EXPECT_EQ(zoneTrace.joined(), "2:exit:ball 4:enter:ball 4:stay:ball");

    zoneTrace.lines.clear();
    ballTrace.lines.clear();
    zoneBox->gameObject().setActive(false);
    EXPECT_EQ(ballTrace.joined(), "5:exit:zone");
    EXPECT_EQ(zoneTrace.joined(), "5:exit:ball");
    zoneBox->gameObject().setActive(true);
    steps(1);

    // Destroyed: the exit goes out at the end of the frame, while both objects still exist.
    ballTrace.lines.clear();
    // Destruction is deferred, unlike switching off: frame 6 still runs its fixed step and logs a
    // stay before the exit.
    destroy(zoneBox->gameObject());
    steps(1);
    EXPECT_EQ(ballTrace.joined(), "6:stay:zone 6:exit:zone");
    steps(1);
    EXPECT_EQ(ballTrace.joined(), "6:stay:zone 6:exit:zone");
    EXPECT_EQ(physics().overlapCount(), 0u);
}

// Changes a pair while its events are being sent out. The exit must reach both sides inside the
// same step, and the two later steps must stay silent.
TEST_F(TriggerScene, AHandlerThatSwitchesTheOtherOffEndsThePairOnce) {
    mover->perStep = 0;
    ball->transform().setPosition({0, 0, 0});
    zoneLog->onStay = [](Collider& other) { other.setEnabled(false); };
    steps(3);
    // The zone's handler runs first; the ball's side hears the exit, never the stay.
    EXPECT_EQ(zoneTrace.joined(), "0:enter:ball 0:stay:ball 0:exit:ball");
    EXPECT_EQ(ballTrace.joined(), "0:enter:zone 0:exit:zone");
}

TEST(TriggerOverlap, ShapesOverlapAsTheyArePlaced) {
    const float r2 = std::sqrt(2.0f);
    struct Case {
        const char* what;
        // Kept as a function because the objects can be made only once the loop below has a
        // Runtime running for the case.
        std::function<void()> build;  // builds "a" (the trigger) and "b"
        size_t pairs;
    };
    auto box = [](const char* name, const Vec3& at, const Quat& rot, const Vec3& size, bool trigger) {
        auto* b = place(name, at, rot)->addComponent<BoxCollider>(Vec3(0.0f), size);
        b->setIsTrigger(trigger);
        return b;
    };
    auto sphere = [](const char* name, const Vec3& at, float radius, bool trigger) {
        auto* s = place(name, at)->addComponent<SphereCollider>(Vec3(0.0f), radius);
        s->setIsTrigger(trigger);
        return s;
    };
    const Quat id(1, 0, 0, 0);
    const Case cases[] = {
        {"boxes apart",
         [&] {
             box("a", {0, 0, 0}, id, Vec3(2), true), box("b", {2.1f, 0, 0}, id, Vec3(2), false);
         },
         0},
        {"boxes overlapping",
         [&] {
             box("a", {0, 0, 0}, id, Vec3(2), true), box("b", {1.9f, 0, 0}, id, Vec3(2), false);
         },
         1},
        {"turned corner reaches in",
         [&] {
             // A half side of 1 turned by 45 degrees reaches sqrt(2), about 1.414, along x. The
             // limit is 1 + 1.414 = 2.414, so 2.3 overlaps and the 2.5 of the next case does not.
             box("a", {0, 0, 0}, id, Vec3(2), true), box("b", {2.3f, 0, 0}, euler(0, 0, 45), Vec3(2), false);
         },
         1},
        {"turned corner falls short",
         [&] {
             box("a", {0, 0, 0}, id, Vec3(2), true), box("b", {2.5f, 0, 0}, euler(0, 0, 45), Vec3(2), false);
         },
         0},
        // Crossed edges: only the axis across both edges separates these.
        {"crossed edges apart",
         [&] {
             // The nearest edges run along z and y, and the axis across both is x, where the
             // reaches add up to 2.828, less than 2.9. On a's face normal the boxes still overlap
             // (2.05 between centres against 2.71), so a test of face normals alone would report a
             // pair.
             box("a", {0, 0, 0}, euler(0, 0, 45), Vec3(2), true),
                 box("b", {2.9f, 0, 0}, euler(0, 45, 0), Vec3(2), false);
         },
         0},
        {"crossed edges touching",
         [&] {
             box("a", {0, 0, 0}, euler(0, 0, 45), Vec3(2), true),
                 box("b", {2.75f, 0, 0}, euler(0, 45, 0), Vec3(2), false);
         },
         1},
        {"sphere off a box's corner",
         [&] {
             // The corner edge at (1, 1) is sqrt(0.5), about 0.707, from the centre: radius 0.6
             // misses it and 0.75 in the next case reaches it. Comparing bounding boxes would
             // wrongly pair both.
             box("a", {0, 0, 0}, id, Vec3(2), true), sphere("b", {1.5f, 1.5f, 0}, 0.6f, false);
         },
         0},
        {"sphere into a box's corner",
         [&] {
             box("a", {0, 0, 0}, id, Vec3(2), true), sphere("b", {1.5f, 1.5f, 0}, 0.75f, false);
         },
         1},
        {"sphere by a turned box's face",
         [&] {
             // The turned box reaches sqrt(2) along x, which leaves a gap of 0.4 to the centre,
             // under the radius of 0.5. Unturned, it would end at 1 and the gap of about 0.81
             // would be too wide.
             sphere("a", {r2 + 0.4f, 0, 0}, 0.5f, true), box("b", {0, 0, 0}, euler(0, 0, 45), Vec3(2), false);
         },
         1},
        {"spheres apart",
         [&] {
             sphere("a", {0, 0, 0}, 1, true), sphere("b", {2.1f, 0, 0}, 1, false);
         },
         0},
        {"spheres overlapping",
         [&] {
             sphere("a", {0, 0, 0}, 1, true), sphere("b", {1.9f, 0, 0}, 1, false);
         },
         1},
        {"two triggers make one pair",
         [&] {
             sphere("a", {0, 0, 0}, 1, true), sphere("b", {1, 0, 0}, 1, true);
         },
         1},
        {"two solids make none",
         [&] {
             sphere("a", {0, 0, 0}, 1, false), sphere("b", {1, 0, 0}, 1, false);
         },
         0},
        {"same object makes none",
         [&] {
             GameObject* go = place("a", {0, 0, 0});
             go->addComponent<SphereCollider>()->setIsTrigger(true);
             go->addComponent<BoxCollider>();
         },
         0},
        {"mesh by its turned bounds",
         [&] {
             // A 2 × 2 quad in local xy, turned to stand in the world yz plane: bounds thin in x.
             place("a", {0, 0, 0}, euler(0, 90, 0))
                 ->addComponent<MeshCollider>(std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}},
                                              std::vector<uint32_t>{0, 1, 2})
                 ->setIsTrigger(true);
             sphere("b", {0.1f, 0.9f, 0.9f}, 0.2f, false);  // off the triangle, inside its bounds
         },
         1},
        {"mesh bounds missed",
         [&] {
             place("a", {0, 0, 0}, euler(0, 90, 0))
                 ->addComponent<MeshCollider>(std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}},
                                              std::vector<uint32_t>{0, 1, 2})
                 ->setIsTrigger(true);
             // Tells turned bounds from unturned ones: the local bounds span -1 to 1 in x and
             // would hold this sphere, while the turned ones are flat at x = 0, farther away than
             // 0.2.
             sphere("b", {0.5f, 0, 0}, 0.2f, false);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new runtime for each case, so objects and pairs of the case before cannot add to the
        // count.
        Runtime rt;
        rt.time().fixedDeltaTime = kStep;
        c.build();
        rt.step(kStep);
        EXPECT_EQ(physics().overlapCount(), c.pairs);
    }
}

TEST(TriggerScenes, ASceneGoingAwayDropsItsOverlapsWithoutEvents) {
    Trace trace;  // outlives the runtime, whose shutdown would write into it
    Runtime rt;
    rt.time().fixedDeltaTime = kStep;
    // The builder runs again on each load, so the reload below gets a new zone and ball that write
    // to the same trace.
    rt.scenes().registerScene(0, "Level", [&](Scene& s) {
        GameObject* zone = s.createObject("zone");
        addTriggerBox(zone, Vec3(2.0f));
        zone->addComponent<TriggerLog>(trace, "");
        s.createObject("ball")->addComponent<SphereCollider>();
    });
    rt.scenes().loadSceneNow(0);
    rt.step(kStep);
    ASSERT_EQ(trace.joined(), "0:enter:ball 0:stay:ball");

    rt.scenes().loadSceneNow(0);  // the handlers of a scene being torn down do not run
    EXPECT_EQ(trace.joined(), "0:enter:ball 0:stay:ball");
    rt.step(kStep);
    EXPECT_EQ(trace.joined(), "0:enter:ball 0:stay:ball 1:enter:ball 1:stay:ball");
    // One pair, not two: the old scene's pair was dropped although no exit was sent for it.
    EXPECT_EQ(physics().overlapCount(), 1u);
}
