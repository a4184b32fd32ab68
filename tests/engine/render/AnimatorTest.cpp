// The animator plays its controller's clips on named children: eased keys, loops and one-shots,
// states chosen by parameters, cross-fades, idle variants that change only at the end of a round.

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

namespace engine {
namespace {

// A figure with an arm that waves while "Order" holds, two idle variants picked by "Random" at the
// end of a round, and a one-shot bow on a trigger.
const assets::MemoryFiles kFiles = {
    {"Animations/IdleA.json",
     R"({"length": 2, "tracks": [{"path": "Body/Arm", "property": "rotation",
                                  "times": [0, 1, 2], "values": [[0, 0, 0], [0, 0, 10], [0, 0, 0]]}]})"},
    {"Animations/IdleB.json",
     R"({"length": 2, "tracks": [{"path": "Body", "property": "position",
                                  "times": [0, 2], "values": [[0, 0, 0], [0, 0, 0]]},
                                 {"path": "Body/Arm", "property": "rotation",
                                  "times": [0, 2], "values": [[0, 0, -20], [0, 0, -20]]}]})"},
    {"Animations/Wave.json",
     R"({"length": 1, "tracks": [{"path": "Body/Arm", "property": "rotation",
                                  "times": [0, 1], "values": [[0, 0, 90], [0, 0, 90]]}]})"},
    {"Animations/Bow.json",
     R"({"length": 1, "loop": false,
         "tracks": [{"path": "Body", "property": "scale", "times": [0, 1], "values": [[1, 1, 1], [1, 0.5, 1]]}]})"},
    {"Animators/Figure.json",
     R"({"states": [{"name": "IdleA", "clip": "Animations/IdleA"}, {"name": "IdleB", "clip": "Animations/IdleB"},
                    {"name": "Wave", "clip": "Animations/Wave"}, {"name": "Bow", "clip": "Animations/Bow"}],
         "transitions": [
           {"to": "Bow", "fade": 0, "conditions": [{"parameter": "Bow", "mode": "Trigger"}]},
           {"to": "Wave", "fade": 0.5, "conditions": [{"parameter": "Order", "mode": "If"}]},
           {"from": "Wave", "to": "IdleA", "fade": 0, "conditions": [{"parameter": "Order", "mode": "IfNot"}]},
           {"from": "IdleA", "to": "IdleB", "atEnd": true, "fade": 0,
            "conditions": [{"parameter": "Random", "mode": "Equals", "threshold": 1}]},
           {"from": "IdleB", "to": "IdleA", "atEnd": true, "fade": 0,
            "conditions": [{"parameter": "Random", "mode": "Equals", "threshold": 0}]}]})"},
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        rt.addService(assets::AssetDatabase::inMemory(kFiles));
        GameObject* figure = scenes().activeScene().createObject("Figure");
        body = scenes().activeScene().createObject("Body", figure);
        arm = scenes().activeScene().createObject("Arm", body);
        arm->transform().setLocalPosition({0.5f, 1.0f, 0.0f});
        anim = figure->addComponent<Animator>();
        anim->setController(assets::database().load<AnimatorController>("Animators/Figure"));
    }
    float armZ() const { return eulerAngles(arm->transform().localRotation()).z; }
    // Degrees in -180..180.
    static float wrapped(float a) { return a > 180.0f ? a - 360.0f : a; }

    Runtime rt;
    GameObject* body = nullptr;
    GameObject* arm = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, ALoopEasesBetweenItsKeysAndLeavesWhatItDoesNotMoveAlone) {
    rt.run(25, 0.02f);  // half a second: halfway to the first key, eased
    EXPECT_EQ(anim->currentStateName(), "IdleA");
    EXPECT_NEAR(wrapped(armZ()), 5.0f, 0.05f);
    rt.run(25, 0.02f);
    EXPECT_NEAR(wrapped(armZ()), 10.0f, 0.05f);
    rt.step(1.25f);  // 2.25 s: round two, a quarter of the way to its first key, eased
    EXPECT_NEAR(wrapped(armZ()), 10.0f * 0.15625f, 0.05f);
    // Only the rotation is keyed: the arm keeps its authored place.
    EXPECT_EQ(arm->transform().localPosition(), Vec3(0.5f, 1.0f, 0.0f));
}

