// The shipped level scene's shop and settings, reached and played through the pointer: the
// menu's buttons open them, a swipe turns the shop's pages, a tap selects, the switches flip and
// persist, and each screen's own control closes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "content/scenes/LevelScene.h"
#include "content/scenes/SceneKit.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/input/Input.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/levelflow/TextDisplay.h"
#include "game/ui/shop/ItemsPanel.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Opens the shop and the settings from the level's menu by touch and checks what they change, what
// they save and where their elements lie on the screen. Each test starts with the menu up; tap
// finds an element's centre, touches it and runs a few frames, and shown tells whether a name can
// be found. State is then read back from ResourcesManager, the preferences and the fixture's fake
// services. The layout tests resize the screen or set safe insets through the input service and
// run frames before they measure, since the rectangles follow the new size only then.
class MenuScreensTest : public ContentFixture {
protected:
    MenuScreensTest() : ContentFixture(5) {
        loadLevel();
        runner.run(30);
    }

    // Measured at the moment of the call, so a page still sliding would give a point that is soon
    // wrong; tests run frames first. A name not found records a failure and returns an empty
    // point.
    engine::Vec2 centreOf(const std::string& name) {
        engine::GameObject* o = rt.scenes().findObject(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        const engine::ui::Rect r = engine::ui::RectTransform::of(*o).screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The three frames let the button's action happen before the next line looks at the result.
    void tap(const std::string& name) {
        runner.pointer().tap(centreOf(name));
        runner.run(3);
    }
    // False means hidden or absent alike, so each name expected to be gone is also expected to be
    // shown somewhere in the same test.
    bool shown(const std::string& name) { return rt.scenes().findObject(name) != nullptr; }

    engine::headless::HeadlessRunner runner{rt};
};

TEST_F(MenuScreensTest, CustomizeOpensTheShopWhereASwipeTurnsThePageAndCloseGoesBack) {
    tap("ButtonCustomize");
    ASSERT_TRUE(shown("ItemsPanel"));
    EXPECT_FALSE(shown("MainPanel"));
    EXPECT_EQ(ResourcesManager::currentCategory(), 0);

    // A swipe to the left across the grid settles on the next category.
    const engine::Vec2 from = centreOf("ShopPages");
    // Starts 200 to the right of the grid's centre and ends 200 to the left, 400 in all. The
    // frames after it let the page settle before it is read.
    runner.pointer().drag(from + engine::Vec2(200, 0), from - engine::Vec2(200, 0), 12);
    runner.run(40);
    EXPECT_EQ(ResourcesManager::currentCategory(), 1);
    // The manager's category and the view's page are separate values, and both have to follow the
    // swipe.
    EXPECT_EQ(ItemsPanel::instance()->categoryView->currentPage(), 1);
    // The arrow back turns the page back.
    tap("ButtonPrevCategory");
    runner.run(30);
    EXPECT_EQ(ResourcesManager::currentCategory(), 0);
    EXPECT_EQ(ItemsPanel::instance()->categoryView->currentPage(), 0);

    // The patterns tab; a tap on its unlocked stripes selects them for the printing station.
    tap("Tab1");
    EXPECT_EQ(ResourcesManager::currentTab(), 1);
    // The slot tapped below is on page 0, so that page must be in view and at rest, or its centre
    // would lie outside the viewport.
    ResourcesManager::setCurrentCategory(0);
    runner.run(30);
    tap("Page0Slot1");
    EXPECT_EQ(ItemInfo::GetSelectedItem("patterns")->id, "pattern_stripes");

    tap("ButtonCloseShop");
    EXPECT_FALSE(shown("ItemsPanel"));
    EXPECT_TRUE(shown("MainPanel"));
}

// Everything a screen shows lies on the screen: nothing is cut by its edge. Pages of the shop
// other than the one in view lie beside the viewport by design and are left out; the one in view
// keeps its shown slots inside the viewport.
TEST_F(MenuScreensTest, NothingTheShopOrTheSettingsShowIsCutByTheScreenEdge) {
    // Has to match the screen size the fixture runs at, as this test never sets one.
    const engine::ui::Rect screen{0, 0, 720, 1280};
    // Half a unit of slack absorbs rounding: an edge at -0.4 passes, one at -0.6 does not.
    const auto inside = [](const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
        const float slack = 0.5f;
        return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
               inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
    };
    // Walks from the object itself up to the root and compares whole names, so Page1 is not taken
    // for Page10.
    const auto under = [](engine::GameObject* o, const std::string& name) {
        for (engine::Transform* t = &o->transform(); t; t = t->parent())
            if (t->gameObject().name == name) return true;
        return false;
    };
    const auto check = [&](const std::string& state) {
        int checked = 0;
        for (engine::ui::Graphic* g : rt.scenes().findObjectsOfType<engine::ui::Graphic>()) {
            engine::GameObject* o = &g->gameObject();
            if (!under(o, "ItemsPanel") && !under(o, "SettingsPanel")) continue;
            const engine::ui::Rect r = engine::ui::RectTransform::of(*o).screenRect();
            // Comes before the check against the screen and always continues, so that pages parked
            // beside the viewport are not reported as cut. Elements of the pages are not counted
            // in checked either.
            if (under(o, "ShopPagesContent")) {
                const int page = ItemsPanel::instance()->categoryView->currentPage();
                if (under(o, "Page" + std::to_string(page))) {
                    const engine::ui::Rect view =
                        engine::ui::RectTransform::of(*rt.scenes().findObject("ShopPages")).screenRect();
                    EXPECT_TRUE(inside(r, view)) << state << ": " << o->name;
                }
                continue;
            }
            EXPECT_TRUE(inside(r, screen)) << state << ": " << o->name << " at " << r.x << ", " << r.y
                                           << " size " << r.width << " x " << r.height;
            ++checked;
        }
        // Keeps the check from passing on nothing, as it would if the screen had not opened.
        EXPECT_GT(checked, 15) << state;
    };
    tap("ButtonCustomize");
    const int tabs = static_cast<int>(ResourcesManager::tabs().size());
    for (int t = 0; t < tabs; ++t) {
        ResourcesManager::setCurrentTab(t);
        // Steps through categories 0 to 2 in every tab; the 30 frames let each page come to rest
        // before it is measured.
        for (int c = 0; c < 3; ++c) {
            ResourcesManager::setCurrentCategory(c);
            runner.run(30);
            check("tab " + std::to_string(t) + ", category " +
                  std::to_string(ResourcesManager::currentCategory()));
        }
    }
    // The settings button belongs to the menu, which is hidden while the shop is open.
    tap("ButtonCloseShop");
    tap("ButtonSettings");
    check("settings");
}

TEST_F(MenuScreensTest, SettingsOpenOverTheMenuAndTheirSwitchesFlipPersistAndMute) {
    tap("ButtonSettings");
    ASSERT_TRUE(shown("SettingsPanel"));
    EXPECT_TRUE(shown("MainPanel"));  // beneath
    EXPECT_FALSE(shown("ButtonSettings"));

    tap("SoundSwitch");
    // The fallback of -1 is neither on nor off, so a setting that was never written fails here
    // too.
    EXPECT_EQ(engine::prefs::store().getInt("setting_sound", -1), 0);
    EXPECT_TRUE(fakes.audio->muted());
    tap("VibrationSwitch");
    EXPECT_EQ(engine::prefs::store().getInt("setting_vibration", -1), 0);
    tap("SoundSwitch");
    EXPECT_EQ(engine::prefs::store().getInt("setting_sound", -1), 1);
    EXPECT_FALSE(fakes.audio->muted());

    tap("ButtonPrivacy");
    // Asserted because the next line indexes the first entry; it also shows that one tap opens one
    // page.
    ASSERT_EQ(fakes.browser->opened().size(), 1u);
    // Only the path is compared, which leaves the rest of the address free to change.
    EXPECT_NE(fakes.browser->opened()[0].find("/product-privacy/"), std::string::npos);

    tap("ButtonCloseSettings");
    EXPECT_FALSE(shown("SettingsPanel"));
    EXPECT_TRUE(shown("ButtonSettings"));
}

TEST_F(MenuScreensTest, APrivacyPageNoBrowserCanOpenIsNamedOnScreen) {
    tap("ButtonSettings");
    // The note must be absent before the failure, so that seeing it afterwards is due to the tap.
    EXPECT_FALSE(shown("PrivacyNote"));
    fakes.browser->launchSucceeds = false;  // no browser will start, as when one refuses root
    tap("ButtonPrivacy");
    ASSERT_TRUE(shown("PrivacyNote"));
    auto* note = rt.scenes().findObject("PrivacyNote")->getComponent<engine::ui::Text>();
    EXPECT_NE(note->text.find("No browser could open the privacy policy"), std::string::npos) << note->text;
    EXPECT_NE(note->text.find("https://thimble.example/product-privacy/"), std::string::npos) << note->text;
    EXPECT_GE(note->resolvedFontSize(), content::kMinTextSize);
    const engine::ui::Rect card =
        engine::ui::RectTransform::of(*rt.scenes().findObject("SettingsCard")).screenRect();
    const engine::ui::Rect r = engine::ui::RectTransform::of(note->gameObject()).screenRect();
    EXPECT_TRUE(r.yMin() >= card.yMin() && r.yMax() <= card.yMax()) << "inside the card";
    // Takes 1.3 times the font size for each line: four lines at size 24 need about 125 units of
    // height. Together with the minimum size above, it means the text neither shrinks too far nor
    // spills out.
    EXPECT_LE(static_cast<float>(note->lines().size()) * note->resolvedFontSize() * 1.3f, r.height)
        << "every line of it fits";

    // Closed and opened again, the screen starts without it; a browser that opens hides it.
    tap("ButtonCloseSettings");
    tap("ButtonSettings");
    EXPECT_FALSE(shown("PrivacyNote"));
    fakes.browser->launchSucceeds = true;
    tap("ButtonPrivacy");
    EXPECT_FALSE(shown("PrivacyNote"));
}

TEST_F(MenuScreensTest, EdgeRowsKeepInsideTheSafeInsetsWhileTheScreensBackgroundsStillFillTheScreen) {
    auto& in = *rt.service<engine::input::Input>();
    in.setScreenSize(1080, 2520);  // a 9:21 phone, 1.5 pixels a canvas unit
    runner.run(2);
    const auto rect = [&](const char* name) {
        engine::GameObject* o = rt.scenes().findObject(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? engine::ui::RectTransform::of(*o).screenRect() : engine::ui::Rect{};
    };
    // Taken before the insets are set, as the baseline that the shifts below are measured from.
    const engine::ui::Rect title = rect("Title"), coins = rect("MenuCoins"), start = rect("ButtonStart");
    // The insets are in screen pixels, and the checks subtract them as they are. At 1.5 pixels a
    // canvas unit, 132 comes to 88 canvas units and 102 to 68, so a layout that skipped the
    // conversion would miss these exact values.
    in.setSafeInsets({132, 0, 102, 0});  // a notch above, a gesture bar below
    runner.run(2);
    EXPECT_FLOAT_EQ(rect("Title").yMax(), title.yMax() - 132) << "the menu's top row comes down by the notch";
    EXPECT_FLOAT_EQ(rect("MenuCoins").yMax(), coins.yMax() - 132);
    EXPECT_FLOAT_EQ(rect("ButtonStart").y, start.y + 102) << "and its bottom buttons up by the bar";
    // The side insets are zero, so nothing may move sideways.
    EXPECT_FLOAT_EQ(rect("ButtonStart").x, start.x);

    const engine::ui::Rect screen{0, 0, 1080, 2520};
    tap("ButtonCustomize");
    EXPECT_EQ(rect("ItemsPanel"), screen) << "the shop's background still fills the screen";
    // The button's top may reach 2388 at most, which is 2520 less the notch; the row at the bottom
    // must start at 102 or above.
    EXPECT_LE(rect("ButtonCloseShop").yMax(), 2520.0f - 132.0f);
    EXPECT_GE(rect("ButtonVideoReward").y, 102.0f);
    tap("ButtonCloseShop");
    tap("ButtonSettings");
    EXPECT_EQ(rect("SettingsPanel"), screen) << "and so does the settings' shade";
    EXPECT_LE(rect("SettingsCard").yMax(), 2520.0f - 132.0f);
}

// The coin counter sits whole inside the safe area on each screen that shows it, on every phone
// and tablet shape the game lays out for, with and without a notch (its pill and its coin, which
// stands a little proud of the pill).
TEST_F(MenuScreensTest, EveryCoinCounterStaysWholeInsideTheSafeAreaOnEveryShape) {
    struct Shape {
        float width, height;
    };
    const Shape shapes[] = {{1080, 2520}, {1080, 2340}, {720, 1280}, {1536, 2048}};
    const char* counters[] = {"MenuCoins", "ShopCoins", "EndCoins", "ChestCoins", "GiftCoins"};
    // Searches the tree depth first and returns the first match, hidden objects included.
    // findObject would not do, as most of these counters sit on screens that are not open. The
    // std::function type lets the lambda call itself.
    const std::function<engine::GameObject*(engine::Transform&, const std::string&)> findIn =
        [&](engine::Transform& t, const std::string& name) -> engine::GameObject* {
        if (t.gameObject().name == name) return &t.gameObject();
        for (engine::Transform* c : t.children())
            if (engine::GameObject* o = findIn(*c, name)) return o;
        return nullptr;
    };
    engine::Transform* canvas =
        rt.scenes().findObject("Canvas") ? &rt.scenes().findObject("Canvas")->transform() : nullptr;
    ASSERT_NE(canvas, nullptr);
    auto& in = *rt.service<engine::input::Input>();
    for (const Shape& shape : shapes)
        for (const bool notched : {false, true}) {
            in.setScreenSize(static_cast<int>(shape.width), static_cast<int>(shape.height));
            in.setSafeInsets(notched ? engine::input::SafeInsets{132, 0, 102, 0}
                                     : engine::input::SafeInsets{});
            // The new size and insets reach the layout only when frames run, so this must come
            // before any rectangle is read.
            runner.run(2);
            // With the notch on the 1080 by 2520 shape, this area runs from 102 to 2388 in height.
            const engine::ui::Rect safe = engine::ui::Canvas::safeScreenRect();
            for (const char* name : counters) {
                engine::GameObject* pill = findIn(*canvas, name);
                ASSERT_NE(pill, nullptr) << name;
                // The flag takes in inactive children, which the counters of closed screens need;
                // without them the loop could have nothing to check.
                for (engine::ui::Graphic* g : pill->getComponentsInChildren<engine::ui::Graphic>(true)) {
                    const engine::ui::Rect r = engine::ui::RectTransform::of(g->gameObject()).screenRect();
                    const float slack = 0.5f;
                    EXPECT_TRUE(r.xMin() >= safe.xMin() - slack && r.yMin() >= safe.yMin() - slack &&
                                r.xMax() <= safe.xMax() + slack && r.yMax() <= safe.yMax() + slack)
                        << g->gameObject().name << " on " << shape.width << " x " << shape.height
                        << (notched ? " with a notch" : "") << ": at " << r.x << ", " << r.y << " size "
                        << r.width << " x " << r.height;
                }
            }
        }
}

// The prompt's card pops in with an overshoot; at its widest it still lies inside the screen on
// every shape (the narrowest canvas is 720 wide).
TEST_F(MenuScreensTest, ThePromptsCardStaysInsideTheScreenAtTheTopOfItsPop) {
    engine::GameObject* prompt = rt.scenes().findObject("Prompt");
    ASSERT_NE(prompt, nullptr);
    const TextDisplay* display = prompt->getComponent<TextDisplay>();
    ASSERT_NE(display, nullptr);
    // The peak is sampled from the prompt's own curve at 1001 points from 0 to 1, so the test
    // follows a change to the animation instead of relying on a fixed number.
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, display->animCurve.evaluate(static_cast<float>(i) / 1000));
    // If the curve never went above 1, the rest would only measure the card at its normal size or
    // smaller.
    EXPECT_GT(peak, 1.0f) << "it still overshoots";
    engine::Transform* card = prompt->transform().find("PromptBack");
    engine::Transform* words = prompt->transform().find("PromptText");
    ASSERT_TRUE(card && words);
    auto& in = *rt.service<engine::input::Input>();
    for (const auto& [w, h] : {std::pair{1080, 2520}, {1080, 2340}, {720, 1280}, {1536, 2048}}) {
        in.setScreenSize(w, h);
        runner.run(1);
        for (engine::Transform* t : {card, words}) {
            // Sets the widest moment by hand and measures at once, with no frame in between that
            // could animate the scale. A card 600 wide at a peak of 1.1 is measured as 660.
            t->setLocalScale(engine::Vec3(peak));
            const engine::ui::Rect r = engine::ui::RectTransform::of(t->gameObject()).screenRect();
            // Only the left and right edges are checked, since the width is what runs out first on
            // a narrow canvas.
            EXPECT_GE(r.xMin(), 0.0f) << t->gameObject().name << " on " << w << " x " << h;
            EXPECT_LE(r.xMax(), static_cast<float>(w)) << t->gameObject().name << " on " << w << " x " << h;
            // Shrunk to nothing again once measured, before the next shape's frame runs.
            t->setLocalScale(engine::Vec3(0.0f));
        }
    }
}

}  // namespace
}  // namespace thimble::testing
