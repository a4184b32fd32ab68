#pragma once
// A colour as a colour picker gives it (hue in degrees, saturation and value 0..1), for tests that
// judge whether a tint kept its hue.

#include <algorithm>

#include "engine/math/Color.h"

namespace thimble::testing {

struct Hsv {
    float hue = 0.0f;  // degrees
    float saturation = 0.0f;
    float value = 0.0f;
};

inline Hsv hsv(const engine::Color& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), range = hi - lo;
    if (range <= 1e-6f) return {0.0f, 0.0f, hi};
    float h = hi == c.r   ? (c.g - c.b) / range
              : hi == c.g ? 2.0f + (c.b - c.r) / range
                          : 4.0f + (c.r - c.g) / range;
    h *= 60.0f;
    if (h < 0.0f) h += 360.0f;
    return {h, range / hi, hi};
}

}  // namespace thimble::testing
