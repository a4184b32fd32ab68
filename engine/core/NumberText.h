#pragma once
// Floating-point numbers to and from text in the C locale's form, whatever the process locale. The
// standard library's from_chars/to_chars do it where they exist for floats; where they do not (the
// browser's library), a fallback on strtof/snprintf gives the same results.

#include <string>
#include <string_view>

namespace engine::text {

/// The whole of `text` as a float, as std::from_chars reads it: an optional "-", decimal digits
/// with an optional point and exponent, or "inf", "infinity", "nan", "nan(...)" in any case. No
/// leading "+", spaces or hexadecimal. A value beyond the float range, or a non-zero value that
/// comes out as zero, is refused. False leaves `out` as it was.
bool parseFloat(std::string_view text, float& out);

/// The shortest text that reads back as exactly `value`, as std::to_chars writes it: fixed or
/// scientific, whichever is shorter ("0.1", "1e+20", "123456792", "-0", "inf", "nan").
std::string formatFloat(float value);

/// The strtof/snprintf forms behind the two above where the library has no float to_chars; always
/// built, so that the tests compare them with the library's on every platform that has both.
namespace fallback {
bool parseFloat(std::string_view text, float& out);
std::string formatFloat(float value);
}  // namespace fallback

}  // namespace engine::text
