// The price tag's timing frame by frame and the prices it writes, and the cash display's counter.

#include <memory>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/levelflow/CoinsController.h"
#include "game/levelflow/PriceTagManager.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Steps a small level frame by frame to check when a price tag appears, grows, writes its price
// and goes, and how the cash counter follows. start() builds the scene and leaves Intro running;
// until() then steps to a time measured from a given moment, and the tests sample shown() and
// scale() between steps. The prices meet in the level manager's initialPrice and endPrice, and the
// counter moves when Intro and End complete. The balance outlives a scene in the preference store,
// so tests that need a known one prepare the store before start().
class PriceTagTest : public InteractionFixture {
protected:
    void start() {
        useContentWithSetup();
        startLevel([&](engine::Scene& s) {
            tag = s.createObject("PriceTag")->addComponent<PriceTagManager>();
            tag->tweenCurve = engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});         // linear growth
            tag->tweenCurve2 = engine::AnimationCurve({{0, 1.2f, 0, 0}, {1, 1.2f, 0, 0}});  // a held bump
            tag->panel = s.createObject("Tag");
            // Off from the start, so shown() turns true only when something switches the panel on.
            tag->panel->setActive(false);
            tag->price = s.createObject("Price", tag->panel.get())->addComponent<engine::ui::Text>();
            tag->sparkles = s.createObject("Sparkles")->addComponent<engine::ParticleSystem>();
            tag->sparkles->main().playOnAwake = false;
            cash = s.createObject("Cash")->addComponent<CoinsController>();
            cash->text = s.createObject("CashText")->addComponent<engine::ui::Text>();
        });
    }
    bool shown() const { return tag->panel->activeSelf(); }
    float scale() const { return tag->panel->transform().localScale().x; }
    /// Frames until `seconds` of game time have passed since `from`.
    void until(float from, float seconds) {
        while (now() - from < seconds - 1e-4f) frames(1);
    }

    PriceTagManager* tag = nullptr;
    CoinsController* cash = nullptr;
};

