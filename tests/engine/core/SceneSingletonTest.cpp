/*
 * Checks how a static slot picks the current instance of a component type: the last to claim it
 * holds it while alive, and otherwise a search of the scenes supplies one. A table of scenarios
 * runs first, each on its own Runtime, followed by tests of asking early and of what claim
 * returns. The slot outlives the runtimes, so anything one scenario left in it would reach the
 * next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"

using namespace engine;

namespace {

// Registers itself the way the game's scene singletons do: when created and when enabled.
class Single : public Component {
public:
    static Single* instance() { return instanceR.get(); }
    static inline SceneSingleton<Single> instanceR;

protected:
    void onCreate() override { instanceR.claim(*this); }
    void onEnable() override { instanceR.claim(*this); }
};

// Asks for the instance in a creation step that runs before any Single's own.
class EarlyAsker : public Component {
public:
    std::string saw = "(not asked)";
    int executionOrder() const override { return -100; }

protected:
    void onCreate() override {
        Single* s = Single::instance();
        saw = s ? s->gameObject().name : "";
    }
};

// Null becomes the empty string, which a scenario expects when there is no instance; objects
// holding a Single are all named here, so the two can't be confused.
std::string nameOf(const Single* s) {
    return s ? s->gameObject().name : "";
}

struct Case {
    const char* what;
    std::function<void(Runtime&)> play;
    const char* expected;  // the instance's object name; "" for none
};

// Activity is set before the component is added, so a Single on an inactive object gets no enable
// step and claims through onCreate alone.
Single* add(Scene& s, const std::string& name, bool active = true) {
    GameObject* o = s.createObject(name);
    o->setActive(active);
    return o->addComponent<Single>();
}

void load(Runtime& rt, const std::vector<std::string>& names) {
    rt.scenes().loadSceneNow("Scene", [&](Scene& s) {
        for (const std::string& n : names) add(s, n);
    });
    rt.step(0.01f);
}

Single* find(Runtime& rt, const std::string& name) {
    GameObject* o = rt.scenes().findObject(name);
    return o ? o->getComponent<Single>() : nullptr;
}

}  // namespace

TEST(SceneSingleton, TheOneRegisteredLastWinsWhileItLivesElseTheFirstInTheScenes) {
    const std::vector<Case> cases = {
        {"none in the scene", [](Runtime& rt) { load(rt, {}); }, ""},
        {"one", [](Runtime& rt) { load(rt, {"a"}); }, "a"},
        {"two: the one created and enabled last",
         [](Runtime& rt) {
             load(rt, {"a", "b"});
         },
         "b"},
        {"one added later takes over",
         [](Runtime& rt) {
             load(rt, {"a"});
             // No step follows, so the new one has to claim the slot while it is being added to
             // the running scene.
             add(rt.scenes().activeScene(), "late");
         },
         "late"},
        {"the registered one destroyed: the first left in the scene",
         [](Runtime& rt) {
             load(rt, {"a", "b", "c"});
             // c claimed last. Once the step has destroyed it the search goes by scene order,
             // giving a and not b, which claimed just before c.
             destroy(find(rt, "c")->gameObject());
             rt.step(0.01f);
         },
         "a"},
        {"the registered one destroyed: none left",
         [](Runtime& rt) {
             load(rt, {"a"});
             // This destroys the component alone; the object a stays in the scene without a
             // Single.
             destroy(*find(rt, "a"));
             rt.step(0.01f);
         },
         ""},
        {"still the instance until its destruction at the end of the frame",
         [](Runtime& rt) {
             load(rt, {"a", "b"});
             // Without a step the destruction is still queued, and the slot keeps answering with b
             // until it is carried out.
             destroy(find(rt, "b")->gameObject());
         },
         "b"},
        {"the registered one disabled stays",
         [](Runtime& rt) {
             load(rt, {"a", "b"});
             find(rt, "b")->setEnabled(false);
         },
         "b"},
        {"an earlier one enabled again takes over",
         [](Runtime& rt) {
             load(rt, {"a", "b"});
             find(rt, "a")->setEnabled(false);
             // Enabling runs onEnable again, and that claim takes the slot from b.
             find(rt, "a")->setEnabled(true);
         },
         "a"},
        {"one on an inactive object registers at creation",
         [](Runtime& rt) { rt.scenes().loadSceneNow("Scene", [](Scene& s) { add(s, "hidden", false); }); },
         "hidden"},
        {"cleared: the first on an active object, not an inactive one",
         [](Runtime& rt) {
             rt.scenes().loadSceneNow("Scene", [](Scene& s) {
                 // The inactive object comes first, so plain scene order would pick it, and b
                 // claims last; a can come only from a search that skips inactive objects.
                 add(s, "hidden", false);
                 add(s, "a");
                 add(s, "b");
             });
             Single::instanceR.set(nullptr);
         },
         "a"},
        {"scene change: the new scene's",
         [](Runtime& rt) {
             load(rt, {"a"});
             load(rt, {"b"});
         },
         "b"},
        {"scene change to a scene without one",
         [](Runtime& rt) {
             load(rt, {"a"});
             load(rt, {});
         },
         ""},
        {"a survivor of the load is found in the persistent scene",
         [](Runtime& rt) {
             load(rt, {"kept"});
             rt.scenes().dontDestroyOnLoad(find(rt, "kept")->gameObject());
             load(rt, {});
             // Emptying the slot forces a search, and as the active scene has no Single it must
             // reach the persistent one.
             Single::instanceR.set(nullptr);
         },
         "kept"},
        {"a survivor gives way to the copy the next scene brings",
         [](Runtime& rt) {
             load(rt, {"kept"});
             rt.scenes().dontDestroyOnLoad(find(rt, "kept")->gameObject());
             load(rt, {"copy"});
         },
         "copy"},
    };
    for (const Case& c : cases) {
        Runtime rt;
        c.play(rt);
        EXPECT_EQ(nameOf(Single::instance()), c.expected) << c.what;
        // Asked after instance(), so an instance found by searching must have been stored in the
        // slot by then.
        EXPECT_EQ(nameOf(Single::instanceR.registered()), c.expected)
            << c.what << ": kept as the registered one";
    }
    EXPECT_EQ(Single::instance(), nullptr) << "nothing outlives its runtime";
}

TEST(SceneSingleton, AskedBeforeAnyRegisteredItIsTheOneInTheScene) {
    Runtime rt;
    EarlyAsker* asker = nullptr;
    rt.scenes().loadSceneNow("Scene", [&](Scene& s) {
        add(s, "a");
        asker = s.createObject("asker")->addComponent<EarlyAsker>();
    });
    // The asker's order of -100 puts its creation before a's claim, although its object was made
    // later, so this name comes from searching the scene.
    EXPECT_EQ(asker->saw, "a");
    EXPECT_EQ(Single::instanceR.registered(), Single::instance());
}

TEST(SceneSingleton, ClaimHandsBackTheEarlierOneStillAlive) {
    Runtime rt;
    Single* a = nullptr;
    Single* b = nullptr;
    rt.scenes().loadSceneNow("Scene", [&](Scene& s) {
        a = add(s, "a");
        b = add(s, "b");
    });
    // A separate slot, untouched by the claims a and b made on instanceR in their own hooks.
    SceneSingleton<Single> slot;
    EXPECT_EQ(slot.claim(*a), nullptr) << "none before";
    EXPECT_EQ(slot.claim(*a), nullptr) << "itself again";
    EXPECT_EQ(slot.claim(*b), a);
    destroy(b->gameObject());
    // The step carries out the queued destruction; after it claim must return null, not a pointer
    // to the dead b.
    rt.step(0.01f);
    EXPECT_EQ(slot.claim(*a), nullptr) << "the earlier one is gone";
}
