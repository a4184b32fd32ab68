// How the shipped game's buttons answer a press: every button of every screen (menu, level, end
// screen, shop, settings, chests and gift, the stations' lists) squeezes in the frame it is pressed
// and comes back to its own scale, clicks once, and ticks only with vibration on; a switched-off
// button does none of it. The squeeze laid over another scale animation leaves that one's result.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ui.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/ui/ButtonFeel.h"
#include "game/ui/ScalePunch.h"
#include "game/ui/flexible/FlexibleUIButton.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

using engine::platform::AudioCall;
using engine::platform::HapticCall;

// Loads the level scene and lets it run for 30 frames before each test. Presses are mostly sent
// straight to a button's handlers, and their effects are read from the object's scale and from the
// calls recorded by the fake audio and haptics.
class ButtonFeelTest : public ContentFixture {
protected:
    ButtonFeelTest() : ContentFixture(5) {
        loadLevel();
        runner.run(30);
    }

    /// Every object that is a button, shown or not.
    std::vector<engine::GameObject*> buttons() {
        // Walks the objects of the scene itself, so those that are switched off are included.
        // Either kind of button component is enough, and an object with both is listed once.
        std::vector<engine::GameObject*> found;
        for (const auto& o : rt.scenes().activeScene().objects())
            if (o->getComponent<engine::ui::Button>() || o->getComponent<UITools::FlexibleUIButton>())
                found.push_back(o.get());
        return found;
    }
    // Returns the first object of that name, switched on or not, and null when there is none.
    engine::GameObject* anyNamed(const std::string& name) {
        for (const auto& o : rt.scenes().activeScene().objects())
            if (o->name == name) return o.get();
        return nullptr;
    }
    /// What the event system does with a press (or a release) landing on `o`.
    static void send(engine::GameObject& o, bool down) {
        // The event data is left at its defaults and no hit test takes place, so a button that is
        // covered by another screen gets the press as well. Every component that handles the event
        // is called, because one object may carry several handlers.
        const engine::ui::PointerEventData data{};
        for (const auto& c : o.components()) {
            if (down) {
                if (auto* h = dynamic_cast<engine::ui::PointerDownHandler*>(c.get())) h->onPointerDown(data);
            } else if (auto* h = dynamic_cast<engine::ui::PointerUpHandler*>(c.get())) {
                h->onPointerUp(data);
            }
        }
    }
    // One-shots of the click clip since the last `clearCalls()`; other sounds are left out, so
    // they cannot upset the count.
    int clicks() const {
        return static_cast<int>(std::count_if(
            fakes.audio->calls().begin(), fakes.audio->calls().end(),
            [](auto& c) { return c.kind == AudioCall::Kind::OneShot && c.clip == ButtonFeel::kClickClip; }));
    }
    // Counts transient haptics only, again since the last `clearCalls()`.
    int ticks() const {
        return static_cast<int>(std::count_if(fakes.haptics->calls().begin(), fakes.haptics->calls().end(),
                                              [](auto& c) { return c.kind == HapticCall::Kind::Transient; }));
    }
    void clearCalls() {
        fakes.audio->clearCalls();
        fakes.haptics->clearCalls();
    }
    // Sets whichever of the two button components the object has, and both when it has both.
    static void setInteractable(engine::GameObject& o, bool on) {
        if (auto* b = o.getComponent<engine::ui::Button>()) b->interactable = on;
        if (auto* f = o.getComponent<UITools::FlexibleUIButton>()) f->interactable = on;
    }
    /// Switches on `o` and everything above it; returns what was off, to switch back.
    static std::vector<engine::GameObject*> reveal(engine::GameObject& o) {
        // Collected from the object up to its root, then gone through backwards, so parents are
        // switched on before their children. With a panel and its button off but the list between
        // them on, the result is {panel, button}. Callers switch these off again in reverse, the
        // button first.
        std::vector<engine::GameObject*> chain;
        for (engine::Transform* t = &o.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
        std::vector<engine::GameObject*> off;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (!(*it)->activeSelf()) {
                // Goes by the object's own switch: one that is hidden only because a parent is off
                // must not be recorded, or restoring would switch it off for good.
                off.push_back(*it);
                (*it)->setActive(true);
            }
        return off;
    }

    engine::headless::HeadlessRunner runner{rt};
};

TEST_F(ButtonFeelTest, EveryButtonOfEveryScreenSqueezesInThePressFrameClicksOnceAndTicksOnlyWithVibration) {
    const std::vector<engine::GameObject*> all = buttons();
    std::set<std::string> names;
    for (engine::GameObject* o : all) names.insert(o->name);
    // One of each screen's, so that a screen left out of the scene's walk shows here.
    for (const char* expected :
         {"ButtonStart", "ButtonCustomize", "ButtonSettings", "ButtonDone", "ButtonReplay",
          "ButtonHoldToApply", "ButtonSkipPattern", "DecorationButton0", "PatternButton0", "PatternColor0",
          "ButtonCloseShop", "Tab0", "Page0Slot0", "ButtonCloseSettings", "ButtonPrivacy",
          "ButtonNextCustomer"})
        EXPECT_TRUE(names.count(expected)) << expected;

    // The whole set is gone through once with vibration on and once with it off, so each button
    // has to obey the setting in both directions.
    for (const bool vibration : {true, false}) {
        ResourcesManager::setup()->setVibration(vibration);
        for (engine::GameObject* o : all) {
            SCOPED_TRACE(o->name + (vibration ? " (vibration on)" : " (vibration off)"));
            const ButtonFeel* feel = o->getComponent<ButtonFeel>();
            // Checked for each object found, so a button added to the scene without this component
            // fails here by name.
            ASSERT_NE(feel, nullptr) << "a button without the press feel";
            const std::vector<engine::GameObject*> off = reveal(*o);
            // One frame passes between switching the button on and measuring, so that what happens
            // on activation affects neither the rest scale nor the counts.
            runner.run(1);
            // Measured and not taken to be 1, since a button may have a scale of its own to come
            // back to.
            const engine::Vec3 rest = o->transform().localScale();
            clearCalls();

            send(*o, true);
            // Exactly one frame: a squeeze that began a frame late would still show the rest scale
            // below.
            runner.run(1);
            EXPECT_LT(o->transform().localScale().x, rest.x) << "squeezed in the frame of the press";
            EXPECT_EQ(clicks(), 1);
            EXPECT_EQ(ticks(), vibration ? 1 : 0);

            send(*o, false);
            runner.run(30);
            EXPECT_FLOAT_EQ(o->transform().localScale().x, rest.x) << "back at its own scale";
            EXPECT_EQ(clicks(), 1) << "the release does not click again";
            // Puts the screens back as they were, so that the next button is not tested with this
            // one's panels still showing.
            for (auto it = off.rbegin(); it != off.rend(); ++it) (*it)->setActive(false);
        }
    }
}

TEST_F(ButtonFeelTest, ASwitchedOffButtonNeitherSqueezesNorClicksNorTicks) {
    ResourcesManager::setup()->setVibration(true);
    for (const char* name : {"ButtonStart", "ButtonSkipPattern", "ButtonCloseShop"}) {
        SCOPED_TRACE(name);
        engine::GameObject* o = anyNamed(name);
        ASSERT_NE(o, nullptr);
        const std::vector<engine::GameObject*> off = reveal(*o);
        // Switched off only after it is revealed, so the lack of an answer comes from
        // `interactable` and not from the button being hidden.
        setInteractable(*o, false);
        runner.run(1);
        const engine::Vec3 rest = o->transform().localScale();
        clearCalls();
        send(*o, true);
        runner.run(1);
        // Exact equality on all three axes, as nothing may have touched the scale.
        EXPECT_EQ(o->transform().localScale(), rest);
        EXPECT_EQ(clicks(), 0);
        EXPECT_EQ(ticks(), 0);
        // Ends the press while the button is still switched off, then restores the button and its
        // parents for whatever comes next.
        send(*o, false);
        setInteractable(*o, true);
        for (auto it = off.rbegin(); it != off.rend(); ++it) (*it)->setActive(false);
    }
}

// Complements the tests that call the handlers directly: here the press goes in through the
// runner's pointer at a place on the screen. The start button is already showing on the menu, so
// nothing has to be revealed.
TEST_F(ButtonFeelTest, ATapWithTheRealPointerSqueezesInItsFirstFrameAndClicksOnce) {
    engine::GameObject* start = rt.scenes().findObject("ButtonStart");
    ASSERT_NE(start, nullptr);
    const engine::ui::Rect r = engine::ui::RectTransform::of(*start).screenRect();
    const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    clearCalls();
    runner.pointer().press(centre);
    runner.run(1);
    // Compared with 1 directly, so this relies on the start button resting at full scale.
    EXPECT_LT(start->transform().localScale().x, 1.0f);
    EXPECT_EQ(clicks(), 1);
    runner.pointer().release(centre);
    runner.run(30);
    EXPECT_EQ(clicks(), 1);
}

// Needs no level: a bare runtime with its frame services drives the tween, and the test steps the
// punch itself.
TEST(ScalePunch, LaidOverAnotherScaleAnimationItLeavesThatAnimationsResult) {
    engine::Runtime rt;
    engine::installFrameServices(rt);
    engine::GameObject* o = rt.scenes().activeScene().createObject("Popping");
    engine::Transform& t = o->transform();
    // A pop-in from nothing to full size (a prompt's, a screen's) with a punch started halfway.
    t.setLocalScale(engine::Vec3(0.0f));
    // At sixty frames a second the 0.3 seconds take 18 frames. The punch starts at frame 9, after
    // 9 / 60 = 0.15 seconds, so it is laid over a scale that is still growing.
    engine::tween::scale(t, engine::Vec3(1.0f), 0.3f);
    ScalePunch punch(-0.08f, 0.05f, 0.15f);
    float lowest = 1.0f;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 9) punch.start();
        // The runtime steps first, so the tween has set its scale for the frame before the punch
        // is laid over it.
        rt.step(1.0f / 60.0f);
        punch.step(t, 1.0f / 60.0f);
        // The factor is read only while the punch runs; the smallest one is kept to show that it
        // had a visible effect.
        if (frame >= 9 && punch.running()) lowest = std::min(lowest, punch.factor());
    }
    EXPECT_LT(lowest, 0.95f) << "the punch showed";
    EXPECT_FALSE(punch.running());
    // Exact equality, so the punch may not leave even a rounding error in the scale that the tween
    // ended on.
    EXPECT_EQ(t.localScale(), engine::Vec3(1.0f)) << "the pop-in's end, untouched";

    // Stopped midway (its button hidden), the rest scale comes back at once.
    t.setLocalScale(engine::Vec3(2.0f));
    // Starts the same punch a second time, after its first run has ended, now over a rest scale of
    // 2 and with no tween at work.
    punch.start();
    punch.step(t, 0.03f);
    EXPECT_LT(t.localScale().x, 2.0f);
    punch.stop(t);
    EXPECT_EQ(t.localScale(), engine::Vec3(2.0f));
}

}  // namespace
}  // namespace thimble::testing
