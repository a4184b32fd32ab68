#include "engine/core/Random.h"

namespace engine {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(gen_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Draw on a 24-bit integer lattice that includes both ends.
    constexpr uint32_t steps = 1u << 24;
    std::uniform_int_distribution<uint32_t> d(0, steps);
    const float t = static_cast<float>(d(gen_)) / static_cast<float>(steps);
    return min + (max - min) * t;
}

}  // namespace engine
