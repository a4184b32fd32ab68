// Phase-bound groups of objects, the fade panel, and the one object that survives scene loads.

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/levelflow/ActiveManager.h"
#include "game/levelflow/DontDestroy.h"
#include "game/levelflow/FadeManager.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

/// Writes "<object>.on" / "<object>.off" into a shared log as its object is switched.
class SwitchProbe : public engine::Component {
public:
    explicit SwitchProbe(std::vector<std::string>& log) : log_(log) {}

protected:
    void onEnable() override { log_.push_back(gameObject().name + ".on"); }
    void onDisable() override { log_.push_back(gameObject().name + ".off"); }

private:
    // A reference, so that probes on different objects write to one list and the order of switches
    // across objects can be checked.
    std::vector<std::string>& log_;
};

class SceneServicesTest : public InteractionFixture {
protected:
    std::vector<std::string> log;
};

// On a phase change the old phase's groups go off before the new one's come on, both in list
// order. The exact logs pin this order as well as the final states.
TEST_F(SceneServicesTest, GroupsFollowTheirPhasesInListOrderAndEndGroupsStayOn) {
    useLevelContent();
    engine::GameObject* bell = nullptr;
    startLevel([&](engine::Scene& s) {
        auto object = [&](const std::string& name) {
            engine::GameObject* o = s.createObject(name);
            o->addComponent<SwitchProbe>(log);
            // Starts switched off, so that the first entry for an object can only be its group
            // turning it on.
            o->setActive(false);
            return engine::Ref<engine::GameObject>(o);
        };
        const auto iron = object("iron"), board = object("board"), steam = object("steam"),
                   thread = object("thread");
        const auto end = object("bell");
        bell = end.get();
        auto* groups = s.createObject("ActiveManager")->addComponent<ActiveManager>();
        // Ironing is listed twice on purpose: both of its groups must follow the phase. The thread
        // is shared with Sewing_1 to test the handover between two phases.
        groups->phaseActiveObjects = {
            {"Ironing", {iron, board}}, {"Sewing_1", {thread}}, {"Ironing", {steam, thread}}, {"End", {end}}};
    });
    advanceTo(Phases::Sewing_1);
    // The log was not cleared before this, so it also shows that Intro and Order switched nothing.
    EXPECT_EQ(log, std::vector<std::string>{"thread.on"});

    log.clear();
    advanceTo(Phases::Ironing);  // thread belongs to both phases: off with one, on with the other
    // Were the new groups switched on first, the shared thread would be turned off afterwards and
    // be missing from Ironing.
    EXPECT_EQ(log, (std::vector<std::string>{"thread.off", "iron.on", "board.on", "steam.on", "thread.on"}));

    log.clear();
    advanceTo(Phases::End);
    EXPECT_EQ(log, (std::vector<std::string>{"iron.off", "board.off", "steam.off", "thread.off", "bell.on"}));

    log.clear();
    manager->CompleteCurrentPhase();  // End ends, the game ends
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(bell->activeSelf());
}

TEST_F(SceneServicesTest, FadeDarkensThenBrightensOverTwoSecondsEachAndTakesThePointerMeanwhile) {
    useLevelContent();
    FadeManager* fade = nullptr;
    loadLevel([&](engine::Scene& s) {
        engine::GameObject* panel = s.createObject("Fade");
        // Off to begin with, so that finding it on after DoFade proves the fade turned it on.
        panel->addComponent<engine::ui::Image>()->raycastTarget = false;
        fade = panel->addComponent<FadeManager>();
    });
    ASSERT_EQ(FadeManager::instance(), fade);
    engine::ui::Image* image = fade->panel.get();
    ASSERT_NE(image, nullptr);

    const float start = now();
    float darkAt = -1.0f, brightAt = -1.0f;
    // The second fade starts from the first one's callback, at full darkness. The callbacks write
    // to locals of this test, so both must have run before it returns; the wait below sees to
    // that.
    fade->DoFade([&] {
        darkAt = now();
        EXPECT_EQ(image->color.a, 1.0f);
        fade->DoUnFade([&] {
            brightAt = now();
            EXPECT_TRUE(image->raycastTarget) << "released only after the callback";
        });
    });
    EXPECT_TRUE(image->raycastTarget);
    // The call itself sets the panel to clear black; darkening comes only with the frames that
    // follow.
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(image->color.r + image->color.g + image->color.b, 0.0f);

    // 60 frames are 1 s of the 2 s fade, so the alpha should be about half.
    frames(60);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    bool tookThePointerThroughout = true;
    ASSERT_TRUE(stepUntil(
        [&] {
            // Sampled before every step, so a gap between the two fades would be caught. Once
            // brightAt is set the panel may let go of the pointer.
            tookThePointerThroughout = tookThePointerThroughout && (brightAt >= 0.0f || image->raycastTarget);
            return brightAt >= 0.0f;
        },
        400));
    EXPECT_TRUE(tookThePointerThroughout);
    EXPECT_NEAR(darkAt - start, 2.0f, 1.5f * kStep);
    EXPECT_NEAR(brightAt - darkAt, 2.0f, 1.5f * kStep);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(image->raycastTarget);
}

TEST_F(SceneServicesTest, OnlyTheFirstKeeperSurvivesReloads) {
    constexpr int kScene = 42;
    runtime.scenes().registerScene(kScene, "Keeper", [](engine::Scene& s) {
        s.createObject("Keeper")->addComponent<DontDestroy>();
        s.createObject("Scenery");
    });
    ASSERT_TRUE(runtime.scenes().loadSceneNow(kScene));
    DontDestroy* first = DontDestroy::instance();
    ASSERT_NE(first, nullptr);

    // Builds a second Keeper while the first is alive. The instance must still be the first one
    // straight away, before any frame has run.
    ASSERT_TRUE(runtime.scenes().loadSceneNow(kScene));
    EXPECT_EQ(DontDestroy::instance(), first) << "the copy, created and enabled, never takes over";
    frames(1);
    runtime.scenes().loadScene(kScene);  // a replay: at the end of the frame
    // One frame to reach the deferred load at its end, and one more for the new copy to be gone
    // before counting.
    frames(2);

    const std::vector<DontDestroy*> keepers = runtime.scenes().findObjectsOfType<DontDestroy>(true);
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers[0], first);
    EXPECT_EQ(DontDestroy::instance(), first);
    // The keeper has moved from the scene that created it to the persistent one, which is why
    // reloading that scene does not destroy it.
    EXPECT_EQ(&first->gameObject().scene(), &runtime.scenes().persistentScene());
}

}  // namespace
}  // namespace thimble::testing
