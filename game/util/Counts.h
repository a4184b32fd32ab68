#pragma once
// Arithmetic on the counts the save keeps in 32-bit ints (coins, keys, levels, video counts): they
// stop at the ends of the range instead of wrapping round, so a balance edited up near the limit
// cannot turn a reward into a debt.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace thimble {

/// a + b, held inside the int range.
inline int AddSaturated(int a, int64_t b) {
    constexpr int64_t lo = std::numeric_limits<int>::min();
    constexpr int64_t hi = std::numeric_limits<int>::max();
    // b is held first, so the sum itself cannot leave the 64-bit range.
    const int64_t sum = static_cast<int64_t>(a) + std::clamp(b, 2 * lo, 2 * hi);
    return static_cast<int>(std::clamp(sum, lo, hi));
}

}  // namespace thimble
