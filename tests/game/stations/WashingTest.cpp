// The washing station: the best depth below the water line is the phase's progress, and the
// shaders and the drops follow how wet the garment is.

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/stations/washing/WashDepth.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

class WashingTest : public InteractionFixture {
protected:
    WashingTest() {
        useLevelContent({}, {"Intro", "Cleaning", "Ironing", "End"});
        startLevel([this](engine::Scene& s) {
            jacket = s.createObject("Jacket");
            jacket->transform().setPosition({0.0f, 1.0f, 0.0f});
            water = s.createObject("WaterLine");
            drops = s.createObject("Drops")->addComponent<engine::ParticleSystem>();
            wash = s.createObject("Washing")->addComponent<WashDepth>();
            wash->phase = "Cleaning";
            wash->jacket = jacket;
            wash->waterLine = water;
            wash->drops = drops;
        });
    }
    void dipTo(float y, int framesThere = 10) {
        jacket->transform().setPosition({0.0f, y, 0.0f});
        frames(framesThere);
    }
    float global(const char* name) const { return engine::shaderGlobals().getFloat(name, -1.0f); }

    engine::GameObject* jacket = nullptr;
    engine::GameObject* water = nullptr;
    engine::ParticleSystem* drops = nullptr;
    WashDepth* wash = nullptr;
};

TEST_F(WashingTest, FiveAndAHalfUnitsDownWashesItAllAndItDripsThenDries) {
    advanceTo(Phases::Cleaning);
    frames(5);
    EXPECT_EQ(running()->amountComplete(), 0.0f) << "above the water nothing is washed";

    dipTo(-5.5f);
    EXPECT_NEAR(wash->cleanHeight, 0.9f, 1e-5f);
    EXPECT_NEAR(running()->amountComplete(), 1.0f, 1e-5f);
    EXPECT_EQ(global("_Dryness"), 0.0f);
    EXPECT_NEAR(global("_WetHeight"), 0.9f, 1e-5f);
    EXPECT_NEAR(global("_Cleanliness"), 0.9f, 1e-5f);
    EXPECT_EQ(drops->emissionRate(), 50.0f) << "a soaked garment drips at full rate";

    // Lifted out: it drips for about a second, then dries over about 3.3 seconds.
    dipTo(1.0f, 30);  // half a second out
    EXPECT_EQ(wash->dryness, 0.0f);
    EXPECT_EQ(drops->emissionRate(), 50.0f);
    frames(60);  // the first one-second check finds it out
    EXPECT_GT(wash->dryness, 0.0f);
    EXPECT_LT(wash->dryness, 1.0f);
    EXPECT_LT(drops->emissionRate(), 50.0f);
    EXPECT_GT(global("_Dryness"), 0.0f);
    frames(240);
    EXPECT_GE(wash->dryness, 1.0f);
    EXPECT_EQ(global("_WetHeight"), 0.0f);
    frames(1);
    EXPECT_EQ(drops->emissionRate(), 0.0f);
    EXPECT_NEAR(global("_Cleanliness"), 0.9f, 1e-5f) << "clean stays clean";
}

TEST_F(WashingTest, TheBestDepthCountsAndAShallowerDipDoesNotLowerIt) {
    advanceTo(Phases::Cleaning);
    dipTo(-2.5f);
    dipTo(1.0f, 400);  // out and dry
    EXPECT_NEAR(wash->cleanHeight, 0.4f, 1e-5f);
    EXPECT_NEAR(running()->amountComplete(), 4.0f / 9.0f, 1e-5f);
    dipTo(-1.0f);
    EXPECT_NEAR(wash->cleanHeight, 0.4f, 1e-5f);
    EXPECT_NEAR(running()->amountComplete(), 4.0f / 9.0f, 1e-5f);
}

TEST_F(WashingTest, InAnotherPhaseTheLookFollowsButNoProgressIsHandedOver) {
    advanceTo(Phases::Intro);
    dipTo(-3.0f);
    EXPECT_GT(global("_WetHeight"), 0.0f);
    EXPECT_EQ(drops->emissionRate(), 50.0f);
    EXPECT_EQ(running()->amountComplete(), 0.0f);
    // Switched off: the garment reads dry and unsoaked.
    wash->setEnabled(false);
    EXPECT_EQ(global("_WetHeight"), 0.0f);
    EXPECT_EQ(global("_Dryness"), 1.0f);
}

}  // namespace
}  // namespace thimble::testing
