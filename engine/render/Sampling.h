#pragma once
// Reading texels the way the window's GL samplers do (bilinear, clamped to the edge), for the
// software rasteriser and scaled blits. Internal to engine/render.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace engine::sampling {

/// 1 / 255, so a byte turns into a channel with one multiplication.
inline constexpr float kByteToUnit = 1.0f / 255.0f;

/// A texture's pixels for reading within one draw.
struct View {
    const uint8_t* px = nullptr;
    int width = 0;
    int height = 0;

    static View of(const Texture& t) { return {t.data(), t.width(), t.height()}; }
    explicit operator bool() const { return px != nullptr; }
};

/// The colour at texture coordinates (0..1 across, texel centres at (i + 0.5) / size), blended from
/// the four nearest texels; coordinates outside take the edge texels.
inline Color bilinear(const View& t, Vec2 uv) {
    float fx = uv.x * float(t.width) - 0.5f, fy = uv.y * float(t.height) - 0.5f;
    // Clamping first keeps huge or NaN coordinates out of the integer conversion.
    fx = std::clamp(fx, 0.0f, float(t.width - 1));
    fy = std::clamp(fy, 0.0f, float(t.height - 1));
    if (!(fx == fx)) fx = 0.0f;
    if (!(fy == fy)) fy = 0.0f;
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, t.width - 1), y1 = std::min(y0 + 1, t.height - 1);
    const float ax = fx - float(x0), ay = fy - float(y0);
    const uint8_t* p00 = t.px + (size_t(y0) * size_t(t.width) + size_t(x0)) * 4;
    const uint8_t* p10 = t.px + (size_t(y0) * size_t(t.width) + size_t(x1)) * 4;
    const uint8_t* p01 = t.px + (size_t(y1) * size_t(t.width) + size_t(x0)) * 4;
    const uint8_t* p11 = t.px + (size_t(y1) * size_t(t.width) + size_t(x1)) * 4;
    float c[4];
    for (int k = 0; k < 4; ++k) {
        const float bottom = float(p00[k]) + (float(p10[k]) - float(p00[k])) * ax;
        const float top = float(p01[k]) + (float(p11[k]) - float(p01[k])) * ax;
        c[k] = (bottom + (top - bottom) * ay) * kByteToUnit;
    }
    return {c[0], c[1], c[2], c[3]};
}

/// The alpha of bilinear(t, uv) alone, worked out the same way (so it is equal to the last bit), for
/// shading that reads nothing else.
[[gnu::always_inline]] inline float bilinearAlpha(const View& t, Vec2 uv) {
    float fx = uv.x * float(t.width) - 0.5f, fy = uv.y * float(t.height) - 0.5f;
    fx = std::clamp(fx, 0.0f, float(t.width - 1));
    fy = std::clamp(fy, 0.0f, float(t.height - 1));
    if (!(fx == fx)) fx = 0.0f;
    if (!(fy == fy)) fy = 0.0f;
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, t.width - 1), y1 = std::min(y0 + 1, t.height - 1);
    const float ax = fx - float(x0), ay = fy - float(y0);
    const float a00 = t.px[(size_t(y0) * size_t(t.width) + size_t(x0)) * 4 + 3];
    const float a10 = t.px[(size_t(y0) * size_t(t.width) + size_t(x1)) * 4 + 3];
    const float a01 = t.px[(size_t(y1) * size_t(t.width) + size_t(x0)) * 4 + 3];
    const float a11 = t.px[(size_t(y1) * size_t(t.width) + size_t(x1)) * 4 + 3];
    const float bottom = a00 + (a10 - a00) * ax;
    const float top = a01 + (a11 - a01) * ax;
    return (bottom + (top - bottom) * ay) * kByteToUnit;
}

}  // namespace engine::sampling
