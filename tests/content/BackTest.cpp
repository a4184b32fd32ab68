// Back (Escape, the phone's back button) on the shipped level scene: it closes the screen in
// front exactly as tapping its own close control does, and does nothing on the menu, during a
// level or on the end screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui.h"
#include "game/economy/ResourcesManager.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/LevelManager.h"
#include "game/ui/GiftPanel.h"
#include "game/ui/PanelsManager.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

/// What the player could see or own: compared before and after Back.
struct Snapshot {
    // Filled in the fixed order of the list in `snapshot()`, so two snapshots with the same
    // screens up compare equal.
    std::vector<std::string> shown;
    // The phase stays -1 when there is no game manager, which keeps that case apart from a phase
    // whose number is 0.
    int phase = -1, level = 0, coins = 0, keys = 0;
    // Clips of the one-shot sounds since the last `forgetFeedback()`, in playing order; a clip
    // played twice is listed twice.
    std::vector<std::string> sounds;
    size_t haptics = 0;
    // Compares member by member, so a member added later is compared without further work, but it
    // still has to be filled in `snapshot()` and printed in `describe()`.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Puts a snapshot into words for the failure messages, so that a mismatch shows which part
// differs.
std::string describe(const Snapshot& s) {
    std::string out = "shown:";
    for (const auto& n : s.shown) out += " " + n;
    out += "; phase " + std::to_string(s.phase) + ", level " + std::to_string(s.level) + ", coins " +
           std::to_string(s.coins) + ", keys " + std::to_string(s.keys) + "; sounds:";
    for (const auto& n : s.sounds) out += " " + n;
    return out + "; haptics " + std::to_string(s.haptics);
}

/// The shipped level scene, fresh, at a chosen level of the save.
class Game : public ShippedGame {
public:
    // The base and the runner are ready before this body runs. The level goes into the save before
    // the scene is loaded, so the scene starts from it.
    explicit Game(int level) : ShippedGame(5) {
        engine::prefs::store().setInt("currentLevel", level);
        loadLevel();
        runner.run(30);
    }
    // Unload while the runner is still here.
    ~Game() { rt.scenes().unloadAll(); }

