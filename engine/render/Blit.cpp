#include "engine/render/Blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {

/// For each destination column (or row): the two source texels it blends and the weight of the
/// second in 1/256ths, as a GPU's bilinear filter places them (texel centres, clamped at the edge).
struct Tap {
    int first;
    int second;
    int weight;
};

void taps(int destSize, int sourceSize, std::vector<Tap>& out) {
    out.resize(size_t(destSize));
    const double scale = double(sourceSize) / double(destSize);
    for (int i = 0; i < destSize; ++i) {
        const double at = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(sourceSize - 1));
        const int first = int(at);
        const int weight = int((at - first) * 256.0 + 0.5);
        out[size_t(i)] = {first, std::min(first + 1, sourceSize - 1), weight};
    }
}

}  // namespace

void blit(const Texture& source, Texture& dest) {
    const int sw = source.width(), sh = source.height(), dw = dest.width(), dh = dest.height();
    if (&source == &dest) return;
    if (sw == dw && sh == dh) {
        std::memcpy(dest.data(), source.data(), source.pixels().size());
        dest.markChanged();
        return;
    }
    std::vector<Tap> cols, rows;
    taps(dw, sw, cols);
    taps(dh, sh, rows);
    const uint8_t* src = source.data();
    uint8_t* dst = dest.data();
    const size_t stride = size_t(sw) * 4;
    for (int y = 0; y < dh; ++y) {
        const Tap& r = rows[size_t(y)];
        const uint8_t* low = src + size_t(r.first) * stride;
        const uint8_t* high = src + size_t(r.second) * stride;
        const int wy = r.weight, wy0 = 256 - wy;
        uint8_t* out = dst + size_t(y) * size_t(dw) * 4;
        for (int x = 0; x < dw; ++x) {
            const Tap& c = cols[size_t(x)];
            const int wx = c.weight, wx0 = 256 - wx;
            const uint8_t* a = low + size_t(c.first) * 4;
            const uint8_t* b = low + size_t(c.second) * 4;
            const uint8_t* d = high + size_t(c.first) * 4;
            const uint8_t* e = high + size_t(c.second) * 4;
            for (int k = 0; k < 4; ++k) {
                const int bottom = a[k] * wx0 + b[k] * wx;
                const int top = d[k] * wx0 + e[k] * wx;
                out[x * 4 + k] = uint8_t((bottom * wy0 + top * wy + 32768) >> 16);
            }
        }
    }
    dest.markChanged();
}

}  // namespace engine
