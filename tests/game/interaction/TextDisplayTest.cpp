// The on-screen prompt: its animation, when it hides, and when hiding completes the phase.

#include "game/levelflow/TextDisplay.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

class TextDisplayTest : public InteractionFixture {
protected:
    /// A level whose prompt lasts 2 s and grows linearly from 0 to 1 over its life.
    void startWithPrompt(const PhaseTuning& tuning) {
        useLevelContent(tuning);
        startLevel([this](engine::Scene& s) {
            prompt = s.createObject("Prompt")->addComponent<TextDisplay>();
            prompt->canvasText = s.createObject("PromptText")->addComponent<engine::ui::Text>();
            prompt->animCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
            prompt->time = 2.0f;
        });
    }
    float scale() const { return prompt->canvasText->transform().localScale().x; }
    engine::GameObject& textObject() const { return prompt->canvasText->gameObject(); }

    TextDisplay* prompt = nullptr;
};

TEST_F(TextDisplayTest, PromptHidesAfterItsTimeAndCompletesThePhaseOnlyWhileItsTextIsActive) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "text active" : "text inactive");
        clearLevelflowEvents();
        CameraMovement::OnCameraMovementEnded.clear();
        startWithPrompt({{Phases::Intro, R"("autoCompleteOnHideText": true, "displayedText": "Hello")"}});
        textObject().setActive(active);

        const float start = now();
        CameraMovement::NotifyCameraMovementEnded();  // the arrival leaves the activity as it is
        EXPECT_EQ(prompt->canvasText->text, "Hello");
        EXPECT_EQ(textObject().activeSelf(), active);
        frames(60);
        EXPECT_NEAR(scale(), 0.5f, 0.02f);
        EXPECT_EQ(manager->currentPhase, Phases::Intro);

        ASSERT_TRUE(stepUntil([&] { return scale() == 0.0f; }, 200));
        EXPECT_NEAR(now() - start, 2.0f, 1.5f * kStep);
        EXPECT_EQ(manager->currentPhase, active ? Phases::Order : Phases::Intro);

        // Hiding by hand on an inactive text completes nothing either.
        if (!active) {
            prompt->HideText();
            EXPECT_EQ(manager->currentPhase, Phases::Intro);
        }
    }
}

TEST_F(TextDisplayTest, StayingPromptWaitsForFivePercentProgress) {
    const std::string stays = R"("textStaysUntilAction": true, "autoCompleteOnHideText": true)";
    startWithPrompt({{Phases::Sewing_1, stays}, {Phases::Ironing, stays}});
    advanceTo(Phases::Sewing_1);

    prompt->PlayText();
    EXPECT_TRUE(textObject().activeSelf());
    frames(180);  // well past the animation: the prompt holds its last scale
    EXPECT_EQ(manager->currentPhase, Phases::Sewing_1);
    EXPECT_GT(scale(), 0.95f);
    running()->FillTo(0.049f);
    frames(2);
    EXPECT_EQ(manager->currentPhase, Phases::Sewing_1);
    running()->FillTo(0.05f);
    frames(1);
    EXPECT_EQ(manager->currentPhase, Phases::Ironing);
    EXPECT_EQ(scale(), 0.0f);

    // Progress already made: the prompt hides as soon as its animation is over.
    running()->FillTo(0.3f);
    const float start = now();
    prompt->PlayText();
    ASSERT_TRUE(stepUntil([&] { return manager->currentPhase != Phases::Ironing; }, 200));
    EXPECT_NEAR(now() - start, 2.0f, 1.5f * kStep);
}

// With a curve that grows, holds and shrinks away, a prompt that waits for the player holds at the
// hold's size however long the wait, while one that does not wait shrinks away to nothing.
TEST_F(TextDisplayTest, StayingPromptHoldsFullSizeWhileTheOtherShrinksAway) {
    const std::string stays = R"("textStaysUntilAction": true, "autoCompleteOnHideText": true)";
    startWithPrompt({{Phases::Sewing_1, stays}, {Phases::Ironing, R"("displayedText": "Iron")"}});
    prompt->animCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                                {0.2f, 1.0f, 0.0f, 0.0f},
                                                {0.8f, 1.0f, 0.0f, 0.0f},
                                                {0.95f, 0.0f, 0.0f, 0.0f},
                                                {1.0f, 0.0f, 0.0f, 0.0f}});
    prompt->holdUntil = 0.8f;
    advanceTo(Phases::Sewing_1);
    prompt->PlayText();
    for (int second = 0; second < 5; ++second) {
        frames(60);
        if (second >= 1) {
            EXPECT_NEAR(scale(), 1.0f, 1e-4f) << "after " << second + 1 << " s";
        }
    }
    running()->FillTo(0.05f);
    frames(1);
    EXPECT_EQ(manager->currentPhase, Phases::Ironing);

    // Not waiting: in its last frames it is already gone, and it ends at nothing.
    prompt->PlayText();
    frames(116);  // 1.93 s of the 2
    EXPECT_EQ(scale(), 0.0f);
    frames(10);
    EXPECT_EQ(scale(), 0.0f);
}

TEST_F(TextDisplayTest, SecondPromptRunsBesideTheFirstAndOneHideStopsBoth) {
    startWithPrompt({});
    const size_t idle = runtime.tasks().count();
    prompt->PlayText("first");
    frames(30);
    prompt->PlayText("second");
    EXPECT_EQ(prompt->canvasText->text, "second");
    EXPECT_EQ(runtime.tasks().count(), idle + 2);

    // Both advance the shared time.
    const float before = prompt->value;
    frames(1);
    EXPECT_NEAR(prompt->value - before, 2.0f * kStep, 1e-5f);

    prompt->HideText();
    frames(1);
    EXPECT_EQ(runtime.tasks().count(), idle);
    EXPECT_EQ(scale(), 0.0f);
    const float stopped = prompt->value;
    frames(10);
    EXPECT_EQ(prompt->value, stopped);
    EXPECT_EQ(scale(), 0.0f);
}

}  // namespace
}  // namespace thimble::testing