    // Taps the middle of the control's rectangle on screen: with x 100 and width 40, at x 120.
    // When the control is not found, the assertion ends only this method; the test is marked
    // failed but its caller carries on.
    void tap(const std::string& name) {
        engine::GameObject* o = rt.scenes().findObject(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::ui::Rect r = engine::ui::RectTransform::of(*o).screenRect();
        runner.pointer().tap({r.x + r.width / 2, r.y + r.height / 2});
        runner.run(3);
    }
    // Runs the same three frames as `tap()`, so that a snapshot after Back and one after a tap are
    // taken equally long after the input.
    void back() {
        runner.pointer().back();
        runner.run(3);
    }
    // Reaches the end screen without playing, by completing one phase after another. The stars are
    // set anew before each completion, so each one starts from three. The guard allows at most
    // `kPhasesCount` rounds, so a missing end screen cannot hang the test.
    void finishLevel() {
        runner.run(3);
        GameManager& gm = *GameManager::instance();
        for (int guard = 0; guard < kPhasesCount && !rt.scenes().findObject("EndPanel"); ++guard) {
            gm.currentStars = 3;
            gm.CompleteCurrentPhase();
        }
        runner.run(150);  // the end screen settles, its coins fly
    }
    void forgetFeedback() {
        fakes.audio->clearCalls();
        fakes.haptics->clearCalls();
    }
    // A screen counts as shown when `findObject` finds it by name. One that is not in this list
    // goes unnoticed by the comparisons, so a new screen should be added here.
    Snapshot snapshot() {
        Snapshot s;
        for (const char* name : {"MainPanel", "ButtonSettings", "InGamePanel", "EndPanel", "SettingsPanel",
                                 "ItemsPanel", "ChestPanel", "GiftPanel"})
            if (rt.scenes().findObject(name)) s.shown.emplace_back(name);
        if (GameManager* gm = GameManager::instance()) s.phase = static_cast<int>(gm->currentPhase);
        s.level = LevelManager::currentLevel();
        s.coins = ResourcesManager::coins();
        s.keys = ResourcesManager::keys();
        for (const auto& call : fakes.audio->calls())
            if (call.kind == engine::platform::AudioCall::Kind::OneShot) s.sounds.push_back(call.clip);
        s.haptics = fakes.haptics->calls().size();
        return s;
    }

    engine::headless::HeadlessRunner runner{rt};
};

// Each case that closes a screen is played twice from a fresh game, once with Back and once with a
// tap on the close control, and the two results must match. A case that closes nothing needs one
// game, compared with itself before and after.
TEST(Back, ClosesTheScreenInFrontAsItsCloseControlWouldAndElsewhereDoesNothing) {
    struct Case {
        const char* what;
        int level;
        // Brings a fresh game to the situation under test. It is run once for each of the case's
        // games, so it must lead to the same state both times.
        std::function<void(Game&)> open;
        const char* closes;  // the screen Back closes; null: nothing changes
        const char* close;   // the control a tap would close it with
    };
    const auto play = [](Game& g) {
        g.tap("ButtonStart");
        g.runner.run(60);
    };
    const auto endScreen = [](Game& g) {
        g.tap("ButtonStart");
        g.finishLevel();
    };
    const Case cases[] = {
        {"the main menu", 1, [](Game&) {}, nullptr, nullptr},
        {"a level being played", 1, play, nullptr, nullptr},
        {"the end screen", 1, endScreen, nullptr, nullptr},
        {"the shop", 1, [](Game& g) { g.tap("ButtonCustomize"); }, "ItemsPanel", "ButtonCloseShop"},
        {"the settings over the menu", 1, [](Game& g) { g.tap("ButtonSettings"); }, "SettingsPanel",
         "ButtonCloseSettings"},
        {"the chest screen over the end screen", 3,
         [&](Game& g) {
             endScreen(g);
             g.tap("ButtonOpenChests");
         },
         "ChestPanel", "ChestNoThanks"},
        {"the gift screen over the end screen", 5,
         [&](Game& g) {
             endScreen(g);
             g.tap("ButtonOpenGift");
         },
         "GiftPanel", "GiftNoThanks"},
        // Two screens up at once: only the one in front closes.
        {"the gift screen over the chest screen", 15,
         [&](Game& g) {
             endScreen(g);
             g.tap("ButtonOpenChests");
             // Switched on directly instead of through its button on the end screen, since the
             // chest screen is already up at this point.
             PanelsManager::instance()->giftPanel->gameObject().setActive(true);
             g.runner.run(3);
         },
         "GiftPanel", "GiftNoThanks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared outside the blocks below, because the snapshots are compared after both games
        // are gone.
        Snapshot before, afterBack, afterTap;
        {
            // The block ends the first game, and its destructor unloads the scene, before the
            // second is built. The managers are reached through static calls, so two games must
            // not live side by side.
            Game g(c.level);
            c.open(g);
            if (c.closes) {
                // Without this, a screen that never opened would later pass as one that Back had
                // closed.
                ASSERT_NE(g.rt.scenes().findObject(c.closes), nullptr) << "the screen opened";
            }
            // Drops the sounds and haptics of opening the screen, so that the snapshot holds only
            // what Back itself causes.
            g.forgetFeedback();
            before = g.snapshot();
            g.back();
            afterBack = g.snapshot();
        }
        if (!c.closes) {
            // Feedback was cleared just before `before` was taken, so equality also means that
            // Back made no sound and no haptic.
            EXPECT_TRUE(afterBack == before)
                << "before: " << describe(before) << "\nafter:  " << describe(afterBack);
            continue;
        }
        {
            Game g(c.level);
            c.open(g);
            g.forgetFeedback();
            g.tap(c.close);
            afterTap = g.snapshot();
        }
        // Checked on its own, since the comparison with the tap would also hold if neither of them
        // had closed the screen.
        EXPECT_EQ(std::find(afterBack.shown.begin(), afterBack.shown.end(), c.closes), afterBack.shown.end())
            << describe(afterBack);
        EXPECT_TRUE(afterBack == afterTap)
            << "Back:  " << describe(afterBack) << "\ntap:   " << describe(afterTap);
        // Compared with the state before Back, because matching the tap would not show a payment
        // that both of them made.
        EXPECT_EQ(afterBack.coins, before.coins) << "nothing bought, nothing paid";
        EXPECT_EQ(afterBack.level, before.level);
        EXPECT_EQ(afterBack.phase, before.phase);
    }
}

}  // namespace
}  // namespace thimble::testing
