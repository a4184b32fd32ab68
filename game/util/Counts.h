#pragma once
// Arithmetic on the counts the save keeps in 32-bit ints (coins, keys, levels, video counts): they
// stop at the ends of the range instead of wrapping round, so a balance edited up near the limit
// cannot turn a reward into a debt.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace thimble {

/// a + b, held inside the int range.
inline int AddSaturated(int a, int64_t b) {
    constexpr int64_t lo = std::numeric_limits<int>::min();
    constexpr int64_t hi = std::numeric_limits<int>::max();
    // b is held first, so the sum itself cannot leave the 64-bit range.
    const int64_t sum = static_cast<int64_t>(a) + std::clamp(b, 2 * lo, 2 * hi);
    return static_cast<int>(std::clamp(sum, lo, hi));
}

/// a + b for the stored count `key`, held inside the int range; a sum that had to be held says so
/// once in the log, naming the key.
inline int AddSaturated(int a, int64_t b, std::string_view key) {
    const int held = AddSaturated(a, b);
    // Any b that is not held is far inside the 64-bit range, so this sum is exact.
    const int64_t exact =
        static_cast<int64_t>(a) + std::clamp<int64_t>(b, -(int64_t{1} << 40), int64_t{1} << 40);
    if (held != exact && engine::Runtime::exists())
        engine::log().warning(std::string("save: \"").append(key) + "\" stops at " + std::to_string(held) +
                              " (" + std::to_string(a) + " + " + std::to_string(b) +
                              " is past what a save can keep)");
    return held;
}

}  // namespace thimble
