/*
 * Runs scene loads, lookups and prefab instantiation on a live Runtime and checks them through
 * traces, counters and the log, with a short test of random ranges in between. Scenes and
 * templates are built by callbacks; the lifecycle steps of what they build come afterwards, and a
 * load asked for during a frame waits for its end. Counter and Part keep static state shared by
 * all their instances, so a test that relies on it sets it first.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using enginetest::Recorder;
using enginetest::Trace;

namespace {

class Reloader : public Component {
public:
    int index = 0;
    bool request = false;

protected:
    void onUpdate() override {
        if (request) {
            // Cleared first, so one request leads to one load; the rebuilt scene's Reloader starts
            // with false and doesn't load again.
            request = false;
            scenes().loadScene(index);
        }
    }
};

}  // namespace

TEST(Scenes, LoadByBuildIndexReplacesTheSceneAtTheEndOfTheFrame) {
    Trace t;  // outlives the runtime, whose shutdown still records
    Runtime rt;
    int builds = 0;
    rt.scenes().registerScene(0, "Level", [&](Scene& s) {
        ++builds;
        // The build count goes into the tag, so the trace tells the first scene's recorder,
        // level1, from its replacement, level2.
        s.createObject("level")->addComponent<Recorder>(t, "level" + std::to_string(builds));
        s.createObject("reloader")->addComponent<Reloader>();
    });
    ASSERT_TRUE(rt.scenes().loadSceneNow(0));
    rt.step(0.01f);
    // Held as a Ref because it is tested after its target has been destroyed, when a raw pointer
    // would dangle.
    Ref<Recorder> first = rt.scenes().findObjectOfType<Recorder>();
    rt.scenes().findObjectOfType<Reloader>()->request = true;
    t.lines.clear();
    rt.step(0.01f);
    // The old scene is torn down before the new one is created. There is no level2.start, because
    // the load happens after the frame's own steps.
    EXPECT_EQ(t.joined(), "level1.disable level1.destroy level2.create level2.enable");
    EXPECT_FALSE(first);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex(), 0);
    EXPECT_EQ(builds, 2);
}

TEST(Scenes, ObjectsMarkedToSurviveLoadsKeepTheirComponents) {
    Trace t;  // outlives the runtime, whose shutdown still records
    Runtime rt;
    rt.scenes().registerScene(3, "A", [&](Scene& s) {
        GameObject* keep = s.createObject("keep");
        keep->addComponent<Recorder>(t, "keep");
        s.createObject("child", keep);
        s.createObject("drop")->addComponent<Recorder>(t, "drop");
    });
    rt.scenes().loadSceneNow(3);
    rt.scenes().dontDestroyOnLoad(*rt.scenes().findObject("keep"));
    t.lines.clear();
    rt.scenes().loadSceneNow(3);
    // The surviving one stays; the new scene brings a second "keep" of its own.
    EXPECT_EQ(t.joined(), "drop.disable drop.destroy keep.create drop.create keep.enable drop.enable");
    // These are keep and its child: marking an object to survive takes its children along.
    EXPECT_EQ(rt.scenes().persistentScene().objects().size(), 2u);
    // Three recorders: the surviving keep, and the keep and drop built by the second load.
    EXPECT_EQ(rt.scenes().findObjectsOfType<Recorder>().size(), 3u);
}

TEST(Scenes, UnknownBuildIndexIsReportedAndChangesNothing) {
    Runtime rt;
    rt.scenes().loadSceneNow("only", [](Scene& s) { s.createObject("x"); });
    EXPECT_FALSE(rt.scenes().loadSceneNow(42));
    // The queued form is tried too; the step reaches the point where a known index would have been
    // loaded.
    rt.scenes().loadScene(42);
    rt.step(0.01f);
    EXPECT_EQ(rt.scenes().activeScene().name(), "only");
    EXPECT_NE(rt.log().lines().back().text.find("42"), std::string::npos);
}

TEST(Random, RangesHonourTheirEnds) {
    Random r(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The whole-number range leaves out its upper end, so this gives 0, 1 or 2, while the
        // float range below may return either end.
        const int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        const float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty range gives back its lower end.
    EXPECT_EQ(r.range(5, 5), 5);
    Random a(11), b(11);
    EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

namespace {

// Loads another scene straight away from its every-frame step, as a careless component would.
class EagerLoader : public Component {
protected:
    void onUpdate() override { scenes().loadSceneNow(1); }
};

// Counts its every-frame steps; several of them after the loader in the update list.
class Counter : public Component {
public:
    static inline int updates = 0;

protected:
    void onUpdate() override { ++updates; }
};

}  // namespace

TEST(Scenes, LoadSceneNowInsideAFrameWaitsForTheEndOfTheFrame) {
    Runtime rt;
    rt.scenes().registerScene(0, "first", [](Scene& s) {
        s.createObject("loader")->addComponent<EagerLoader>();
        for (int i = 0; i < 5; ++i) s.createObject("counter")->addComponent<Counter>();
    });
    rt.scenes().registerScene(1, "second",
                              [](Scene& s) { s.createObject("counter")->addComponent<Counter>(); });
    rt.scenes().loadSceneNow(0);
    // The count is static and may hold steps from elsewhere, so it starts again from zero just
    // before the frame under test.
    Counter::updates = 0;
    rt.step(0.1f);
    // The whole first scene ran its frame; the second one came in at the end of it.
    EXPECT_EQ(Counter::updates, 5);
    EXPECT_EQ(rt.scenes().activeScene().name(), "second");
    EXPECT_TRUE(rt.log().contains(
        "scenes: loadSceneNow(1) was called inside a frame; the scene loads at the end of the frame"));
    rt.step(0.1f);
    // 5 + 1: the second scene has one counter and no loader, so this frame adds one step and asks
    // for no further load.
    EXPECT_EQ(Counter::updates, 6);
}

TEST(Scenes, AComponentQueuedForDestroyIsFoundByNoLookup) {
    Runtime rt;
    GameObject* go = nullptr;
    rt.scenes().loadSceneNow("s", [&](Scene& s) {
        go = s.createObject("parent");
        go->addComponent<Counter>();
        go->addComponent<Counter>();
    });
    Counter* first = go->getComponent<Counter>();
    // No step follows, so the component is only queued; the lookups below must already pass over
    // it and agree on the second Counter.
    destroy(*first);
    EXPECT_NE(go->getComponent<Counter>(), first);
    EXPECT_EQ(go->getComponents<Counter>().size(), 1u);
    EXPECT_EQ(go->getComponentsInChildren<Counter>().size(), 1u);
    EXPECT_EQ(go->getComponentInChildren<Counter>(), go->getComponents<Counter>().front());
}

namespace {

// Notes its creation and enable steps, and what it could see of its tree when it was created.
class Part : public Component {
public:
    // Must be set before a Part is created, since both hooks write through it without a check.
    static inline Trace* trace = nullptr;
    int order = 0;
    int executionOrder() const override { return order; }

protected:
    // Adding the parent's name shows whether the hierarchy was already joined when creation ran.
    void onCreate() override {
        trace->add("create " + gameObject().name +
                   (transform().parent() ? " under " + transform().parent()->gameObject().name : ""));
    }
    void onEnable() override { trace->add("enable " + gameObject().name); }
};

}  // namespace

TEST(Scenes, ATemplateIsBuiltWholeThenCreatedAndEnabledInExecutionOrder) {
    Runtime rt;
    Trace t;
    Part::trace = &t;
    rt.scenes().registerPrefab("Prefabs/Stitch", [](Scene& s) {
        GameObject* root = s.createObject("stitch");
        GameObject* knot = s.createObject("knot", root);
        // The order is set after addComponent returns, so it counts only because creation waits
        // until the whole template has been built.
        knot->addComponent<Part>()->order = -1;  // runs first, though added last
        root->addComponent<Part>();
        return root;
    });
    GameObject* holder = nullptr;
    rt.scenes().loadSceneNow("s", [&](Scene& s) { holder = s.createObject("seam"); });
    rt.step(0.1f);

    const PrefabRef ref{"Prefabs/Stitch"};
    GameObject* a = ref.instantiate({1, 2, 3}, euler(0, 90, 0), holder);
    ASSERT_NE(a, nullptr);
    // Both parents are visible at creation, even the holder outside the template, so attaching
    // comes before the first create. Both creates precede both enables, and in each pair knot's
    // order of -1 beats stitch's 0.
    EXPECT_EQ(t.joined(), "create knot under stitch create stitch under seam enable knot enable stitch");
    EXPECT_EQ(a->transform().parent(), &holder->transform());
    EXPECT_NEAR(a->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(a->transform().position().z, 3.0f, 1e-5f);
    EXPECT_LT(angle(a->transform().rotation(), euler(0, 90, 0)), 0.01f);

    // Copies are independent; an unknown name is a clear error, not a crash.
    GameObject* b = ref.instantiate({0, 0, 0}, quat::identity);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_EQ(PrefabRef{"Prefabs/Nothing"}.instantiate({0, 0, 0}, quat::identity), nullptr);
    EXPECT_TRUE(rt.log().contains("scenes: no template is registered as \"Prefabs/Nothing\""));
    EXPECT_EQ(PrefabRef{}.instantiate({0, 0, 0}, quat::identity), nullptr);
    // The trace is local to this test, so the static pointer must not keep its address.
    Part::trace = nullptr;
}
