// The conversion helpers: hexadecimal colours, text to vectors, the time text and the gem cost.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Runtime.h"
#include "game/util/Conversions.h"

namespace thimble {
namespace {

using namespace std::chrono_literals;
using TorvelUtils::TimeSpan;

// The colour's r, g, b, a become x, y, z, w in that order. The values are copied, not scaled, so
// exact comparison holds in both directions.
TEST(Conversions, ColourAndVectorAreTheSameFourNumbers) {
    const engine::Color c{0.1f, 0.2f, 0.3f, 0.4f};
    const engine::Vec4 v = TorvelUtils::GetVector(c);
    EXPECT_EQ(v, engine::Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(TorvelUtils::GetColor(v), c);
}

TEST(Conversions, RGBToHexWritesSixTableDigitsWhateverTheChannels) {
    struct Case {
        engine::Color color;
        const char* hex;
    } cases[] = {
        {{1, 1, 1, 1}, "FFFFFF"},
        {{0, 0, 0, 1}, "000000"},
        {{1, 0, 0, 1}, "FF0000"},
        {{1, 0, 0, 0}, "FF0000"},              // alpha never counts
        {{0.2f, 0.4f, 0.6f, 0.3f}, "336699"},  // 51, 102, 153
        {{0.5f, 0.5f, 0.5f, 1}, "7F7F7F"},     // 127.5: the low digit rounds to 16, written F
        {{2.0f, -1.0f, 0.0f, 1}, "FF0000"},    // out of range: clamped
        {{NAN, 1, 0, 1}, "00FF00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TorvelUtils::RGBToHex(c.color), c.hex)
            << c.color.r << ", " << c.color.g << ", " << c.color.b << ", " << c.color.a;
    }
    // The remainder rounds halves to even: 14.5 (0.0568...) gives E, 13.5 gives E.
    EXPECT_EQ(TorvelUtils::RGBToHex({14.5f / 255.0f, 13.5f / 255.0f, 0, 1}), "0E0E00");
    // A digit outside 0 to 15 is held to the ends of the table. The 127.5 channel above depends on
    // it: the high digit is 7, the rest is 127.5 - 112 = 15.5, and that rounds to 16, one past the
    // last digit.
    EXPECT_EQ(TorvelUtils::GetHex(-3), "0");
    EXPECT_EQ(TorvelUtils::GetHex(10), "A");
    EXPECT_EQ(TorvelUtils::GetHex(16), "F");
}

TEST(Conversions, HexToColorParsesHtmlTextAndFallsBackToWhite) {
    // A failed parse reports through the runtime's log, so a Runtime stands before the first call.
    engine::Runtime rt(1);
    // Eight digits carry alpha last: hex 80 is 128, hence 128 / 255. With six digits alpha is 1,
    // and the leading # may be left out.
    EXPECT_EQ(TorvelUtils::HexToColor("#FF000080"), (engine::Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(TorvelUtils::HexToColor("336699"), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    // The round trip is exact because these channels are the whole bytes 51, 102 and 153. A
    // channel of 0.5 would come back as 7F, or 127 / 255.
    EXPECT_EQ(TorvelUtils::HexToColor(TorvelUtils::RGBToHex({0.2f, 0.4f, 0.6f, 1})),
              (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    int warnings = 0;
    // The sink is set after the good parses, so the count covers the four bad texts below, one
    // warning for each.
    rt.log().setSink([&](const engine::LogLine& l) { warnings += l.level == engine::LogLevel::Warning; });
    for (const char* bad : {"", "#12", "not a colour", "#GG0000"}) {
        EXPECT_EQ(TorvelUtils::HexToColor(bad), engine::Color::white()) << bad;
    }
    EXPECT_EQ(warnings, 4);
}

TEST(Conversions, StringToVector2ReadsTwoNumbersOrGivesZero) {
    engine::Runtime rt(1);
    struct Case {
        const char* text;
        engine::Vec2 expected;
    } cases[] = {
        {"(1.5, -2)", {1.5f, -2.0f}},
        {"3,4", {3, 4}},
        {"(3,4)", {3, 4}},
        {" 7 , 8 , 9", {7, 8}},
        {"(+1e2,0.25)", {100, 0.25f}},
        {"", {0, 0}},
        {"(5)", {0, 0}},
        {"1,", {0, 0}},
        {"a,b", {0, 0}},
        {"1.5x,2", {0, 0}},
    };
    // It is all or nothing: "(5)" and "1," give zero for both parts rather than keeping the number
    // that could be read, and trailing letters as in "1.5x" spoil the text. Brackets and spaces
    // are optional, and a third number is ignored.
    for (const Case& c : cases) EXPECT_EQ(TorvelUtils::StringToVector2(c.text), c.expected) << c.text;
}

TEST(Conversions, RoundVectorSendsHalvesToEven) {
    EXPECT_EQ(TorvelUtils::RoundVector({0.5f, 1.5f}), engine::Vec2(0, 2));
    EXPECT_EQ(TorvelUtils::RoundVector({2.5f, -2.5f}), engine::Vec2(2, -2));
    // A negative zero from -0.4 would still compare equal to 0.
    EXPECT_EQ(TorvelUtils::RoundVector({2.6f, -0.4f}), engine::Vec2(3, 0));
}

TEST(Conversions, FormatTimePicksTheFirstMatchingRow) {
    struct Case {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {45s, "45s"},
        {std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(59.9)), "59s"},
        {60s, "1m 0s"},
        {90min, "1h 30m"},
        {60min, "1h 0m"},
        {23h + 59min + 59s, "23h 59m"},
        {24h, "24h"},
        {24h + 30min, "24h"},
        {25h, "25h"},
        {25h + 1min, "1d 1h"},
        {26h, "1d 2h"},
        {TimeSpan(0), "0s"},
        {TorvelUtils::MakeTimeSpan(1, 90, 0), "2h 30m"},
    };
    // Units are cut, not rounded, so 59.9 seconds shows 59s. From 24 up to and including 25 hours
    // only whole hours show; the row with days starts just past 25 hours, where 25h 1min becomes
    // 1d 1h and the minute is dropped.
    for (const Case& c : cases) EXPECT_EQ(TorvelUtils::FormatTime(c.span), c.text) << c.text;
}

TEST(Conversions, GemCostIsOnePerStartedTenMinutes) {
    struct Case {
        int minutes, gems;
    } cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {60, 6}, {-5, 0}};
    // Both overloads must agree. The cost is minutes / 10 rounded up, so 11 minutes give 1.1 and
    // cost 2, while a negative time costs nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(TorvelUtils::CalculateGemCost(c.minutes), c.gems) << c.minutes << " minutes";
        EXPECT_EQ(TorvelUtils::CalculateGemCost(TimeSpan(std::chrono::minutes(c.minutes))), c.gems)
            << c.minutes << " minutes as a span";
    }
    EXPECT_EQ(TorvelUtils::CalculateGemCost(10min + 30s), 2);                  // fractions of a minute count
    // A cost that wrapped round to a negative or small number would fail this bound.
    EXPECT_GT(TorvelUtils::CalculateGemCost(TimeSpan::max()), 1'500'000'000);  // no overflow
}

}  // namespace
}  // namespace thimble