// A 0.35 s wait and 0.7 s of growth make the tag full at 1.05 s. On the linear curve the scale is
// about 0.05 / 0.7 = 0.07 at 0.40 s and 0.65 / 0.7 = 0.93 at 1.0 s, so the bounds leave room for a
// frame's error.
TEST_F(PriceTagTest, TheIntroTagWaitsGrowsSetsThePriceAndShrinksOnceTheNextPhaseIsHalfDone) {
    start();  // Intro began at the end of the first frame
    const float began = now();
    until(began, 0.30f);
    EXPECT_FALSE(shown()) << "nothing shows for the first 0.35 s";
    until(began, 0.40f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(manager->initialPrice, 5.0f);
    EXPECT_EQ(tag->price->text, "5");
    EXPECT_GT(scale(), 0.0f);
    EXPECT_LT(scale(), 0.2f) << "growing over 0.7 s";
    until(began, 1.0f);
    EXPECT_GT(scale(), 0.85f);

    manager->CompleteCurrentPhase();  // Order begins: it hides the tag at once
    EXPECT_FALSE(shown());
    // Well past the 1.05 s where growth ends: hiding the panel does not stop the task that scales
    // it.
    until(began, 2.0f);
    EXPECT_NEAR(scale(), 1.0f, 0.05f) << "the task goes on unseen, waiting for half progress";
    running()->FillTo(0.5f);
    frames(2);  // the shrink's first frame plays the growth's last sample, 1
    EXPECT_LT(scale(), 1.0f) << "shrinking from the frame the phase reached half progress";
    EXPECT_GT(scale(), 0.9f);
}

// The samples at 1.0 s and 1.10 s straddle the end of growth at 1.05 s, where the price, the
// sparkles and the bump arrive together.
TEST_F(PriceTagTest, TheEndTagShowsTheEarnedPriceWithSparklesExactlyWhenItHasGrown) {
    start();
    advanceTo(Phases::End);
    manager->currentStars = 2;
    const float began = now();
    tag->price->text = "5";
    until(began, 1.0f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(tag->price->text, "5") << "the old price until the growth ends";
    EXPECT_FALSE(tag->sparkles->isPlaying());
    until(began, 1.10f);
    EXPECT_EQ(tag->price->text, "100");
    EXPECT_EQ(manager->endPrice, 100.0f);
    EXPECT_TRUE(tag->sparkles->isPlaying());
    EXPECT_NEAR(scale(), 1.2f, 1e-4f) << "the bump";
    running()->FillTo(0.6f);
    until(began, 1.50f);
    EXPECT_FALSE(tag->sparkles->isPlaying());
    until(began, 2.30f);
    EXPECT_FALSE(shown()) << "shrunk away and hidden";
}

TEST_F(PriceTagTest, NoStarsEarnNothing) {
    start();
    advanceTo(Phases::End);
    manager->currentStars = 0;
    // now() is evaluated once, for the call, so this runs 1.2 s from here, past the end of growth.
    until(now(), 1.2f);
    EXPECT_EQ(tag->price->text, "0");
    EXPECT_EQ(manager->endPrice, 0.0f);
}

TEST_F(PriceTagTest, PhasesShorterThanTheTagStillMoveTheCashByTheirPrices) {
    engine::prefs::store().deleteKey("currentCoins");
    start();
    ASSERT_EQ(cash->text->text, "$ 0020.75");
    frames(3);  // well inside the tag's first 0.35 s
    manager->CompleteCurrentPhase();
    EXPECT_EQ(cash->text->text, "$ 0015.75") << "the customer's 5, though the tag never showed";
    const Phases order = manager->currentPhase;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        ASSERT_FALSE(shown()) << "the intro tag came back in " << PhasesName(order) << " at frame " << i;
    }
    ASSERT_EQ(manager->currentPhase, order);

    // The guard bounds the loop, so a phase that stops advancing fails the assertion below instead
    // of hanging the test.
    for (int guard = 0; manager->currentPhase != Phases::End && guard < kPhasesCount; ++guard) {
        manager->currentStars = 2;
        manager->CompleteCurrentPhase();
    }
    ASSERT_EQ(manager->currentPhase, Phases::End);
    frames(3);
    manager->CompleteCurrentPhase();
    EXPECT_EQ(cash->text->text, "$ 0115.75") << "the 100 of two stars, though the tag never showed";
    frames(60);
    EXPECT_FALSE(shown());
}

// Padding counts integer digits only: the minus sign stands before the zeros and takes none of the
// four places, and a longer number such as 12345 is kept whole.
TEST(CashFormat, AtLeastFourIntegerDigitsAndTwoDecimals) {
    EXPECT_EQ(CoinsController::FormatCash(20.75f), "$ 0020.75");
    EXPECT_EQ(CoinsController::FormatCash(3.01f), "$ 0003.01");
    EXPECT_EQ(CoinsController::FormatCash(12345.5f), "$ 12345.50");
    EXPECT_EQ(CoinsController::FormatCash(-1.5f), "$ -0001.50");
    EXPECT_EQ(CoinsController::FormatCash(0.0f), "$ 0000.00");
}

TEST_F(PriceTagTest, TheCashCounterIsToppedUpWhenLowAndMovesWithTheTwoPrices) {
    struct Case {
        float stored;
        float shown;
    };
    // The limit is inclusive: 3.00 is raised to 20.75, while 3.01 stays.
    for (const Case c : {Case{3.0f, 20.75f}, Case{3.01f, 3.01f}, Case{0.0f, 20.75f}}) {
        engine::prefs::store().setFloat("currentCoins", c.stored);
        // The balance is also held in a static, which could otherwise carry the last pass's coins
        // past the newly stored value.
        clearStatics();
        start();
        EXPECT_FLOAT_EQ(CoinsController::coins(), c.shown) << c.stored;
        EXPECT_EQ(cash->text->text, CoinsController::FormatCash(c.shown));
        runtime.scenes().unloadAll();
    }

    engine::prefs::store().deleteKey("currentCoins");  // a first run
    clearStatics();
    start();
    EXPECT_EQ(cash->text->text, "$ 0020.75");
    manager->initialPrice = 5.0f;
    manager->CompleteCurrentPhase();  // the end of Intro
    EXPECT_EQ(cash->text->text, "$ 0015.75");
    advanceTo(Phases::End);
    manager->endPrice = 100.0f;
    manager->CompleteCurrentPhase();
    EXPECT_EQ(cash->text->text, "$ 0115.75");
    EXPECT_FLOAT_EQ(engine::prefs::store().getFloat("currentCoins"), 115.75f)
        << "kept as a float under currentCoins";
}

}  // namespace
}  // namespace thimble::testing
