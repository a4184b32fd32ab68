/*
 * Converts colours, vectors and time spans to and from other forms, and prices waits in gems, with
 * free functions that keep no state between calls. Text that does not parse becomes a fixed
 * fallback value plus a warning, so callers have no error to handle. Colour digits and vector
 * components share one rounding helper that settles ties. The time text is cut from whole ticks
 * with integer division, while both gem cost overloads go through minutes as a float and one
 * helper that holds the result inside the int range.
 */
#include "game/util/Conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/NumberText.h"
#include "engine/core/Runtime.h"

namespace thimble::TorvelUtils {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// These must agree with the period of TimeSpan, because FormatTime and CalculateGemCost divide raw
// tick counts by them.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// Halves go to the even neighbour (14.5 gives 14, 13.5 gives 14), whatever the rounding mode.
double roundHalfEven(double v) {
    const double r = std::round(v);  // halves away from zero
    // For a tie, v / 2 ends in .25 or .75, so the inner round meets no tie itself: 2.5 becomes 2 *
    // round(1.25) = 2, and 3.5 becomes 2 * round(1.75) = 4.
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

void warn(const std::string& line) {
    // The log is asked for only while a runtime exists; otherwise the line is dropped and the
    // caller still returns its fallback.
    if (engine::Runtime::exists()) engine::log().warning(line);
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A whole piece as a number in the C locale ("1.5", "-2", "+3", "4e2"); nothing else around it.
std::optional<float> parseNumber(std::string_view piece) {
    piece = trimmed(piece);
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    float value = 0.0f;
    if (!engine::text::parseFloat(piece, value)) return std::nullopt;
    return value;
}

std::string show(std::string_view text) {
    constexpr std::size_t kMax = 60;
    std::string out = "\"" + std::string(text.substr(0, kMax)) + (text.size() > kMax ? "...\"" : "\"");
    // Line breaks and other control bytes become '?', so a quoted text cannot split a log entry.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return out;
}

}  // namespace

TimeSpan MakeTimeSpan(int hours, int mins, int secs) {
    // The sum is a count of seconds, which converts to ticks without loss: (0, 1, 30) gives 90 s,
    // or 900'000'000 ticks.
    return std::chrono::hours(hours) + std::chrono::minutes(mins) + std::chrono::seconds(secs);
}

engine::Color GetColor(const engine::Vec4& vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

engine::Vec4 GetVector(const engine::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

std::string GetHex(int dec) {
    // The clamp is what keeps the index inside the table; RGBToHex relies on it for a low digit of
    // 16.
    return std::string(1, kHexDigits[static_cast<std::size_t>(std::clamp(dec, 0, 15))]);
}

std::string RGBToHex(const engine::Color& color) {
    std::string out;
    for (float channel : {color.r, color.g, color.b}) {
        // NaN is tested first because std::clamp would let it through, and converting NaN to an
        // int is undefined.
        const float v = (std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f)) * 255.0f;
        out += GetHex(static_cast<int>(std::floor(v / 16.0f)));
        // The remainder rounds to 16 for channels such as 0.5; GetHex writes that as F.
        out += GetHex(static_cast<int>(roundHalfEven(std::fmod(v, 16.0f))));
    }
    return out;
}

engine::Color HexToColor(std::string_view hex) {
    if (const std::optional<engine::Color> color = engine::Color::fromHex(trimmed(hex))) return *color;
    warn("util: HexToColor: " + show(hex) + " is not a colour of the form #RRGGBB or #RRGGBBAA; using white");
    return engine::Color::white();
}

engine::Vec2 StringToVector2(std::string_view sVector) {
    std::string_view text = sVector;
    // The brackets go only as a pair and only at the very ends: this test runs before any
    // trimming, so a space outside them leaves them in place.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    const std::size_t comma = text.find(',');
    std::optional<float> x, y;
    if (comma != std::string_view::npos) {
        x = parseNumber(text.substr(0, comma));
        std::string_view rest = text.substr(comma + 1);
        // With no second comma, find gives npos and substr takes the whole rest. For "(1.5, -2,
        // 7)" the rest is " -2, 7" and y is read from " -2".
        y = parseNumber(rest.substr(0, rest.find(',')));
    }
    // One bad number discards both, so a half-read vector is never returned.
    if (!x || !y) {
        warn("util: StringToVector2: " + show(sVector) +
             " does not hold two numbers like \"(1.5, -2)\"; using (0, 0)");
        return {0.0f, 0.0f};
    }
    return {*x, *y};
}

engine::Vec2 RoundVector(const engine::Vec2& vector) {
    return {static_cast<float>(roundHalfEven(vector.x)), static_cast<float>(roundHalfEven(vector.y))};
}

std::string FormatTime(TimeSpan t) {
    const std::int64_t ticks = t.count();
    // Whole-unit parts, truncated towards zero as the span's own components are.
    const std::int64_t seconds = (ticks / kTicksPerSecond) % 60;
    const std::int64_t minutes = (ticks / kTicksPerMinute) % 60;
    const std::int64_t hours = (ticks / kTicksPerHour) % 24;
    const std::int64_t days = ticks / kTicksPerDay;
    const auto str = [](std::int64_t v) { return std::to_string(v); };
    // The order of these tests matters: each one relies on the shorter spans having returned
    // already. 5400 s passes the first two and gives "1h 30m".
    if (ticks < 60 * kTicksPerSecond) return str(seconds) + "s";
    if (ticks < 60 * kTicksPerMinute) return str(minutes) + "m " + str(seconds) + "s";
    if (ticks < 24 * kTicksPerHour) return str(hours) + "h " + str(minutes) + "m";
    // Uses total hours, not the part left after days, so 24 h 30 min reads "24h" instead of "1d
    // 0h". Exactly 25 h gives "25h", and one tick more gives "1d 1h".
    if (ticks <= 25 * kTicksPerHour) return str(ticks / kTicksPerHour) + "h";
    return str(days) + "d " + str(hours) + "h";
}

namespace {
int gemsFor(float minutes) {
    // Rounds up, so 0 minutes cost 0 gems, 0.5 cost 1, 10 cost 1 and 10.5 cost 2.
    const float gems = std::ceil(minutes / 10.0f);
    // Spans longer than the int range of gems (tens of thousands of years) cost the most there is.
    if (!(gems < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    // The int minimum is exact as a float, so whatever passes both tests fits the cast below.
    if (gems < static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(gems);
}
}  // namespace

int CalculateGemCost(TimeSpan difTime) {
    // Dividing as doubles keeps the seconds: 10 min 1 s is about 10.02 minutes and costs 2 gems,
    // where whole minutes would give 1.
    const double totalMinutes = static_cast<double>(difTime.count()) / static_cast<double>(kTicksPerMinute);
    return gemsFor(static_cast<float>(totalMinutes));
}

int CalculateGemCost(int minutes) {
    return gemsFor(static_cast<float>(minutes));
}

}  // namespace thimble::TorvelUtils
