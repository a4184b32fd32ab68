#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;

namespace {

struct Listener {
    std::vector<std::string>* out;
    std::string tag;
    void on(int v) { out->push_back(tag + std::to_string(v)); }
};

}  // namespace

TEST(Event, RaisesInSubscriptionOrderAndRemovesOneMatchingSubscription) {
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    Event<int> e;
    e.add(&a, &Listener::on);
    e.add(&b, &Listener::on);
    e.add(&a, &Listener::on);
    e.raise(1);
    e.remove(&a, &Listener::on);  // only the first of a's two
    e.raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1", "b2", "a2"}));
    e.remove(&b, &Listener::on);
    e.remove(&a, &Listener::on);
    EXPECT_FALSE(e.hasListeners());
    e.raise(3);  // nothing to call
}

TEST(Event, ChangesDuringARaiseApplyToLaterRaisesOnly) {
    Event<> e;
    std::vector<std::string> out;
    engine::ListenerId second = 0, added = 0;
    e.add([&] {
        out.push_back("first");
        e.remove(second);  // still called in this raise
        added = e.add([&] { out.push_back("added"); });
    });
    second = e.add([&] { out.push_back("second"); });
    e.raise();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "second"}));
    out.clear();
    e.remove(added);
    e.raise();
    // The first handler adds another "added" each raise; the one from the first raise was removed.
    EXPECT_EQ(out, (std::vector<std::string>{"first"}));
}

TEST(Event, ListenerRemovingItselfMidRaiseIsSafe) {
    Event<int> e;
    int calls = 0;
    engine::ListenerId self = 0;
    self = e.add([&](int) {
        ++calls;
        e.remove(self);
    });
    e.raise(1);
    e.raise(2);
    EXPECT_EQ(calls, 1);
}

#include "engine/core/core.h"

namespace {

// Subscribes when enabled and never unsubscribes, as a careless component would.
struct Forgetful : engine::Component {
    static inline Event<int> OnPing;
    static inline int heard = 0;
    void ping(int) { ++heard; }
    void onEnable() override { OnPing.add(this, &Forgetful::ping); }
};

}  // namespace

TEST(Event, AComponentDestroyedWithoutUnsubscribingIsSkippedAndDropped) {
    Forgetful::OnPing.clear();
    Forgetful::heard = 0;
    {
        engine::Runtime rt;
        rt.scenes().loadSceneNow("a", [](engine::Scene& s) {
            s.createObject("one")->addComponent<Forgetful>();
            s.createObject("two")->addComponent<Forgetful>();
        });
        Forgetful::OnPing.raise(1);
        EXPECT_EQ(Forgetful::heard, 2);
        // A reload destroys both; the static event outlives them.
        rt.scenes().loadSceneNow(
            "b", [](engine::Scene& s) { s.createObject("three")->addComponent<Forgetful>(); });
        EXPECT_EQ(Forgetful::OnPing.listenerCount(), 1u);
        Forgetful::OnPing.raise(2);
        EXPECT_EQ(Forgetful::heard, 3);
    }
    // The runtime is gone with every object: nothing is called, nothing is left.
    Forgetful::OnPing.raise(3);
    EXPECT_EQ(Forgetful::heard, 3);
    EXPECT_FALSE(Forgetful::OnPing.hasListeners());
    Forgetful::OnPing.clear();
}
