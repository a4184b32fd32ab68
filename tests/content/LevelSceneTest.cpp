// The shipped level scene over the shipped content, played through the engine's own pointer
// routing: the level waits under the main menu, Start moves it on, and the press input fills.

#include <gtest/gtest.h>

#include <map>

#include "content/scenes/LevelScene.h"
#include "content/scenes/SceneKit.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ui.h"
#include "game/economy/ChestsManager.h"
#include "game/economy/ResourcesManager.h"
#include "game/levelflow/ActiveManager.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/CustomersReturn.h"
#include "game/levelflow/DontDestroy.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/Playbook.h"
#include "game/levelflow/ViewpointFraming.h"
#include "game/ui/OverButton.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Plays the level scene from its menu to the end screen and the chests by tapping and holding at
// points on the screen, then reads the outcome from the scene's objects, the managers and the
// saved preferences. The scene is loaded before each test body, and the runner advances that same
// runtime, so a gesture is followed by enough frames for it to take effect. Tests that need a
// running level share one order: run some frames, tap ButtonStart, run on to the wanted phase,
// act, run again, check. Those about the end of the level complete the phases through GameManager
// instead of by gestures.
class LevelSceneTest : public ContentFixture {
protected:
    LevelSceneTest() : ContentFixture(5) { loadLevel(); }

