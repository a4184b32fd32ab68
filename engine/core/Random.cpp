#include "engine/core/Random.h"

namespace engine {

namespace {

// One draw reduced to [0, range) by Lemire's nearly divisionless method. The standard leaves
// uniform_int_distribution's algorithm to each library, so the same seed gave the desktop and the
// browser different games; this is the one GCC's library uses for a 32-bit generator, written out
// so that every build draws the desktop's numbers.
uint32_t below(std::mt19937& gen, uint32_t range) {
    uint64_t product = uint64_t{static_cast<uint32_t>(gen())} * range;
    auto low = static_cast<uint32_t>(product);
    if (low < range) {
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = uint64_t{static_cast<uint32_t>(gen())} * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

}  // namespace

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + below(gen_, span));
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Draw on a 24-bit integer lattice that includes both ends.
    constexpr uint32_t steps = 1u << 24;
    const float t = static_cast<float>(below(gen_, steps + 1)) / static_cast<float>(steps);
    return min + (max - min) * t;
}

}  // namespace engine
