/*
 * Holds the fallback float parser and writer to the results of the standard library's from_chars
 * and to_chars, and checks the default functions alongside them. Texts go through both parsers and
 * must be accepted or refused alike, with the same bits. Values go through both writers, and the
 * resulting text is then read back by the fallback parser, so the two fallback halves are also
 * tested against each other.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/NumberText.h"

namespace {

using engine::text::formatFloat;
using engine::text::parseFloat;
namespace fallback = engine::text::fallback;

// Comparing bits is stricter than ==, which calls 0.0f and -0.0f equal although their sign bits
// differ.
std::uint32_t bitsOf(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The reverse of bitsOf. An arbitrary pattern may turn out to be a NaN or an infinity, so callers
// must be ready for both.
float floatOf(std::uint32_t b) {
    float f = 0.0f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// What the library's from_chars makes of the whole text: nullopt-like false when it refuses it.
bool libraryParse(std::string_view text, float& out) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use and still reports success. For "1e" it
    // reads 1 and leaves the e, so the end pointer must be checked as well.
    if (error != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

std::string libraryFormat(float value) {
    char text[32];
    // Without a format or precision, to_chars writes the shortest text that reads back to the same
    // float. It adds no terminating zero, so the string is built up to result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void expectSameParse(const std::string& text) {
    SCOPED_TRACE("text \"" + text + "\"");
    // None of the texts below stands for 12.5, so finding it afterwards shows that a refused parse
    // left the output alone.
    float expected = 12.5f, viaFallback = 12.5f, viaDefault = 12.5f;
    const bool libraryOk = libraryParse(text, expected);
    ASSERT_EQ(fallback::parseFloat(text, viaFallback), libraryOk);
    ASSERT_EQ(parseFloat(text, viaDefault), libraryOk);
    if (!libraryOk) {
        EXPECT_EQ(viaFallback, 12.5f) << "a refused text changed the output";
        EXPECT_EQ(viaDefault, 12.5f);
    } else if (std::isnan(expected)) {
        // A NaN is unequal even to itself and its payload bits may differ, so only its kind and
        // sign are compared.
        EXPECT_TRUE(std::isnan(viaFallback));
        EXPECT_EQ(std::signbit(viaFallback), std::signbit(expected));
    } else {
        EXPECT_EQ(bitsOf(viaFallback), bitsOf(expected));
        EXPECT_EQ(bitsOf(viaDefault), bitsOf(expected));
    }
}

TEST(NumberText, FallbackParsesExactlyWhatFromCharsParses) {
    // Some entries aim at rounding and range: 16777217 lies halfway between two floats and goes to
    // the even one, 16777216. The last is 1 with 300 zeros times 1e-300, which is exactly 1
    // although its digits alone exceed a float.
    const std::vector<std::vector<std::string>> groups = {
        {"0", "-0", "1", "-1", "1.5", "-2.25", "0.1", ".5", "5.", "007", "123456789", "16777217",
         "3.14159265358979323846264338327950288", "0.000000000000000000000000000000000000000000001"},
        {"1e10", "1E10", "1e+10", "1e-10", "-4.5e-3", "2.5E+02", "1e0", "0e999999", "1e", "1e+", "1e-",
         "1.e5", ".e5"},
        // the largest float, just beyond, far beyond; the smallest subnormal and below it
        {"3.4028235e38", "3.40282356e38", "3.4028236e38", "1e40", "-1e40", "1e400", "1e999999999",
         "1.17549435e-38", "1e-40", "1.4e-45", "1e-45", "7.1e-46", "7e-46", "1e-46", "1e-50", "-1e-50",
         "1e-999999999"},
        {"inf", "-inf", "INF", "Infinity", "-infinity", "infin", "infinityy", "nan", "-nan", "NaN", "nan()",
         "nan(123)", "nan(abc_9)", "nan(1 2)", "nan(", "nanx"},
        // what strtof would take but from_chars does not
        {"+1", "+inf", " 1", "1 ", "\t2", "0x10", "0x1p3", "-0x1.8p1", "1,5", "1_000"},
        {"", "-", ".", "-.", "e5", "abc", "1.2.3", "--1", "1e5e5", "1-"},
        // many digits: beyond the range, a long way below it, and back into it
        {std::string(400, '9'), "0." + std::string(400, '0') + "1", "1" + std::string(300, '0') + "e-300"}};
    for (const auto& group : groups)
        for (const std::string& text : group) expectSameParse(text);
}

TEST(NumberText, FallbackWritesWhatToCharsWrites) {
    using Limits = std::numeric_limits<float>;
    std::vector<float> values = {0.0f,        -0.0f,       1.0f,       -1.0f,       0.1f,
                                 0.25f,       0.3f,        100.0f,     1e-4f,       1e-5f,
                                 2.5e-3f,     123456.0f,   1234567.0f, 12345678.0f, 123456792.0f,
                                 16777216.0f, 16777218.0f, 1e15f,      1e16f,       1e20f};
    for (float f : {1.0f / 3.0f, Limits::max(), -Limits::max(), Limits::min(), Limits::denorm_min(),
                    Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), -Limits::quiet_NaN()})
        values.push_back(f);
    // Every power of two: where the interval that reads back is lopsided.
    for (int e = -149; e <= 127; ++e) values.push_back(std::ldexp(1.0f, e));
    // The fixed seed repeats the same values on each run with a given library, so a failure can be
    // reproduced.
    std::mt19937 random(20270102);
    // Covers the full 32-bit range by default. Drawing bits instead of values spreads the samples
    // evenly over the exponents, subnormals included.
    std::uniform_int_distribution<std::uint32_t> anyBits;
    for (int i = 0; i < 20000; ++i) {
        const float f = floatOf(anyBits(random));
        if (!std::isnan(f)) values.push_back(f);
    }
    for (float v : values) {
        const std::string expected = libraryFormat(v);
        ASSERT_EQ(fallback::formatFloat(v), expected) << "bits " << bitsOf(v);
        ASSERT_EQ(formatFloat(v), expected);
        float back = 0.0f;
        // NaN is left out because its text does not carry the exact bits.
        if (!std::isnan(v)) {
            ASSERT_TRUE(fallback::parseFloat(expected, back)) << expected;
            ASSERT_EQ(bitsOf(back), bitsOf(v)) << expected;
        }
    }
}

}  // namespace