    // Takes the rectangle's low corner plus half its size: x 100 and width 200 give 200. A name
    // that findObject does not return, which includes a hidden object, records a failure and
    // yields an empty point, so the test goes on instead of dereferencing null.
    engine::Vec2 centreOf(const char* objectName) {
        engine::GameObject* o = rt.scenes().findObject(objectName);
        EXPECT_NE(o, nullptr) << objectName;
        if (!o) return {};
        const engine::ui::Rect r = engine::ui::RectTransform::of(*o).screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The world position is projected at the moment of the call, so the point goes stale when the
    // camera moves: ask again after a phase change. The garment must be in the scene, since the
    // lookup is dereferenced unchecked.
    engine::Vec2 garmentOnScreen() {
        return runner.screenPointOf(rt.scenes().findObject("Garment")->transform().position());
    }
    // Looks the instance up on each call, so after a scene reload it gives the new level's
    // manager, not the old one. Tests that are unsure of it assert instance() first, because this
    // dereferences it.
    GameManager& gm() { return *GameManager::instance(); }

    engine::headless::HeadlessRunner runner{rt};
};

TEST_F(LevelSceneTest, ThePlaybooksTargetsAreCheckedAgainstTheLevelItIsBoundTo) {
    // The shipped playbook fits the shipped level, including targets that are hidden for now.
    const Playbook* shipped = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    ASSERT_NE(shipped, nullptr);
    EXPECT_NO_THROW(shipped->checkTargets(rt.scenes()));

    // Each row breaks one rule: a Hold on a name the scene lacks, a Tap on something that is not
    // an interface element, and a Hold on an interface element with no collider. The expected text
    // is matched as a fragment, the got text whole.
    const struct {
        const char* step;
        const char* expected;  // part of
        const char* got;
    } bad[] = {
        {R"({"action": "Hold", "target": "PressInput_Sewing_9"})", "with a collider",
         "'PressInput_Sewing_9', which names no object"},
        {R"({"action": "Tap", "target": "Garment"})", "an interface element", "'Garment'"},
        {R"({"action": "Hold", "target": "ButtonDone"})", "with a collider", "'ButtonDone'"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.step);
        // A database in memory is made for each row, so no playbook carries over from the row
        // before. The row's step is spliced in after two valid ones, which have to pass before the
        // check can reach it.
        auto db = engine::assets::AssetDatabase::inMemory(
            {{"Autoplay/Playbook.json",
              std::string(
                  R"({"phases": [{"phase": "Intro", "steps": [{"action": "Tap", "target": "ButtonStart"}]},)"
                  R"({"phase": "Sewing_1", "steps": [{"action": "Tap", "target": "ButtonDone"}, )") +
                  c.step + "]}]}"}});
        const Playbook* p = db->load<Playbook>("Autoplay/Playbook");
        ASSERT_NE(p, nullptr);
        try {
            p->checkTargets(rt.scenes());
            // Reached only when checkTargets returns without throwing, which means the bad step
            // went unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const engine::assets::AssetError& e) {
            EXPECT_EQ(e.file(), "Autoplay/Playbook.json");
            // Both indices count from zero: the bad step is the second step of the second phase,
            // Sewing_1.
            EXPECT_EQ(e.field(), "phases[1].steps[1].target");
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
            EXPECT_EQ(e.got(), c.got) << e.what();
        }
    }
}

TEST_F(LevelSceneTest, WaitsInIntroUnderTheMenuAndIgnoresTouchesOnTheGarment) {
    runner.run(60 * 8);
    ASSERT_TRUE(GameManager::instance());
    EXPECT_TRUE(gm().startError().empty()) << gm().startError();
    EXPECT_EQ(gm().currentPhase, Phases::Intro);
    // Nothing has been touched yet: the menu alone makes this true, and the next test sees it turn
    // false after Start. It is what keeps the hold below from reaching the garment.
    EXPECT_TRUE(OverButton::isOver());
    EXPECT_NE(rt.scenes().findObject("MainPanel"), nullptr);
    runner.pointer().hold(garmentOnScreen(), 60);
    // Ten frames more than the hold lasts, so the phase is checked after the finger has lifted as
    // well.
    runner.run(70);
    EXPECT_EQ(gm().currentPhase, Phases::Intro);
}

TEST_F(LevelSceneTest, StartReleasesTheMenuAndTheIntroPromptMovesTheLevelOn) {
    runner.run(30);
    runner.pointer().tap(centreOf("ButtonStart"));
    runner.run(3);
    EXPECT_EQ(rt.scenes().findObject("MainPanel"), nullptr);  // hidden
    EXPECT_NE(rt.scenes().findObject("InGamePanel"), nullptr);
    EXPECT_FALSE(OverButton::isOver());
    // runUntil gives false once its frames are used up, so the prompt has 240 frames to bring the
    // level to Order with no further touch.
    EXPECT_TRUE(runner.runUntil([&] { return gm().currentPhase == Phases::Order; }, 60 * 4));
}

TEST_F(LevelSceneTest, HoldingTheSeamSewsItHoldingElsewhereDoesNotAndDoneCompletesThePass) {
    runner.run(30);
    runner.pointer().tap(centreOf("ButtonStart"));
    // The phases before Sewing_1 pass without a gesture from the test. This is an assertion
    // because the controller and the seam used below belong to this phase.
    ASSERT_TRUE(runner.runUntil([&] { return gm().currentPhase == Phases::Sewing_1; }, 60 * 20));
    runner.run(60);  // the camera arrives
    PhaseController* pc = gm().currentPhaseController();
    runner.pointer().hold(garmentOnScreen(), 60);  // the middle of the garment, off the seam
    runner.run(70);
    // Exact equality is meant: even a single frame of sewing would lift the amount above zero.
    EXPECT_EQ(pc->amountComplete(), 0.0f);

    engine::GameObject* seam = rt.scenes().findObject("PressInput_Sewing_1");
    ASSERT_NE(seam, nullptr);
    // Aims at the middle of the collider's bounds, since the collider is what a touch has to hit;
    // the object's own position need not lie there. It is worked out after the camera has arrived,
    // as the projection depends on the view.
    const engine::Vec2 onSeam =
        runner.screenPointOf(seam->getComponent<engine::Collider>()->bounds().center());
    runner.pointer().hold(onSeam, 60 * 5);
    // The limit of 360 frames outlasts the 300 of the hold, so the bar has to fill from this one
    // press.
    ASSERT_TRUE(runner.runUntil([&] { return pc->amountComplete() >= 1.0f; }, 60 * 6));
    runner.run(70);  // the finger lifts
    const engine::GameObject* stitches = rt.scenes().findObject("Stitches_Sewing_1");
    ASSERT_NE(stitches, nullptr);
    EXPECT_GE(stitches->transform().childCount(), 10u) << "stitches along the seam";
    const auto* tear = rt.scenes().findObject("Tear_Sewing_1")->getComponent<engine::SkinnedMeshRenderer>();
    EXPECT_GT(tear->blendShapeWeight(1), 90.0f) << "the tear has closed";
    // Asserted before the tap because centreOf would go on with an empty point, and the phase
    // check below would then fail for a less obvious reason.
    ASSERT_NE(rt.scenes().findObject("ButtonDone"), nullptr);
    runner.pointer().tap(centreOf("ButtonDone"));
    runner.run(3);
    EXPECT_EQ(gm().currentPhase, Phases::Cleaning);
    EXPECT_EQ(gm().currentStars, 2);  // the order's, and a full bar in a star phase
}

TEST_F(LevelSceneTest, AFirstTimeHandShowsTheGestureUntilThePlayerDoesItAndNeverAgain) {
    runner.run(30);
    runner.pointer().tap(centreOf("ButtonStart"));
    ASSERT_TRUE(runner.runUntil([&] { return gm().currentPhase == Phases::Sewing_1; }, 60 * 20));
    runner.run(120);  // the camera arrives; the player waits
    engine::GameObject* hand = rt.scenes().findObject("GestureHand");
    ASSERT_NE(hand, nullptr) << "a first-time player sees the hand";
    // It points at the seam, where the press input is.
    const engine::ui::Rect r = engine::ui::RectTransform::of(*hand).screenRect();
    const engine::Vec2 seam = runner.screenPointOf(
        rt.scenes().findObject("PressInput_Sewing_1")->getComponent<engine::Collider>()->bounds().center());
    // The fingertip inside the hand's picture, as fractions of its rectangle with y growing
    // upward. A hand 100 by 100 at (300, 400) has its tip at (342, 495).
    const engine::Vec2 tip{r.x + r.width * 0.42f, r.y + r.height * 0.95f};
    // A straight distance in screen units: 30 across and 20 up is about 36 and passes.
    EXPECT_LT(glm::length(tip - seam), 40.0f);

    // Doing it hides the hand and the save remembers the station.
    runner.pointer().hold(seam, 60);
    // Only half of the hold's 60 frames, so the hand must be gone while the finger is still down.
    // The 60 frames run further on go past the lift and show that it does not come back.
    runner.run(30);
    EXPECT_EQ(rt.scenes().findObject("GestureHand"), nullptr);
    EXPECT_EQ(engine::prefs::store().getInt("learnt_Sewing", 0), 1);
    runner.run(60);
    EXPECT_EQ(rt.scenes().findObject("GestureHand"), nullptr);
}

TEST_F(LevelSceneTest, AStarPhaseShowsItsStarAndTheFirstEarlyDoneSaysHowToEarnIt) {
    runner.run(30);
    runner.pointer().tap(centreOf("ButtonStart"));
    ASSERT_TRUE(runner.runUntil([&] { return gm().currentPhase == Phases::Sewing_1; }, 60 * 20));
    runner.run(60);
    EXPECT_NE(rt.scenes().findObject("BarStar"), nullptr) << "sewing earns a star with a full bar";
    // Held only until Done shows, then Done at once: the star is missed, and the game says why.
    PhaseController* pc = gm().currentPhaseController();
    const engine::Vec2 seam = runner.screenPointOf(
        rt.scenes().findObject("PressInput_Sewing_1")->getComponent<engine::Collider>()->bounds().center());
    // Press and release are used in place of a timed hold because the length is not known
    // beforehand: it ends when the phase first allows Done.
    runner.pointer().press(seam);
    ASSERT_TRUE(runner.runUntil([&] { return pc->canDone(); }, 60 * 6));
    runner.pointer().release(seam);
    runner.run(2);
    // Guards the premise of the test: with a full bar the star would be earned, and the count and
    // the tip below would mean nothing.
    ASSERT_LT(pc->amountComplete(), 0.99f);
    runner.pointer().tap(centreOf("ButtonDone"));
    runner.run(3);
    EXPECT_EQ(gm().currentStars, 1) << "the order's only";
    engine::GameObject* tip = rt.scenes().findObject("StarTipText");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getComponent<engine::ui::Text>()->text, "Fill the bar for a star");
    EXPECT_EQ(engine::prefs::store().getInt("learnt_StarBar", 0), 1);
    runner.run(60 * 3);
    EXPECT_EQ(rt.scenes().findObject("StarTip"), nullptr) << "gone whole, no sliver left";
}

TEST_F(LevelSceneTest, ReplayMidLevelReloadsTheSceneAndTheNewLevelPlaysOn) {
    runner.run(30);
    runner.pointer().tap(centreOf("ButtonStart"));
    ASSERT_TRUE(runner.runUntil([&] { return gm().currentPhase == Phases::Sewing_1; }, 60 * 20));
    runner.run(60);
    runner.pointer().tap(centreOf("ButtonReplay"));
    runner.run(5);
    // A fresh level under a fresh menu; the music from the first load is the only one.
    EXPECT_EQ(gm().currentPhase, Phases::Intro);
    EXPECT_NE(rt.scenes().findObject("MainPanel"), nullptr);
    // An object that survives the reload meets the copy the reloaded scene brings, so a count of
    // two would mean the duplicate was kept.
    EXPECT_EQ(rt.scenes().findObjectsOfType<DontDestroy>().size(), 1u);
    // A second Start proves that the new level takes input and advances, not just that its objects
    // exist.
    runner.pointer().tap(centreOf("ButtonStart"));
    EXPECT_TRUE(runner.runUntil([&] { return gm().currentPhase == Phases::Sewing_1; }, 60 * 20));
}

/// Plays the running level to its end with three stars, completing its phases directly.
void finishLevel(GameManager& manager) {
    // The count bounds the loop, so a level that never opens its end screen stops here instead of
    // hanging; callers assert EndPanel afterwards. The panel is looked for before each completion,
    // so nothing is completed once it is open.
    for (int guard = 0; guard < kPhasesCount && !engine::scenes().findObject("EndPanel"); ++guard) {
        manager.currentStars = 3;  // the order's phase starts them at 1 again
        manager.CompleteCurrentPhase();
    }
}

