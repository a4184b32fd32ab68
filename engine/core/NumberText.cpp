#include "engine/core/NumberText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <version>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#include <charconv>
#define THIMBLE_FLOAT_CHARCONV 1
#else
#define THIMBLE_FLOAT_CHARCONV 0
#endif

namespace engine::text {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// The grammar from_chars accepts as a whole. strtof reads more (a leading "+" or spaces,
// hexadecimal), so the text is checked here before strtof sees it.
bool isDecimalNumber(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    if (equalsNoCase(s, "inf") || equalsNoCase(s, "infinity")) return true;
    if (s.size() >= 3 && equalsNoCase(s.substr(0, 3), "nan")) {
        std::string_view payload = s.substr(3);
        if (payload.empty()) return true;
        if (payload.size() < 2 || payload.front() != '(' || payload.back() != ')') return false;
        for (char c : payload.substr(1, payload.size() - 2))
            if (!isDigit(c) && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '_') return false;
        return true;
    }
    std::size_t i = 0, digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i == exponentStart) return false;
    }
    return i == s.size();
}

bool sameBits(float a, float b) {
    std::uint32_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// c × 10^p in the form the fallback parser reads.
std::string scaledText(std::uint64_t c, int p) {
    return std::to_string(c) + "e" + std::to_string(p);
}

}  // namespace

namespace fallback {

bool parseFloat(std::string_view text, float& out) {
    if (!isDecimalNumber(text)) return false;
    // strtof reads the locale's decimal point; the text has "." whatever the locale says.
    std::string copy(text);
    const char* point = std::localeconv()->decimal_point;
    if (point && std::strcmp(point, ".") != 0) {
        const std::size_t at = copy.find('.');
        if (at != std::string::npos) copy.replace(at, 1, point);
    }
    const int savedErrno = errno;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    const bool outOfRange = errno == ERANGE && (std::isinf(value) || value == 0.0f);
    errno = savedErrno;
    // ERANGE also comes with subnormal results, which from_chars keeps.
    if (outOfRange || end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
}

std::string formatFloat(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0.0f) return sign + "0";
    const float magnitude = std::fabs(value);

    // The fewest significant digits that read back as the value: the correctly rounded ones for
    // each count, or a neighbour of them, since near a power of two the interval that reads back
    // is lopsided and the nearest decimal can fall just outside it while the next one is inside.
    std::uint64_t digits = 0;
    int power = 0;
    bool found = false;
    for (int precision = 0; precision <= 8 && !found; ++precision) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(magnitude));
        std::uint64_t mantissa = 0;
        const char* c = buffer;
        for (; *c && *c != 'e'; ++c)
            if (isDigit(*c)) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*c - '0');
        const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
        const int p = exponent - precision;
        for (const std::uint64_t candidate : {mantissa, mantissa + 1, mantissa - 1}) {
            float back = 0.0f;
            if (candidate != 0 && parseFloat(scaledText(candidate, p), back) && sameBits(back, magnitude)) {
                digits = candidate;
                power = p;
                found = true;
                break;
            }
        }
    }
    if (!found) {  // nine digits always read back; kept for safety of the output
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
        return buffer;
    }
    while (digits % 10 == 0) digits /= 10, ++power;
    const std::string d = std::to_string(digits);
    const int n = static_cast<int>(d.size());
    const int x = power + n - 1;  // the exponent of the first digit

    const std::string exponentDigits = std::to_string(x < 0 ? -x : x);
    std::string scientific = d.substr(0, 1);
    if (n > 1) scientific += "." + d.substr(1);
    scientific +=
        (x < 0 ? "e-" : "e+") + std::string(exponentDigits.size() < 2 ? 1 : 0, '0') + exponentDigits;

    std::string fixed;
    if (x >= n - 1) {
        // A whole number: written out exactly, as the library does (123456792, not 123456790).
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(magnitude));
        fixed = buffer;
    } else if (x >= 0) {
        fixed =
            d.substr(0, static_cast<std::size_t>(x) + 1) + "." + d.substr(static_cast<std::size_t>(x) + 1);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + d;
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace fallback

bool parseFloat(std::string_view text, float& out) {
#if THIMBLE_FLOAT_CHARCONV
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return false;
    out = value;
    return true;
#else
    return fallback::parseFloat(text, out);
#endif
}

std::string formatFloat(float value) {
#if THIMBLE_FLOAT_CHARCONV
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
#else
    return fallback::formatFloat(value);
#endif
}

}  // namespace engine::text
