/*
 * Checks the conversion between local and world poses on one parent and child pair. The fixture
 * gives the parent a shift, a quarter turn and a scale together, so leaving out or misordering a
 * part of the conversion shows in the numbers. Each test starts from a freshly built pair.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/core.h"

using namespace engine;

namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

glm::quat yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

struct TransformTest : ::testing::Test {
    Runtime rt;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    void SetUp() override {
        rt.scenes().loadSceneNow("t", [&](Scene& s) {
            parent = s.createObject("parent");
            child = s.createObject("child", parent);
        });
        parent->transform().setLocalPosition({10, 0, 0});
        parent->transform().setLocalRotation(yaw(90));  // left-handed: +z turns to +x
        parent->transform().setLocalScale(glm::vec3(2));
        child->transform().setLocalPosition({0, 1, 1});
    }
};

}  // namespace

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    // Local (0, 1, 1) scaled by 2, turned 90° about y (+z → +x), moved by (10, 0, 0).
    expectNear(child->transform().position(), {12, 2, 0});
    expectNear(child->transform().forward(), {1, 0, 0});
    expectNear(child->transform().lossyScale(), {2, 2, 2});
    expectNear(parent->transform().inverseTransformPoint(child->transform().position()), {0, 1, 1});
}

TEST_F(TransformTest, SettingTheWorldPositionSolvesForTheLocalOne) {
    child->transform().setPosition({10, 0, 4});
    // The offset from the parent is (0, 0, 4); undoing the turn takes +z to -x, giving (-4, 0, 0),
    // and halving for the scale gives (-2, 0, 0).
    expectNear(child->transform().localPosition(), {-2, 0, 0});
    expectNear(child->transform().position(), {10, 0, 4});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOneOnRequest) {
    const glm::vec3 world = child->transform().position();
    child->transform().setParent(nullptr, true);
    expectNear(child->transform().position(), world);
    expectNear(child->transform().lossyScale(), {2, 2, 2});
    child->transform().setParent(&parent->transform(), false);
    // While unparented, the local position equalled the world one, (12, 2, 0). Keeping it under
    // the parent moves the child in the world, to (10, 4, -24).
    expectNear(child->transform().localPosition(), {12, 2, 0});  // the local pose was kept
    // A parent cannot become its own child's child.
    parent->transform().setParent(&child->transform());
    // The call is refused and the parent stays at the root; accepting it would close a loop in the
    // hierarchy.
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTargetWithUpLeaningToWorldUp) {
    // Detaching with the local pose kept drops the parent's turn and scale, so the directions
    // below depend on lookAt alone.
    child->transform().setParent(nullptr, false);
    child->transform().setPosition({0, 0, 0});
    child->transform().lookAt({0, 5, 5});
    expectNear(child->transform().forward(), glm::normalize(glm::vec3(0, 1, 1)));
    EXPECT_GT(child->transform().up().y, 0.0f);
    expectNear(child->transform().right(), {1, 0, 0});  // left-handed: right = up × forward
}