TEST_F(LevelSceneTest, TheEndScreenPaysTheLevelAndNextCustomerBringsTheNextLevel) {
    runner.run(30);
    runner.pointer().tap(centreOf("ButtonStart"));
    runner.run(3);
    // Kept across the reload to detect it: the reference tests false once the manager it names has
    // been destroyed, which a plain pointer could not tell.
    engine::Ref<GameManager> first = &gm();
    finishLevel(gm());
    ASSERT_NE(rt.scenes().findObject("EndPanel"), nullptr) << "the end screen opened";
    // No frame has run since the level finished, so the coins are credited at once; the counter on
    // the screen catches up later, which is why its text is read after 120 frames.
    EXPECT_EQ(ResourcesManager::coins(), 200);
    EXPECT_EQ(LevelManager::currentLevel(), 2);
    EXPECT_EQ(rt.scenes().findObject("ButtonOpenChests"), nullptr)
        << "chests are offered on every third level";
    runner.run(120);  // the coins fly into the counter
    EXPECT_EQ(rt.scenes().findObject("EndCoinsCount")->getComponent<engine::ui::Text>()->text, "200");
    // The coming garment's note breaks between its phrases at its readable size, for any count.
    auto* note = rt.scenes().findObject("UnlockNextNext")->getComponent<engine::ui::Text>();
    EXPECT_EQ(note->lines(), (std::vector<std::string>{"NEXT UNLOCK", "IN 1 LEVELS"}));
    // Writes a longer count straight into the component to test the line break itself: the
    // two-digit number must stay with its phrase, and the font must not shrink below the minimum
    // to make room.
    note->text = "NEXT UNLOCK IN 12 LEVELS";
    EXPECT_EQ(note->lines(), (std::vector<std::string>{"NEXT UNLOCK", "IN 12 LEVELS"}));
    EXPECT_GE(note->resolvedFontSize(), content::kMinTextSize);

    // The multiplier is shown, and the video button beside it promises nothing and pays nothing.
    EXPECT_EQ(rt.scenes().findObject("EndMultiplierLabel")->getComponent<engine::ui::Text>()->text, "x2");
    EXPECT_EQ(rt.scenes().findObject("ButtonClaimCaption")->getComponent<engine::ui::Text>()->text,
              "Coming soon");
    runner.pointer().tap(centreOf("ButtonClaim"));
    runner.run(3);
    EXPECT_EQ(ResourcesManager::coins(), 200) << "three stars pay 200, whatever the multiplier";

    runner.pointer().tap(centreOf("ButtonNextCustomer"));
    runner.run(5);
    EXPECT_FALSE(first) << "the scene reloaded";
    ASSERT_TRUE(GameManager::instance());
    EXPECT_EQ(gm().currentPhase, Phases::Intro);
    EXPECT_EQ(rt.scenes().findObject("LevelName")->getComponent<engine::ui::Text>()->text, "Level 2");
    EXPECT_EQ(rt.scenes().findObject("MenuCoinsCount")->getComponent<engine::ui::Text>()->text, "200");
    EXPECT_EQ(LevelManager::currentLevel(), 2) << "the new level is not paid before it is played";
    EXPECT_EQ(ResourcesManager::coins(), 200);
}

TEST_F(LevelSceneTest, TheCustomersComeBackForTheEndOnceTheCameraIsThere) {
    runner.run(30);
    runner.pointer().tap(centreOf("ButtonStart"));
    runner.run(3);
    // Completes phases without playing them and stops as soon as End begins, so that the camera's
    // move can be watched from its first frame.
    for (int guard = 0; guard < kPhasesCount && gm().currentPhase != Phases::End; ++guard)
        gm().CompleteCurrentPhase();
    ASSERT_EQ(gm().currentPhase, Phases::End);
    // The order's reminders step aside for them: the end screen names both wishes.
    EXPECT_EQ(rt.scenes().findObject("ReminderColor"), nullptr);
    EXPECT_EQ(rt.scenes().findObject("ReminderDecoration"), nullptr);
    auto* back = rt.scenes().findObject("CustomersReturn")->getComponent<CustomersReturn>();
    // With no figures, seen() would be false for ever and the loop below would prove nothing.
    ASSERT_FALSE(back->figures.empty());
    std::vector<engine::Vec3> places;
    // The resting places are those of the figures' parents, noted before anyone appears and
    // compared exactly once they have stepped up.
    for (const auto& f : back->figures) places.push_back(f->transform().parent()->localPosition());

    // While the camera tilts up from the styling table, nobody stands at the counter.
    bool arrived = false;
    auto seen = [&] {
        // One visible figure is enough. activeInHierarchy also counts a figure as unseen when a
        // parent of it is switched off.
        for (const auto& f : back->figures)
            if (f->activeInHierarchy()) return true;
        return false;
    };
    // Each turn checks first, then runs a frame, then reads waiting(), so the frame that ends the
    // wait is not required to be empty. If the wait was over before the loop, or outlasts 1800
    // frames, arrived stays false and the test fails.
    for (int frame = 0; frame < 60 * 30 && back->waiting(); ++frame) {
        EXPECT_FALSE(seen()) << "frame " << frame;
        runner.run(1);
        arrived = !back->waiting();
    }
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(seen());
    runner.run(60);  // they step up into their places
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(back->figures[i]->activeInHierarchy());
        EXPECT_EQ(back->figures[i]->transform().parent()->localPosition(), places[i]);
    }
}

