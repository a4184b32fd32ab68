// The small widgets: coin and key displays following the wallet (also while hidden), the icon
// setters, the finger hint's poses and the spin.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui.h"
#include "game/economy/ResourcesManager.h"
#include "game/ui/CoinsSetter.h"
#include "game/ui/FingerAnim.h"
#include "game/ui/FullBarCelebration.h"
#include "game/ui/IconSetters.h"
#include "game/ui/KeysSetter.h"
#include "game/ui/Rotate.h"
#include "tests/game/economy/EconomyFixture.h"

namespace thimble::testing {
namespace {

// Each test builds a scene holding just the objects its widget needs, changes the shared wallet or
// steps the runtime, then reads the result from labels, toggles, sprites, transforms and active
// flags. The sprite settings go in from the constructor, so they are in place before load()
// creates a component that reads them. Scenes load synchronously: pointers captured inside a build
// lambda can be used as soon as load() returns, and they last until the scenes are unloaded.
class WidgetsTest : public EconomyFixture {
protected:
    WidgetsTest() {
        useContent(
            {{"Setup/SetupInfo.json",
              R"({"coinsIcon": "Sprites/coin", "keyIcon": "Sprites/key", "keyEmptyIcon": "Sprites/none"})"}});
    }
    // A derived destructor runs before the base fixture is torn down, so components go away while
    // the runtime they belong to still exists.
    ~WidgetsTest() override { runtime.scenes().unloadAll(); }

