// The coverage checkers: the reading of a paint mask, its normalisation against the baseline, the
// first frame of the phase, the baseline window, other phases, and which checker is registered.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render.h"
#include "game/stations/ironing/CheckIronCompleted.h"
#include "game/stations/stains/CheckStainCompleted.h"
#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {
namespace {

class CoverageCheckerTest : public LevelflowFixture {
protected:
    CoverageCheckerTest() { mask.fill(engine::Color::black()); }

    /// A level with stain removal and ironing, and a checker of each kind on the mask; the level's
    /// first frame has run (Intro).
    void start() {
        useLevelContent({}, {"Intro", "StainRemoval", "Ironing", "End"});
        startLevel([&](engine::Scene& s) {
            stain = s.createObject("StainChecker")->addComponent<CheckStainCompleted>();
            stain->phase = "StainRemoval";
            stain->paintMask = &mask;
            iron = s.createObject("IronChecker")->addComponent<CheckIronCompleted>();
            iron->phase = "Ironing";
            iron->paintMask = &mask;
        });
        PhaseController::OnChangeCompleted.add([this](float f) { handed.push_back(f); });
    }
    /// Red at `red` (0..1) everywhere.
    void paint(float red) { mask.fill(engine::Color{red, 0.3f, 0.7f, 1}); }
    void frame() { runtime.step(kFrame); }
    std::vector<std::string> logFrom(size_t first) {
        std::vector<std::string> out;
        for (size_t i = first; i < runtime.log().lines().size(); ++i)
            out.push_back(runtime.log().lines()[i].text);
        return out;
    }

    engine::RenderTexture mask{512, 512};
    // Both pointers are set while start() builds the scene, so a test must call start() before
    // using them.
    CheckStainCompleted* stain = nullptr;
    CheckIronCompleted* iron = nullptr;
    std::vector<float> handed;
};

TEST_F(CoverageCheckerTest, AReadingIsTheMeanRedOfTheWholeMask) {
    start();
    ASSERT_TRUE(stain->rt);
    EXPECT_EQ(stain->rt->width(), 128);
    EXPECT_EQ(stain->rt->height(), 128);
    EXPECT_EQ(stain->rt->depth(), 32);

    paint(1.0f);
    EXPECT_EQ(stain->CalculateCompleted(), 1.0f) << "exactly 1 only when every texel is";
    EXPECT_EQ(engine::RenderTexture::active(), stain->rt.get()) << "the scratch copy stays active";
    paint(0.0f);
    EXPECT_EQ(stain->CalculateCompleted(), 0.0f);
    paint(0.25f);
    EXPECT_NEAR(stain->CalculateCompleted(), 0.25f, 0.5f / 255.0f) << "as near as 8 bits get to 0.25";
    // Left half white, right half black: half; green, blue and alpha play no part.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            mask.setPixel(x, y, x < 256 ? engine::Color::white() : engine::Color{0, 1, 1, 0});
    EXPECT_EQ(stain->CalculateCompleted(), 0.5f);
    // A mask of another size is scaled to the same 128 × 128 reading.
    engine::RenderTexture small(200, 100);
    small.fill(engine::Color::white());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) small.setPixel(x, y, engine::Color::black());
    stain->paintMask = &small;
    EXPECT_NEAR(stain->CalculateCompleted(), 0.75f, 0.01f);
    EXPECT_EQ(stain->offset, 0.0f);
    EXPECT_EQ(stain->completedAmount, 0.0f) << "a reading changes nothing";
}

