#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine {
namespace {

void expectNear(const Vec3& actual, const Vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The same rotation (q and -q are one rotation).
void expectSameRotation(const Quat& actual, const Quat& expected, float tolDegrees = 1e-3f) {
    EXPECT_LT(angle(actual, expected), tolDegrees);
}

struct AxisCase {
    Vec3 euler;
    Vec3 from;
    Vec3 to;
};

TEST(MathEuler, MapsAxesInTheGameFrame) {
    const AxisCase cases[] = {
        {{0, 90, 0}, vec3::forward, vec3::right},
        {{90, 0, 0}, vec3::forward, vec3::down},
        {{0, 0, 90}, vec3::right, vec3::up},
        {{0, -90, 0}, vec3::forward, vec3::left},
        // Order: z first, then x, then y.
        {{90, 90, 0}, vec3::right, vec3::back},     // x leaves right alone, y takes it back
        {{90, 0, 90}, vec3::right, vec3::forward},  // z takes right up, x takes up forward
        {{0, 90, 90}, vec3::right, vec3::up},       // y leaves up alone
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        expectNear(euler(c.euler) * c.from, c.to);
    }
}

TEST(MathEuler, AnglesRoundTripInZeroTo360) {
    const Vec3 cases[] = {{0, 0, 0},   {10, 20, 30},   {350, 200, 5}, {80, 359, 123},
                          {275, 1, 2}, {45, 180, 270}, {90, 30, 0},   {270, 300, 0}};
    for (const Vec3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const Vec3 back = eulerAngles(euler(e));
        EXPECT_NEAR(deltaAngle(back.x, e.x), 0.0f, 1e-3f);
        EXPECT_NEAR(deltaAngle(back.y, e.y), 0.0f, 1e-3f);
        EXPECT_NEAR(deltaAngle(back.z, e.z), 0.0f, 1e-3f);
    }
    // Any triple, including the poles, comes back as the same rotation with angles in [0, 360).
    for (float x = -180.0f; x <= 180.0f; x += 45.0f)
        for (float y = -170.0f; y <= 360.0f; y += 53.0f)
            for (float z = -90.0f; z <= 360.0f; z += 67.0f) {
                SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
                const Quat q = euler(x, y, z);
                const Vec3 e = eulerAngles(q);
                for (float a : {e.x, e.y, e.z}) {
                    EXPECT_GE(a, 0.0f);
                    EXPECT_LT(a, 360.0f);
                }
                expectSameRotation(euler(e), q);
            }
}

TEST(MathRotation, LookRotationPointsForwardAndKeepsUp) {
    expectSameRotation(lookRotation(vec3::forward), quat::identity);
    expectSameRotation(lookRotation(vec3::right), euler(0, 90, 0));
    expectSameRotation(lookRotation(vec3::down), euler(90, 0, 0));

    const Vec3 dir = glm::normalize(Vec3{1, 2, 3});
    const Quat q = lookRotation(Vec3{1, 2, 3} * 4.0f);
    expectNear(q * vec3::forward, dir);
    const Vec3 up = q * vec3::up;
    EXPECT_NEAR(glm::dot(up, dir), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(q * vec3::right, vec3::up), 0.0f, 1e-5f);  // no roll: right stays level
    EXPECT_GT(up.y, 0.0f);

    // A custom up rolls the result; forward along +z with up along +x puts local up on +x.
    expectNear(lookRotation(vec3::forward, vec3::right) * vec3::up, vec3::right);
}

TEST(MathRotation, LookRotationDegenerateInputs) {
    expectSameRotation(lookRotation(vec3::zero), quat::identity);
    expectNear(lookRotation(vec3::up) * vec3::forward, vec3::up);  // forward parallel to up
    expectNear(lookRotation(vec3::back) * vec3::forward, vec3::back);
}

TEST(MathRotation, InterpolationMidpointsTakeTheShortArc) {
    const Quat a = quat::identity;
    const Quat b = euler(0, 90, 0);
    expectSameRotation(slerp(a, b, 0.5f), euler(0, 45, 0));
    expectSameRotation(lerp(a, b, 0.5f), euler(0, 45, 0));
    // Slerp turns at constant speed, so a quarter of the way is 22.5; normalised lerp is not.
    EXPECT_NEAR(angle(a, slerp(a, b, 0.25f)), 22.5f, 1e-3f);
    // -b is the same rotation; both must still go the short way.
    expectSameRotation(slerp(a, -b, 0.5f), euler(0, 45, 0));
    expectSameRotation(lerp(a, -b, 0.5f), euler(0, 45, 0));
    // t is clamped.
    expectSameRotation(slerp(a, b, 2.0f), b);
    expectSameRotation(lerp(a, b, -1.0f), a);
    EXPECT_NEAR(glm::length(lerp(a, b, 0.3f)), 1.0f, 1e-6f);
}

TEST(MathRotation, AngleRotateTowardsInverse) {
    const Quat a = quat::identity;
    const Quat b = euler(0, 90, 0);
    EXPECT_NEAR(angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(angle(a, -b), 90.0f, 1e-3f);
    EXPECT_NEAR(angle(a, rotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    expectSameRotation(rotateTowards(a, b, 200.0f), b);  // never overshoots
    expectNear(inverse(b) * (b * Vec3{1, 2, 3}), Vec3{1, 2, 3});
    expectNear(angleAxis(90.0f, Vec3{0, 5, 0}) * vec3::forward, vec3::right);
}

}  // namespace
}  // namespace engine