TEST_F(AnimatorTest, ABoolCrossFadesIntoItsStateAndBack) {
    rt.run(50, 0.02f);  // IdleA at its peak, 10 degrees
    anim->setBool("Order", true);
    rt.step(0.001f);  // taken in this frame; the fade starts from the old pose
    EXPECT_EQ(anim->currentStateName(), "Wave");
    EXPECT_TRUE(anim->isFading());
    rt.step(0.25f);  // half of the half-second fade
    const float half = wrapped(armZ());
    EXPECT_GT(half, 40.0f);
    EXPECT_LT(half, 60.0f);
    rt.step(0.3f);
    EXPECT_FALSE(anim->isFading());
    EXPECT_NEAR(wrapped(armZ()), 90.0f, 0.05f);
    anim->setBool("Order", false);
    rt.step(0.01f);
    EXPECT_EQ(anim->currentStateName(), "IdleA");
}

TEST_F(AnimatorTest, AnIdleVariantChangesOnlyAtTheEndOfARoundAndSpeedScalesTime) {
    anim->setInteger("Random", 1);
    rt.run(4, 0.25f);  // one second: IdleA is midway, and stays
    EXPECT_EQ(anim->currentStateName(), "IdleA");
    rt.run(4, 0.25f);  // two seconds: the round is over
    EXPECT_EQ(anim->currentStateName(), "IdleB");
    EXPECT_NEAR(wrapped(armZ()), -20.0f, 0.05f);

    anim->setInteger("Random", 0);
    anim->setSpeed(2.0f);
    rt.run(3, 0.25f);  // 1.5 s of IdleB's two
    EXPECT_EQ(anim->currentStateName(), "IdleB");
    rt.run(2, 0.25f);  // its round ends half-way through the first of these frames
    EXPECT_EQ(anim->currentStateName(), "IdleA");
    EXPECT_NEAR(anim->stateTime(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, ATriggerPlaysAOneShotThatHoldsItsLastPoseAndIsUsedUp) {
    anim->setTrigger("Bow");
    rt.run(30, 0.1f);
    EXPECT_EQ(anim->currentStateName(), "Bow");
    EXPECT_FALSE(anim->isTriggerSet("Bow"));
    EXPECT_NEAR(body->transform().localScale().y, 0.5f, 1e-5f);
}

TEST(AnimatorAssets, MalformedClipsAndStatesNameTheirFieldAndAMissingChildIsToldOnce) {
    Runtime rt;
    rt.addService(assets::AssetDatabase::inMemory({
        {"Animations/Short.json",
         R"({"tracks": [{"path": "A", "property": "scale", "times": [0, 1], "values": [[1, 1, 1]]}]})"},
        {"Animations/Ok.json",
         R"({"tracks": [{"path": "Nobody", "property": "scale", "times": [0], "values": [[2, 2, 2]]}]})"},
        {"Animators/Lost.json",
         R"({"states": [{"name": "A", "clip": "Animations/Ok"}], "transitions": [{"to": "B"}]})"},
        {"Animators/Ok.json", R"({"states": [{"name": "A", "clip": "Animations/Ok"}]})"},
    }));
    try {
        assets::database().load<AnimationClip>("Animations/Short");
        FAIL() << "a track with fewer values than times loaded";
    } catch (const assets::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("tracks[0].values"), std::string::npos) << e.what();
    }
    try {
        assets::database().load<AnimatorController>("Animators/Lost");
        FAIL() << "a transition to no state loaded";
    } catch (const assets::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("transitions[0].to"), std::string::npos) << e.what();
    }
    auto* anim = scenes().activeScene().createObject("Figure")->addComponent<Animator>();
    anim->setController(assets::database().load<AnimatorController>("Animators/Ok"));
    rt.run(3, 0.02f);
    int told = 0;
    for (const LogLine& l : rt.log().lines()) told += l.text.find("\"Nobody\"") != std::string::npos;
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace engine