TEST_F(CoverageCheckerTest, AReadingFollowsEveryChangeToTheMaskOrItsCopy) {
    // A reading is reused while nothing it came from changed: each step changes one source and the
    // reading must be the one a fresh checker would take.
    start();
    paint(0.0f);
    EXPECT_EQ(stain->CalculateCompleted(), 0.0f);
    EXPECT_EQ(stain->CalculateCompleted(), 0.0f) << "nothing changed";
    // One 4 × 4 block white: the read-back's one texel under it turns white.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) mask.setPixel(x, y, engine::Color::white());
    const float oneBlock = stain->CalculateCompleted();
    EXPECT_GT(oneBlock, 0.0f) << "a change of a few pixels is read";
    stain->rt->fill(engine::Color::white());  // the scratch copy overwritten behind its back
    EXPECT_EQ(stain->CalculateCompleted(), oneBlock);
    // Rows written alone (as a drawing does): the copy's rows under them are made again, and the
    // reading is the one of the whole mask read afresh. Rows 201 and 202 fall on copy row 50.
    float painted = oneBlock;
    for (const int rows : {1, 2, 9}) {
        SCOPED_TRACE(rows);
        for (int y = 201; y < 201 + rows; ++y)
            std::memset(mask.data() + size_t(y) * 512 * 4 + 1000, 255, 600);
        mask.markRowsChanged(201, 200 + rows);
        const float someRows = stain->CalculateCompleted();
        EXPECT_GT(someRows, painted);
        mask.markChanged();
        EXPECT_EQ(stain->CalculateCompleted(), someRows) << "as read from the whole mask";
        painted = someRows;
    }
    // Another mask, even one at the same count of changes, is read afresh.
    engine::RenderTexture other(512, 512);
    other.fill(engine::Color::white());
    stain->paintMask = &other;
    EXPECT_EQ(stain->CalculateCompleted(), 1.0f);
    stain->paintMask = &mask;
    EXPECT_EQ(stain->CalculateCompleted(), painted);
    EXPECT_EQ(engine::RenderTexture::active(), stain->rt.get()) << "a reused reading leaves it active too";
}

TEST_F(CoverageCheckerTest, FromTheSecondFrameOfItsPhaseItHandsOverTheNormalisedReading) {
    start();
    paint(0.8f);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(handed.empty()) << "not its phase yet";
    EXPECT_FALSE(stain->initialized);

    advanceTo(Phases::StainRemoval);
    // Cleared after the advance, so whatever was handed over on the way here does not count
    // against the first frame.
    handed.clear();
    const size_t logStart = runtime.log().lines().size();
    frame();  // first frame: a baseline starts, nothing is handed over
    EXPECT_TRUE(stain->initialized);
    EXPECT_TRUE(handed.empty());
    // The log shows the 0 that the offset holds while the baseline waits, not the 0.8 it gets when
    // the frame ends.
    EXPECT_EQ(logFrom(logStart), std::vector<std::string>{"offset = 0"});
    EXPECT_FLOAT_EQ(stain->offset, 0.8f) << "read at the end of that frame";

    struct Case {
        float offset;
        float red;
        float expected;  // what the controller is handed
    };
    // The expected value is (red - offset) / (1 - offset): 0.8 over 0.6 gives 0.2 / 0.4 = 0.5, and
    // 0.4 over 0.6 gives -0.2 / 0.4 = -0.5. Multiples of 0.2 are whole 8-bit steps (0.6 is 153),
    // so the tolerance can be tiny.
    const Case cases[] = {{0.6f, 0.8f, 0.5f}, {0.6f, 0.6f, 0.0f}, {0.6f, 0.4f, -0.5f}, {0.0f, 0.2f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.red);
        // Written directly rather than through SetOffset(), which would put it back to 0 and take
        // the new paint as the baseline.
        stain->offset = c.offset;
        paint(c.red);
        const size_t from = runtime.log().lines().size();
        frame();
        EXPECT_NEAR(stain->completedAmount, c.expected, 1e-5f);
        EXPECT_NEAR(running()->amountComplete(), std::max(0.0f, c.expected), 1e-5f)
            << "the controller clamps";
        const std::vector<std::string> lines = logFrom(from);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].rfind("Total Color: ", 0), 0u);
        EXPECT_EQ(lines[1], "offset: " + LogFloat(c.offset));
        EXPECT_EQ(lines[2], "newtotal: " + LogFloat(1.0f - c.offset));
        EXPECT_EQ(lines[3], "completedAmount: " + LogFloat(stain->completedAmount));
    }
    // The lines above are compared through LogFloat and could follow a change in its format; this
    // literal holds the printed text itself.
    EXPECT_EQ(runtime.log().lines().back().text, "completedAmount: 0.2");
}

