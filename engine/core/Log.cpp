/*
 * Hands each line to the sink, then stores it for exact-text lookup.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    if (sink_) sink_(line);
    // Dropping half at once keeps front erases rare: at 10000 lines the oldest 5000 go, leaving
    // 5001 after the push.
    if (capacity_ != 0 && lines_.size() >= capacity_) {
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() / 2));
    }
    lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

}  // namespace engine