    void load(const std::function<void(engine::Scene&)>& build) {
        runtime.scenes().loadSceneNow("widgets", build);
    }
    // Every step gets the same dt, so the simulated time is n * dt: 50 steps of 0.02 make one
    // second.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) runtime.step(dt);
    }
};

TEST_F(WidgetsTest, KeySlotsFollowTheWallet) {
    // Set before the scene exists, so the first check shows that the widget reads the wallet at
    // start-up and does not depend on a change event.
    ResourcesManager::setKeys(2);
    KeysSetter* keys = nullptr;
    load([&](engine::Scene& s) {
        keys = s.createObject("Keys")->addComponent<KeysSetter>();
        // The slots are added after the component itself, so its first draw has to come once the
        // builder has filled keyList.
        for (int i = 0; i < 3; ++i)
            keys->keyList.emplace_back(
                s.createObject("Key" + std::to_string(i))->addComponent<engine::ui::Toggle>());
    });
    // One character per slot in list order, so a single comparison covers both how many slots are
    // on and which: two keys in three slots read "110".
    auto on = [&] {
        std::string out;
        for (const auto& t : keys->keyList) out += t->isOn() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(on(), "110");
    ResourcesManager::setKeys(3);
    EXPECT_EQ(on(), "111") << "through the keys-changed event";
    ResourcesManager::setKeys(7);
    EXPECT_EQ(on(), "111") << "more keys than slots leave every slot on";
    ResourcesManager::setKeys(0);
    EXPECT_EQ(on(), "000");
}

TEST_F(WidgetsTest, TheCoinCountShowsZeroAndPicksUpAChangeMadeWhileHidden) {
    CoinsSetter* display = nullptr;
    engine::ui::Text* label = nullptr;
    load([&](engine::Scene& s) {
        engine::GameObject* o = s.createObject("Coins");
        label = o->addComponent<engine::ui::Text>();
        display = o->addComponent<CoinsSetter>();  // finds its text on its own object
    });
    // Nothing in this test has set coins yet; an empty wallet must still be written out as a
    // digit, not left blank.
    EXPECT_EQ(label->text, "0");
    ResourcesManager::setCoins(250);
    EXPECT_EQ(label->text, "250");
    display->gameObject().setActive(false);
    ResourcesManager::setCoins(40);
    EXPECT_EQ(label->text, "250") << "hidden displays do not listen";
    // No coin change follows the reactivation, so 40 can only appear if the widget reads the
    // wallet again when it is enabled.
    display->gameObject().setActive(true);
    EXPECT_EQ(label->text, "40");
}

TEST_F(WidgetsTest, IconSettersTakeTheirOwnSpriteOfTheSettings) {
    std::vector<engine::ui::Image*> images;
    load([&](engine::Scene& s) {
        // Records images in creation order, which the indices below rely on, and returns the
        // object so that the setter lands beside the Image it fills.
        auto image = [&](const char* name) {
            engine::GameObject* o = s.createObject(name);
            images.push_back(o->addComponent<engine::ui::Image>());
            return o;
        };
        image("Coin")->addComponent<CoinIconSetter>();
        image("Key")->addComponent<KeyIconSetter>();
        image("Empty")->addComponent<KeyEmptyIconSetter>();
    });
    EXPECT_EQ(images[0]->sprite, "Sprites/coin");
    EXPECT_EQ(images[1]->sprite, "Sprites/key");
    EXPECT_EQ(images[2]->sprite, "Sprites/none");
}

TEST_F(WidgetsTest, TheFingerHintChangesPoseEveryDurationAndRingsWhileTouching) {
    FingerAnim* hint = nullptr;
    load([&](engine::Scene& s) {
        engine::GameObject* o = s.createObject("Finger");
        hint = o->addComponent<FingerAnim>();
        hint->icon = o->addComponent<engine::ui::Image>();
        hint->circle = s.createObject("Ring", o);
        hint->fingerUp = "up";
        hint->fingerTouching = "touching";
    });
    const float dt = 0.05f;
    std::string poses;
    for (int i = 0; i < 40; ++i) {  // two seconds: four poses
        // Sampled before the step, so frame 0 sees the state straight after loading. Ring and
        // sprite are compared on every frame, so they have to switch in the same step.
        const bool touching = hint->icon->sprite == "touching";
        EXPECT_EQ(hint->circle->activeSelf(), touching) << "frame " << i;
        // A pose lasts ten frames (0.5 s at 0.05), so frames 5, 15, 25 and 35 fall mid-pose, where
        // a change landing a frame early or late through rounding cannot alter the string.
        if (i % 10 == 5) poses += touching ? 'T' : 'U';
        runtime.step(dt);
    }
    EXPECT_EQ(poses, "UTUT");
}

TEST_F(WidgetsTest, ASpinTurnsOnlyAboutYAtOneHundredDegreesASecond) {
    Rotate* spin = nullptr;
    load([&](engine::Scene& s) {
        engine::GameObject* o = s.createObject("Spinner");
        // Set before Rotate is added, because the spin continues from the object's own angles: 20
        // degrees plus one second at 100 gives the 120 expected below.
        o->transform().setLocalRotation(engine::euler(10.0f, 20.0f, 30.0f));
        spin = o->addComponent<Rotate>();
    });
    frames(50, 0.02f);
    EXPECT_NEAR(spin->angle.x, 10.0f, 1e-3f);
    EXPECT_NEAR(spin->angle.y, 120.0f, 1e-3f);
    EXPECT_NEAR(spin->angle.z, 30.0f, 1e-3f);
    // Checks the transform as well as the angle field, which could be right without ever being
    // applied.
    EXPECT_LT(engine::angle(spin->transform().localRotation(), engine::euler(10.0f, 120.0f, 30.0f)), 0.01f);

    // Round and round: the angle stays within one turn and keeps moving by a full step.
    frames(50 * 50, 0.02f);  // 50 s, 5000 degrees on
    EXPECT_GE(spin->angle.y, 0.0f);
    EXPECT_LT(spin->angle.y, 360.0f);
    // 5120 less fourteen turns (5040) leaves 80, the yaw used in the next check. The tolerance is
    // wider than before because rounding builds up over 2500 steps.
    EXPECT_NEAR(spin->angle.y, std::fmod(120.0f + 5000.0f, 360.0f), 0.05f);
    EXPECT_LT(engine::angle(spin->transform().localRotation(), engine::euler(10.0f, 80.0f, 30.0f)), 0.05f);
}

TEST_F(WidgetsTest, AFullBarsStarsScatterEachTheirOwnWayAndNeverInARingOrGrid) {
    FullBarCelebration* bar = nullptr;
    std::vector<engine::ui::Image*> stars;
    load([&](engine::Scene& s) {
        engine::GameObject* canvas = s.createObject("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::GameObject* group = s.createObject("Bar", canvas);
        bar = group->addComponent<FullBarCelebration>();
        bar->bar = group;
        for (int k = 0; k < 8; ++k) {
            engine::GameObject* o = s.createObject("Star" + std::to_string(k), group);
            engine::ui::RectTransform::of(*o).anchoredPosition = {300.0f, 40.0f};
            stars.push_back(o->addComponent<engine::ui::Image>());
            // Stars start hidden, so finding them active in mid-flight shows that Celebrate()
            // turned them on.
            o->setActive(false);
            bar->burst.emplace_back(stars.back());
        }
    });
    // A copy of the whole generator state; comparing it at the end reveals even a single draw made
    // by the bursts.
    const std::mt19937 before = engine::random().generator();
    // Half-way out: where each star is from its start.
    auto flown = [&] {
        bar->Celebrate();
        // 21 frames are 0.35 s. The 60 that follow bring the total to 1.35 s, by which time the
        // burst must be over, so the next call starts from hidden stars.
        frames(21, 1.0f / 60.0f);
        std::vector<engine::Vec2> out;
        for (engine::ui::Image* star : stars) {
            // EXPECT rather than ASSERT, which needs a function returning void and would not
            // compile in this lambda.
            EXPECT_TRUE(star->gameObject().activeSelf());
            out.push_back(engine::ui::RectTransform::of(star->gameObject()).anchoredPosition -
                          engine::Vec2(300.0f, 40.0f));
        }
        frames(60, 1.0f / 60.0f);
        for (engine::ui::Image* star : stars)
            EXPECT_FALSE(star->gameObject().activeSelf()) << "gone at the end";
        return out;
    };
    const std::vector<engine::Vec2> first = flown();
    std::vector<float> reach, angles;
    for (const engine::Vec2& d : first) {
        reach.push_back(glm::length(d));
        // Radians to degrees, in the range -180 to 180.
        angles.push_back(std::atan2(d.y, d.x) * 57.29578f);
    }
    EXPECT_GT(*std::min_element(reach.begin(), reach.end()), 1.0f) << "every star is on its way out";
    EXPECT_GT(*std::max_element(reach.begin(), reach.end()) - *std::min_element(reach.begin(), reach.end()),
              0.15f * FullBarCelebration::kBurstReach)
        << "not all at one distance (a ring)";
    // Round the bar's end, but not at even steps.
    std::sort(angles.begin(), angles.end());
    std::vector<float> gaps;
    // Needs sorted angles. The last gap wraps past 180: with a first angle of -170 and a last of
    // 170 it is -170 + 360 - 170 = 20. Together the gaps add up to 360.
    for (size_t i = 0; i < angles.size(); ++i)
        gaps.push_back(i + 1 < angles.size() ? angles[i + 1] - angles[i]
                                             : angles.front() + 360.0f - angles[i]);
    // Eight evenly spaced stars would have gaps of 45 and a spread of 0, so this limit rules out a
    // one-sided burst and the next one an even ring.
    EXPECT_LT(*std::max_element(gaps.begin(), gaps.end()), 120.0f) << "they fly all round";
    EXPECT_GT(*std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end()),
              12.0f)
        << "not at even steps";
    // The next burst goes other ways, and none of it came from the game's random sequence.
    const std::vector<engine::Vec2> second = flown();
    int same = 0;
    // Compares the same star in both bursts; ending within 2 units counts as a repeat, and one
    // chance repeat among the eight is tolerated.
    for (size_t i = 0; i < first.size(); ++i) same += glm::length(first[i] - second[i]) < 2.0f;
    EXPECT_LT(same, 2);
    EXPECT_TRUE(engine::random().generator() == before);
}

}  // namespace
}  // namespace thimble::testing
