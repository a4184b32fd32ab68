/*
 * Pins down how Color compares, combines, blends and parses hex text. EXPECT_EQ goes through
 * Color's tolerant equality, so the later tests can state computed results without an exact bit
 * match, and they rest on the first test holding.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine {
namespace {

TEST(MathColor, EqualityToleratesRoundingOnly) {
    const Color c{0.5f, 0.25f, 0.75f, 1.0f};
    EXPECT_EQ(c, (Color{0.5f + 5e-6f, 0.25f, 0.75f, 1.0f}));  // squared difference 2.5e-11
    EXPECT_NE(c, (Color{0.5f + 2e-5f, 0.25f, 0.75f, 1.0f}));  // 4e-10
    // The tolerance is on the whole RGBA difference, not per channel: 4 * 36e-12 is over 1e-10.
    EXPECT_NE(c, (Color{0.5f + 6e-6f, 0.25f + 6e-6f, 0.75f + 6e-6f, 1.0f + 6e-6f}));
    EXPECT_NE(c, (Color{0.5f, 0.25f, 0.75f, 0.0f}));  // alpha counts
}

TEST(MathColor, ArithmeticAndLerp) {
    EXPECT_EQ((Color{0.5f, 0.5f, 0.5f, 1} * Color{1, 0.5f, 0, 0.5f}), (Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_EQ((Color{0.25f, 0.5f, 0.75f, 1} * 2.0f), (Color{0.5f, 1, 1.5f, 2}));
    EXPECT_EQ((Color{1, 1, 1, 1} - Color{0.25f, 0.5f, 0, 1} + Color::black()), (Color{0.75f, 0.5f, 1, 1}));
    EXPECT_EQ(lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    // t = 3 is clamped to 1, so the blend stops at red instead of running past it.
    EXPECT_EQ(lerp(Color::clear(), Color::red(), 3.0f), Color::red());
    EXPECT_EQ(Color{}.a, 1.0f);
}

TEST(MathColor, FromHex) {
    EXPECT_EQ(Color::fromHex("#FF8000"), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(Color::fromHex("#00ff0080"), (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(Color::fromHex("0000FF"), Color::blue());
    // Six or eight hex digits are needed: these have 0, 5 or 7, or a letter outside A to F.
    for (const char* bad : {"", "#", "#12345", "#1234567", "#GG0000", "#FF00001"})
        EXPECT_FALSE(Color::fromHex(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine
