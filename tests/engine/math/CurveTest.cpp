/*
 * Samples keyframe curves and colour gradients at times whose results were worked out by hand. A
 * curve key is {time, value, in tangent, out tangent}; a sample blends the two keys around it, or
 * holds the left one when a tangent between them is infinite. Gradients run colour and alpha
 * through separate key lists.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/math.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(MathCurve, EvaluatesHermiteSegmentsStepsAndClamps) {
    // Given out of order: the curve sorts its keys.
    const AnimationCurve curve({{3, 5, kInf, 0}, {0, 0, 0, 2}, {2, 1, -1, 0}});
    struct Case {
        float t;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f},  // at keys
        {2.0f, 1.0f},
        {3.0f, 5.0f},
        // s = 0.5, dt = 2: 0.5*0 + 0.125*2*2 + 0.5*1 + (-0.125)*2*(-1)
        {1.0f, 1.25f},
        // s = 0.25: 0.84375*0 + 0.140625*2*2 + 0.15625*1 + (-0.046875)*2*(-1)
        {0.5f, 0.8125f},
        {2.5f, 1.0f},  // infinite in tangent on the next key: hold
        {2.999f, 1.0f},
        {-1.0f, 0.0f},  // clamped outside
        {10.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(curve.evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;

    // An infinite out tangent on the left key is enough to hold the segment: at 0.9 the value is
    // still 2, not close to 4.
    const AnimationCurve outStep({{0, 2, 0, kInf}, {1, 4, 0, 0}});
    EXPECT_EQ(outStep.evaluate(0.9f), 2.0f);
    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
}

TEST(MathCurve, Factories) {
    EXPECT_NEAR(AnimationCurve::linear(0, 0, 2, 4).evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(AnimationCurve::linear(1, 3, 3, -1).evaluate(2.5f), 0.0f, 1e-6f);
    // Flat tangents at both ends reduce the segment to 3s² - 2s³: at s = 0.25 that is 0.1875 -
    // 0.03125.
    EXPECT_NEAR(AnimationCurve::easeInOut(0, 0, 1, 1).evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(AnimationCurve::easeInOut(0, 2, 2, 4).evaluate(1.0f), 3.0f, 1e-6f);
    EXPECT_EQ(AnimationCurve::constant(0, 1, 7).evaluate(0.3f), 7.0f);
}

TEST(MathGradient, BlendsColourAndAlphaKeysSeparately) {
    // Colour keys are given latest first. At 0.25 the colour is a quarter of the way from red to
    // blue while alpha is halfway from 1 to 0; past 0.5 alpha holds its last key.
    const Gradient g({{Color::blue(), 1.0f}, {Color::red(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    EXPECT_EQ(g.evaluate(0.25f), (Color{0.75f, 0, 0.25f, 0.5f}));
    EXPECT_EQ(g.evaluate(0.75f), (Color{0.25f, 0, 0.75f, 0.0f}));
    EXPECT_EQ(g.evaluate(-1.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.evaluate(2.0f), (Color{0, 0, 1, 0}));
    // Key colours' own alpha is ignored; alpha comes from the alpha keys only.
    const Gradient rgbOnly({{Color{0, 1, 0, 0.2f}, 0.5f}}, {});
    EXPECT_EQ(rgbOnly.evaluate(0.9f), Color::green());
    EXPECT_EQ(Gradient().evaluate(0.5f), Color::white());
}

}  // namespace
}  // namespace engine
