/*
 * Feeds parsed JSON to the readJson overloads for colours, vectors, curves and gradients. On
 * success a call returns true and fills the output; on failure it returns false, describes the
 * wanted shape in the string argument and leaves the output as it was. The second test runs that
 * failure contract over a table of wrong shapes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/math/MathJson.h"

namespace engine {
namespace {

using nlohmann::json;

TEST(MathJson, ReadsGoodShapes) {
    std::string expected;
    Color c;
    ASSERT_TRUE(readJson(json::parse("[1, 0.5, 0]"), c, expected));
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 1}));
    ASSERT_TRUE(readJson(json::parse("[0.1, 0.2, 0.3, 0.4]"), c, expected));
    EXPECT_EQ(c, (Color{0.1f, 0.2f, 0.3f, 0.4f}));

    Vec2 v2;
    ASSERT_TRUE(readJson(json::parse("[1, -2]"), v2, expected));
    EXPECT_EQ(v2, (Vec2{1, -2}));
    Vec3 v3;
    ASSERT_TRUE(readJson(json::parse("[1, 2, 3.5]"), v3, expected));
    EXPECT_EQ(v3, (Vec3{1, 2, 3.5f}));

    AnimationCurve curve;
    // The inner lists are [time, value, inTangent, outTangent], here with the later key first.
    // Flat tangents make the midpoint the plain average of 2 and 4.
    ASSERT_TRUE(readJson(json::parse("[[1, 4, 0, 0], [0, 2, 0, 0]]"), curve, expected));
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].value, 2.0f);  // sorted by time
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 3.0f);

    Gradient g;
    // A colour key is [r, g, b, time] and an alpha key is [alpha, time], so the last number places
    // the key.
    ASSERT_TRUE(
        readJson(json::parse(R"({"colorKeys": [[1, 0, 0, 0], [0, 0, 1, 1]], "alphaKeys": [[1, 0], [0, 1]]})"),
                 g, expected));
    EXPECT_EQ(g.evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    // Reading into the gradient filled above shows that its old keys are replaced: with both lists
    // absent it turns white.
    ASSERT_TRUE(readJson(json::parse("{}"), g, expected));
    EXPECT_EQ(g.evaluate(0.5f), Color::white());
}

TEST(MathJson, RejectsBadShapesAndSaysWhatItWanted) {
    struct Case {
        const char* text;
        const char* kind;
        // A fragment the message must contain, so the rest of its wording can change freely.
        const char* expectedHas;
    };
    const Case cases[] = {
        {"[1, 0]", "color", "[r, g, b, a]"},
        {"[1, 0, 0, 1, 1]", "color", "[r, g, b, a]"},
        {R"([1, "0", 0])", "color", "of numbers"},
        {R"("#FF0000")", "color", "colour"},
        {R"({"r": 1})", "color", "colour"},
        {"[1, 2, 3]", "vec2", "[x, y]"},
        {"[1, 2]", "vec3", "[x, y, z]"},
        {"5", "curve", "[time, value, inTangent, outTangent]"},
        {"[[0, 1, 0, 0], [1, 2, 0]]", "curve", "key 1"},
        {"[]", "gradient", "colorKeys"},
        {R"({"colorKeys": [[1, 0, 0]]})", "gradient", "colorKeys 0"},
        {R"({"alphaKeys": 1})", "gradient", "alphaKeys is not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The texts must be valid JSON, since parse throws on bad syntax; what is wrong with them
        // is their shape.
        const json j = json::parse(c.text);
        const std::string kind = c.kind;
        std::string expected;
        // The outputs start with recognisable values, so a partial write before the failure would
        // show in the checks below.
        Color color = Color::red();
        Vec2 v2{7, 7};
        Vec3 v3{7, 7, 7};
        AnimationCurve curve = AnimationCurve::constant(0, 1, 7);
        Gradient gradient;
        // Starts true so that a misspelt kind, which matches no reader, fails the row instead of
        // passing unnoticed.
        bool ok = true;
        if (kind == "color") ok = readJson(j, color, expected);
        if (kind == "vec2") ok = readJson(j, v2, expected);
        if (kind == "vec3") ok = readJson(j, v3, expected);
        if (kind == "curve") ok = readJson(j, curve, expected);
        if (kind == "gradient") ok = readJson(j, gradient, expected);
        EXPECT_FALSE(ok);
        EXPECT_NE(expected.find(c.expectedHas), std::string::npos) << expected;
        // Output untouched on failure.
        EXPECT_EQ(color, Color::red());
        EXPECT_EQ(v2, (Vec2{7, 7}));
        EXPECT_EQ(v3, (Vec3{7, 7, 7}));
        EXPECT_EQ(curve.evaluate(0.5f), 7.0f);
    }
}

}  // namespace
}  // namespace engine