TEST_F(LevelSceneTest, EveryPhaseHasOneViewpointInPhaseOrderAndAtMostOneGroup) {
    // Made from the stations' descriptions: a station that gave a phase twice, or left one out,
    // would show here before it shows on a screen.
    const auto* staging = engine::Camera::main()->getComponent<CameraMovement>();
    ASSERT_NE(staging, nullptr);
    // Asserted first because the loop indexes by phase number; slot v must hold the viewpoint of
    // the phase whose value is v.
    ASSERT_EQ(staging->cameras.size(), static_cast<size_t>(kPhasesCount));
    for (int v = 0; v < kPhasesCount; ++v) {
        const CameraMovement::PhaseCameraPoint& view = staging->cameras[static_cast<size_t>(v)];
        EXPECT_EQ(view.phase, PhasesName(static_cast<Phases>(v)));
        ASSERT_NE(view.point.get(), nullptr) << view.phase;
        EXPECT_EQ(view.point->name, "CameraPoint_" + view.phase);
        EXPECT_NE(view.point->getComponent<ViewpointFraming>(), nullptr) << view.phase;
    }
    const auto* active = rt.scenes().findObject("ActiveManager")->getComponent<ActiveManager>();
    std::map<std::string, int> groups;
    for (const auto& g : active->phaseActiveObjects) {
        // A new key starts at zero, so a phase described by two groups ends at 2 and fails below.
        ++groups[g.phase];
        EXPECT_FALSE(g.elements.empty()) << g.phase;
    }
    for (const auto& [phase, count] : groups) EXPECT_EQ(count, 1) << phase;
    // These phases must have a group. Others may have none, which the count above allows.
    for (const char* phase : {"Intro", "Order", "Sewing_1", "Sewing_6", "Cleaning", "StainRemoval", "Ironing",
                              "Patterns", "Decorate"})
        EXPECT_EQ(groups.count(phase), 1u) << phase;
}

TEST_F(LevelSceneTest, EveryThirdLevelTheEndScreenOpensTheChestsOnce) {
    // The level number is saved first and the scene loaded again, because the fixture had already
    // built a level before this line.
    engine::prefs::store().setInt("currentLevel", 3);
    rt.scenes().loadSceneNow(content::kLevelScene);
    runner.run(30);
    runner.pointer().tap(centreOf("ButtonStart"));
    runner.run(3);
    finishLevel(gm());
    // Noted before the chests open, so that their reward can be told apart from the level's pay.
    const int paid = ResourcesManager::coins();
    ASSERT_NE(rt.scenes().findObject("ButtonOpenChests"), nullptr);
    runner.pointer().tap(centreOf("ButtonOpenChests"));
    runner.run(3);
    ASSERT_NE(rt.scenes().findObject("ChestPanel"), nullptr);
    runner.pointer().tap(centreOf("ButtonGetKeys"));
    runner.run(3);
    EXPECT_EQ(ResourcesManager::keys(), 3);
    runner.pointer().tap(centreOf("Chest4"));
    runner.run(3);
    EXPECT_EQ(ResourcesManager::keys(), 2);
    EXPECT_TRUE(ChestsManager::rewards[4]->open);
    runner.pointer().tap(centreOf("ChestNoThanks"));
    runner.run(3);
    EXPECT_EQ(rt.scenes().findObject("ChestPanel"), nullptr);
    EXPECT_EQ(rt.scenes().findObject("ButtonOpenChests"), nullptr) << "one visit per offer";
    EXPECT_EQ(LevelManager::currentLevel(), 4) << "the level was settled once";
    // The chest may hold something other than coins, which adds nothing to the balance: a chest of
    // 50 coins expects paid + 50, any other kind expects paid alone.
    const int chest = ChestsManager::rewards[4]->rewardType == ChestsManager::RewardTypes::Coins
                          ? ChestsManager::rewards[4]->amount
                          : 0;
    EXPECT_EQ(ResourcesManager::coins(), paid + chest);
}

}  // namespace
}  // namespace thimble::testing
