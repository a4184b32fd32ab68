/*
 * Stores log lines as printable text and hands them to the sink. write escapes the text once, so
 * the sink and the stored lines agree. utf8Length decides which high bytes pass unchanged.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 for a byte that starts none.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    // Narrowed after E0 and F0 to refuse overlong forms, after ED to refuse surrogates, and after
    // F4 to stop at U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    // The size test comes first, so a sequence cut off by the end is never read past it.
    if (i + n > text.size() || byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::string printableText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? utf8Length(text, i) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // A newline, 0x0A, becomes \x0A, so an entry stays on one line.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
        }
    }
    return out;
}

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, printableText(text)};
    if (sink_) sink_(line);
    // At 10000 lines the oldest 5000 go at once, which spares shifting the vector on every write.
    if (capacity_ != 0 && lines_.size() >= capacity_) {
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() / 2));
    }
    lines_.push_back(std::move(line));
}

// Compares with the escaped text, so a control byte must be searched for as \xNN.
bool Log::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

}  // namespace engine
