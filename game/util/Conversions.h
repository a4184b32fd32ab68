#pragma once
// TorvelUtils' conversions: colours to vectors and hexadecimal text and back, text to vectors,
// the compact time text and the gem cost of a wait.

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace thimble::TorvelUtils {

/// A span of time in 100-nanosecond ticks; std::chrono's hours, minutes and seconds convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// hours, mins and secs added up (values beyond 59 carry over; negatives subtract).
TimeSpan MakeTimeSpan(int hours, int mins, int secs);

/// The colour (r, g, b, a) = (x, y, z, w), and back.
engine::Color GetColor(const engine::Vec4& vector);
engine::Vec4 GetVector(const engine::Color& color);

/// The digit of "0123456789ABCDEF" at dec; dec is clamped to 0..15 (below 0 gives "0", above 15 "F").
std::string GetHex(int dec);
/// Six upper-case hexadecimal digits for red, green and blue (no "#", alpha ignored). Channels are
/// clamped to 0..1 first (NaN counts as 0), and a low digit that rounds up to 16 is written F, so
/// a channel of 0.5 (127.5) gives "7F": the text always has six digits of the table.
std::string RGBToHex(const engine::Color& color);
/// "#RRGGBB" or "#RRGGBBAA" (the "#" may be left out, either case) as a colour; a text of any
/// other form gives opaque white, with a warning naming the text.
engine::Color HexToColor(std::string_view hex);

/// "(x, y)" or "x, y" as a vector (spaces around the numbers allowed, further pieces ignored).
/// A text without two numbers gives (0, 0), with a warning naming the text.
engine::Vec2 StringToVector2(std::string_view sVector);
/// Each component rounded to the nearest whole number, halves to the even one.
engine::Vec2 RoundVector(const engine::Vec2& vector);

/// "45s", "1m 0s", "1h 30m", "24h" (24 h up to and including 25 h), "1d 2h".
std::string FormatTime(TimeSpan t);
/// One gem per started ten minutes of the span (fractions of a minute count).
int CalculateGemCost(TimeSpan difTime);
int CalculateGemCost(int minutes);

}  // namespace thimble::TorvelUtils
