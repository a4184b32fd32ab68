// The celebration effects around the ends of phases, and the global touch guard on buttons.

#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ui.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Checks two things that the game's components share through statics: the celebration effects,
// reached through the current VFXManager, and the OverButton flag that says whether a finger is on
// a button. The effects tests build managers into the level scene, drive phases through
// GameManager and compare play counts. The guard tests put one button on a canvas and feed an
// Input service, stepping the runtime once after each press or release so that the event is
// handled before the flag is read. The base fixture resets the flag before and after each test, so
// no test inherits it.
class EffectsTest : public InteractionFixture {
protected:
    static engine::ParticleSystem* effect(engine::Scene& s, const std::string& name) {
        auto* ps = s.createObject(name)->addComponent<engine::ParticleSystem>();
        // Without this an effect could play as the scene wakes, and the play counts would no
        // longer hold only the plays a manager asked for.
        ps->main().playOnAwake = false;
        return ps;
    }
    /// A manager with both effects, enabled after the fixture's own.
    VFXManager* addManager(engine::Scene& s, const std::string& name) {
        auto* m = s.createObject(name)->addComponent<VFXManager>();
        m->starsVFX = effect(s, name + "Stars");
        m->sparksVFX = effect(s, name + "Sparks");
        return m;
    }
};

TEST_F(EffectsTest, SparksPlayWhileCompletableAndStarsBurstAtEachPhaseEnd) {
    useLevelContent();
    VFXManager* effects = nullptr;
    startLevel([&](engine::Scene& s) { effects = addManager(s, "Effects"); });
    ASSERT_EQ(VFXManager::instance(), effects) << "the last manager enabled";
    advanceTo(Phases::Sewing_1);
    // The earlier phases have already ended and added their bursts, so the later check compares
    // against this count, not against zero.
    const int starsBefore = effects->starsVFX->playCount();
    EXPECT_GT(starsBefore, 0) << "every phase end so far";

    running()->FillTo(0.6f);
    running()->FillTo(0.7f);  // asked again while playing: no restart
    EXPECT_TRUE(effects->sparksVFX->isPlaying());
    EXPECT_EQ(effects->sparksVFX->playCount(), 1);
    EXPECT_EQ(effects->sparksStarted(), 1);

    bool sparksDuringEnd = false;
    int starsDuringEnd = 0;
    // Samples both effects from inside CompleteCurrentPhase, because once that call returns the
    // order of stars, subscribers and sparks can no longer be seen. The listener refers to locals,
    // so the event must not be raised after this test body.
    GameManager::OnEndPhase.add([&](Phases) {
        sparksDuringEnd = effects->sparksVFX->isPlaying();
        starsDuringEnd = effects->starsVFX->playCount();
    });
    manager->CompleteCurrentPhase();
    EXPECT_EQ(starsDuringEnd, starsBefore + 1) << "stars before the end-phase subscribers";
    EXPECT_TRUE(sparksDuringEnd) << "sparks stop after them";
    EXPECT_FALSE(effects->sparksVFX->isPlaying());
}

TEST_F(EffectsTest, StarsPlayOnTheLastManagerEnabled) {
    useLevelContent();
    VFXManager* first = nullptr;
    VFXManager* second = nullptr;
    loadLevel([&](engine::Scene& s) {
        first = addManager(s, "First");
        second = addManager(s, "Second");
    });
    // Called directly, with no phase ending, so the counts of 1 and 0 depend only on which manager
    // is the current instance.
    VFXManager::instance()->DoStars();
    EXPECT_EQ(second->starsVFX->playCount(), 1);
    EXPECT_EQ(first->starsVFX->playCount(), 0);
}

class TouchGuardTest : public InteractionFixture {
protected:
    TouchGuardTest() {
        useLevelContent();
        loadLevel([this](engine::Scene& s) {
            engine::GameObject* canvas = s.createObject("GuardCanvas");
            canvas->addComponent<engine::ui::Canvas>();
            button = s.createObject("Button", canvas);
            auto& rect = engine::ui::RectTransform::of(*button);
            // Anchors and pivot in the corner with a size of 200 by 200 make the button cover 0 to
            // 200 on both axes, which puts the test point (100, 100) in its middle.
            rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
            rect.sizeDelta = {200.0f, 200.0f};
            button->addComponent<engine::ui::Image>();
            button->addComponent<engine::ui::Button>();
            button->addComponent<OverButton>();
        });
        engine::ui::eventSystem();
    }
    void step() { runtime.step(kStep); }

    // Member initialisers run before the constructor body, so the service is registered before the
    // level with the button is loaded.
    engine::input::Input& input = runtime.addService(std::make_unique<engine::input::Input>(720, 1280));
    engine::GameObject* button = nullptr;
    const engine::Vec2 onButton{100.0f, 100.0f};
};

TEST_F(TouchGuardTest, EnteringAndLeavingAButtonSetsAndClearsTheFlag) {
    EXPECT_FALSE(OverButton::isOver());
    input.press(onButton);  // a finger enters with its press
    step();
    EXPECT_TRUE(OverButton::isOver());
    input.release(onButton);
    step();
    EXPECT_FALSE(OverButton::isOver());

    // A menu set the flag; a button entered and left still clears it.
    OverButton::setIsOver(true);
    input.press(onButton);
    step();
    input.release(onButton);
    step();
    EXPECT_FALSE(OverButton::isOver());
}

TEST_F(TouchGuardTest, DisablingAButtonUnderTheFingerClearsTheFlag) {
    input.press(onButton);
    step();
    ASSERT_TRUE(OverButton::isOver());
    // No step follows: the flag has to be cleared by the deactivation itself, while the finger is
    // still down.
    button->setActive(false);
    EXPECT_FALSE(OverButton::isOver());
}

}  // namespace
}  // namespace thimble::testing