TEST_F(CoverageCheckerTest, BetweenSetOffsetAndTheFrameEndTheRawReadingIsHandedOver) {
    start();
    advanceTo(Phases::StainRemoval);
    frame();
    paint(0.4f);
    // A value other than 0, so that the 0 expected after SetOffset() can only come from that call.
    stain->offset = 0.25f;
    stain->SetOffset();
    EXPECT_EQ(stain->offset, 0.0f) << "at once";
    stain->SetOffset();  // a second one waits alongside; both end together here
    frame();
    EXPECT_NEAR(handed.back(), 0.4f, 1e-5f) << "offset 0 while the baseline waits";
    EXPECT_NEAR(stain->offset, 0.4f, 1e-5f) << "the reading at the end of the frame";
    frame();
    // The new baseline equals the paint, so (0.4 - 0.4) / 0.6 leaves nothing completed.
    EXPECT_NEAR(stain->completedAmount, 0.0f, 1e-5f);
}

TEST_F(CoverageCheckerTest, ABaselineOfOneHandsOverOne) {
    // The mask was already white when the garment was drawn: nothing is left to do.
    start();
    advanceTo(Phases::StainRemoval);
    // Painted before the first frame of the phase, so the baseline read at the end of that frame
    // is already 1. The usual division would then be 0 / 0, which is why 1 is expected as a case
    // of its own.
    paint(1.0f);
    frame();
    ASSERT_EQ(stain->offset, 1.0f);
    frame();
    EXPECT_EQ(stain->completedAmount, 1.0f);
    EXPECT_EQ(running()->amountComplete(), 1.0f);
}

TEST_F(CoverageCheckerTest, InAnyOtherPhaseItNeitherReadsNorHandsOver) {
    start();
    advanceTo(Phases::Ironing);  // the stain checker's phase has passed; the iron checker's runs
    // Each reading writes the scratch copy, so an unchanged version number shows that none took
    // place, even one whose result was thrown away.
    const uint64_t scratch = stain->rt->version();
    handed.clear();
    const size_t from = runtime.log().lines().size();
    paint(0.5f);
    frame();
    paint(0.75f);
    frame();
    EXPECT_EQ(stain->rt->version(), scratch) << "its scratch copy untouched: no reading";
    EXPECT_FALSE(stain->initialized);
    EXPECT_TRUE(iron->initialized);
    ASSERT_EQ(handed.size(), 1u) << "only the iron checker, from its second frame";
    // 0.5 is stored as 128 and 0.75 as 191, so the result is 63 / 127, about 0.496. The 0.5 that
    // unrounded numbers would give lies outside the tolerance.
    EXPECT_NEAR(handed[0], (191.0f - 128.0f) / (255.0f - 128.0f), 1e-5f)
        << "0.75 over a baseline of 0.5, in 8 bits";
    EXPECT_TRUE(logFrom(from).empty()) << "the iron checker writes nothing";
}

TEST_F(CoverageCheckerTest, TheNewestCheckerOfAClassWins) {
    start();
    EXPECT_EQ(CheckStainCompleted::instance(), stain);
    EXPECT_EQ(CheckIronCompleted::instance(), iron);
    // The reference turns false once its object is destroyed. The plain pointer `stain` must not
    // be used after the next frame.
    const engine::Ref<CheckStainCompleted> first(stain);
    auto* second = runtime.scenes().activeScene().createObject("Later")->addComponent<CheckStainCompleted>();
    EXPECT_EQ(CheckStainCompleted::instance(), second);
    frame();
    EXPECT_FALSE(first) << "the earlier one is destroyed";
    EXPECT_EQ(CheckIronCompleted::instance(), iron) << "the other class keeps its own";

    // Enabling again must not make the registered checker take itself for a duplicate and destroy
    // itself.
    second->setEnabled(false);
    second->setEnabled(true);
    frame();
    EXPECT_EQ(CheckStainCompleted::instance(), second);
    EXPECT_TRUE(second->alive());
}

TEST_F(CoverageCheckerTest, AMissingMaskReadsZeroAndSaysSoOnce) {
    start();
    stain->paintMask = nullptr;
    EXPECT_EQ(stain->CalculateCompleted(), 0.0f);
    EXPECT_EQ(stain->CalculateCompleted(), 0.0f);
    int said = 0;
    for (const engine::LogLine& l : runtime.log().lines())
        said += l.text.find("has no paint mask") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace thimble::testing
