/*
 * Drives a real Runtime by hand and compares the lifecycle calls it makes with exact trace
 * strings. A test builds its objects in the loadSceneNow callback, moves time on with step, and
 * clears the trace between phases so that an expectation covers one phase. Recorder writes the
 * lifecycle lines, FrameProbe the steps within a frame, and Destroyer queues a deletion from
 * inside an update.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/core/Recorder.h"

using namespace engine;
using enginetest::Recorder;
using enginetest::Trace;

namespace {

// Records the frame steps of the engine's contract around one component.
class FrameProbe : public Component {
public:
    explicit FrameProbe(Trace& t) : trace(t) {}
    Trace& trace;

protected:
    // Both tasks run up to their first wait inside startTask, so this step writes nothing. It runs
    // once per component, which is why the tasks do not come back after a disable and enable.
    void onStart() override {
        startTask(nextFrameLoop());
        startTask(endOfFrameLoop());
    }
    void onFixedUpdate() override { trace.add("fixed"); }
    void onUpdate() override { trace.add("update"); }
    void onLateUpdate() override { trace.add("late"); }

private:
    Task nextFrameLoop() {
        for (;;) {
            co_await nextFrame();
            trace.add("task-next");
        }
    }
    Task endOfFrameLoop() {
        for (;;) {
            co_await endOfFrame();
            trace.add("task-end");
        }
    }
};

class Destroyer : public Component {
public:
    GameObject* victim = nullptr;
    Ref<GameObject> seenDuringFrame;

protected:
    void onUpdate() override {
        if (victim) {
            engine::destroy(*victim);
            // Taken after the destroy call, which works because the object stays in memory until
            // the frame ends. Clearing the raw pointer next keeps the following frame from using
            // it once it dangles.
            seenDuringFrame = victim;
            victim = nullptr;
        }
    }
};

}  // namespace

// Creation covers the whole scene before the first enable. Order -10 puts b ahead of a, while a
// and off share order 0 and keep the order they were added. The inactive object is created but
// neither enabled nor started.
TEST(Lifecycle, LoadRunsCreationThenEnableThenStartInExecutionOrder) {
    Trace t;  // outlives the runtime, whose shutdown still records
    Runtime rt;
    rt.scenes().loadSceneNow("test", [&](Scene& s) {
        s.createObject("a")->addComponent<Recorder>(t, "a", 0);
        s.createObject("b")->addComponent<Recorder>(t, "b", -10);  // runs first
        GameObject* off = s.createObject("off");
        off->addComponent<Recorder>(t, "off", 0);
        off->setActive(false);
    });
    EXPECT_EQ(t.joined(), "b.create a.create off.create b.enable a.enable");
    t.lines.clear();
    rt.step(0.01f);
    EXPECT_EQ(t.joined(), "b.start a.start");
}

TEST(Lifecycle, FrameStepsFollowTheContractOrder) {
    Trace t;  // outlives the runtime, whose shutdown still records
    Runtime rt;
    rt.time().fixedDeltaTime = 0.02f;
    rt.scenes().loadSceneNow("test", [&](Scene& s) { s.createObject("p")->addComponent<FrameProbe>(t); });
    rt.step(0.02f);  // first frame: start (tasks begin), one fixed step
    t.lines.clear();
    // 0.04 s holds two steps of 0.02 s, and they come before the update. Next-frame waits resume
    // between update and late update, end-of-frame waits after late update.
    rt.step(0.04f);  // two fixed steps
    EXPECT_EQ(t.joined(), "fixed fixed update task-next late task-end");
    t.lines.clear();
    rt.step(0.01f);  // no fixed step this frame (accumulator below the step)
    EXPECT_EQ(t.joined(), "update task-next late task-end");
}

TEST(Lifecycle, AddedAtRunTimeCreatesAndEnablesAtOnceAndStartsNextFrame) {
    Trace t;  // outlives the runtime, whose shutdown still records
    Runtime rt;
    GameObject* holder = nullptr;
    rt.scenes().loadSceneNow("test", [&](Scene& s) { holder = s.createObject("h"); });
    rt.step(0.01f);
    auto* r = holder->addComponent<Recorder>(t, "late");
    // Set after addComponent, which has by then run create and enable. With frame lines on, the
    // last check shows that start comes before any fixed, update or late line.
    r->recordFrames = true;
    EXPECT_EQ(t.joined(), "late.create late.enable");
    t.lines.clear();
    rt.step(0.01f);
    EXPECT_EQ(t.lines.front(), "late.start");
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndStopsTheirTasks) {
    Trace t;  // outlives the runtime, whose shutdown still records
    Runtime rt;
    GameObject* parent = nullptr;
    FrameProbe* probe = nullptr;
    rt.scenes().loadSceneNow("test", [&](Scene& s) {
        parent = s.createObject("parent");
        GameObject* child = s.createObject("child", parent);
        child->addComponent<Recorder>(t, "child");
        probe = child->addComponent<FrameProbe>(t);
    });
    rt.step(0.01f);
    EXPECT_EQ(rt.tasks().count(), 2u);
    t.lines.clear();
    // Reaches the child within the call: its components are disabled and both probe tasks are gone
    // before the next step. FrameProbe writes no line for this.
    parent->setActive(false);
    EXPECT_EQ(t.joined(), "child.disable");
    EXPECT_EQ(rt.tasks().count(), 0u);
    EXPECT_FALSE(probe->isActiveAndEnabled());
    t.lines.clear();
    parent->setActive(true);
    EXPECT_EQ(t.joined(), "child.enable");  // started already: no second start
    t.lines.clear();
    rt.step(0.01f);
    EXPECT_NE(std::find(t.lines.begin(), t.lines.end(), "update"), t.lines.end());
    EXPECT_EQ(rt.tasks().count(), 0u);  // its tasks were started in onStart, which does not run again
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadEmpty) {
    Trace t;  // outlives the runtime, whose shutdown still records
    Runtime rt;
    GameObject* victim = nullptr;
    Destroyer* d = nullptr;
    rt.scenes().loadSceneNow("test", [&](Scene& s) {
        victim = s.createObject("victim");
        victim->addComponent<Recorder>(t, "v");
        s.createObject("child", victim)->addComponent<Recorder>(t, "c");
        d = s.createObject("d")->addComponent<Destroyer>();
    });
    Ref<Recorder> ref = victim->getComponent<Recorder>();
    rt.step(0.01f);
    d->victim = victim;
    t.lines.clear();
    rt.step(0.01f);
    EXPECT_FALSE(d->seenDuringFrame);  // gone after the frame
    EXPECT_FALSE(ref);
    // The child goes first, and each component is disabled before it is destroyed. The raw victim
    // pointer dangles by now, so the checks use Refs and names.
    EXPECT_EQ(t.joined(), "c.disable c.destroy v.disable v.destroy");
    EXPECT_EQ(rt.scenes().findObject("victim"), nullptr);
    EXPECT_EQ(rt.scenes().findObject("child"), nullptr);
}

TEST(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
    Trace t;  // outlives the runtime, whose shutdown still records
    Runtime rt;
    GameObject *off = nullptr, *obj = nullptr;
    rt.scenes().loadSceneNow("test", [&](Scene& s) {
        off = s.createObject("off");
        off->setActive(false);
        obj = s.createObject("obj");
        obj->addComponent<Recorder>(t, "o");
    });
    t.lines.clear();
    // The object's own active flag stays true; only the state worked out through its parents turns
    // false, and the disable runs inside this call.
    obj->transform().setParent(&off->transform());
    EXPECT_EQ(t.joined(), "o.disable");
    EXPECT_FALSE(obj->activeInHierarchy());
    EXPECT_TRUE(obj->activeSelf());
}
