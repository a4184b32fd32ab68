/*
 * Checks the float helpers and their vector counterparts where they are easiest to get wrong:
 * outside the 0 to 1 range, below zero, across a wrap and past a target. The scalar cases are a
 * table of finished results compared in one loop.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine {
namespace {

struct ScalarCase {
    const char* what;
    // Computed while the table is built, so the loop compares without knowing which helper was
    // called.
    float actual;
    float expected;
};

TEST(MathScalar, HelpersAtTheirEdges) {
    // The wrapping rows by hand: repeat(-1, 3) adds one length to give 2, where fmod would give
    // -1. pingPong(4, 3) has gone 1 past the top and comes back down to 2. deltaAngle(10, 350) is
    // 340 forwards, so the shorter way, -20, is returned.
    const ScalarCase cases[] = {
        {"lerp clamps t", lerp(2, 4, 1.5f), 4},
        {"lerpUnclamped extrapolates", lerpUnclamped(2, 4, 1.5f), 5},
        {"inverseLerp", inverseLerp(2, 4, 3), 0.5f},
        {"inverseLerp clamps", inverseLerp(2, 4, 10), 1},
        {"inverseLerp of an empty range", inverseLerp(2, 2, 3), 0},
        {"moveTowards steps", moveTowards(0, 10, 3), 3},
        {"moveTowards steps down", moveTowards(0, -10, 3), -3},
        {"moveTowards does not overshoot", moveTowards(9, 10, 3), 10},
        {"smoothStep blends from..to", smoothStep(0, 10, 0.5f), 5},
        {"smoothStep eases", smoothStep(0, 1, 0.25f), 0.15625f},
        {"smoothStep clamps", smoothStep(2, 4, 7), 4},
        {"repeat wraps", repeat(7, 3), 1},
        {"repeat wraps negatives", repeat(-1, 3), 2},
        {"pingPong rises", pingPong(1, 3), 1},
        {"pingPong falls", pingPong(4, 3), 2},
        {"deltaAngle across 0", deltaAngle(350, 10), 20},
        {"deltaAngle backwards", deltaAngle(10, 350), -20},
        {"deltaAngle many turns", deltaAngle(0, 720 + 90), 90},
        {"clamp01", clamp01(-0.5f), 0},
        {"clamp with whole-number bounds stays a float", clamp(0.5, 0, 1), 0.5f},
        {"clamp of whole numbers", static_cast<float>(clamp(7, 0, 5)), 5},
    };
    for (const ScalarCase& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-6f) << c.what;

    // 1e-7 is about one float step at 1.0, so this pair differs by rounding alone.
    EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(approximately(1000.0f, 1000.0f + 1e-4f));  // relative to magnitude
    EXPECT_FALSE(approximately(1.0f, 1.001f));
}

TEST(MathVector, StepsAndBlends) {
    EXPECT_EQ(moveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 10}, 4), (Vec3{0, 0, 4}));
    // The target is 5 away and the step is 6, so the result is the target itself.
    EXPECT_EQ(moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 6), (Vec3{3, 4, 0}));
    EXPECT_EQ(lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 2.0f), (Vec3{2, 4, 6}));
    EXPECT_EQ(lerpUnclamped(Vec3{0, 0, 0}, Vec3{2, 4, 6}, -0.5f), (Vec3{-1, -2, -3}));
    EXPECT_FLOAT_EQ(distance(Vec3{1, 1, 1}, Vec3{4, 5, 1}), 5.0f);
}

}  // namespace
}  // namespace engine
