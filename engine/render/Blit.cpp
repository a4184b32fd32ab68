#include "engine/render/Blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

/// For each destination column (or row): the two source texels it blends and the weight of the
/// second in 1/256ths, as a GPU's bilinear filter places them (texel centres, clamped at the edge).
struct Tap {
    int first;
    int second;
    uint16_t weight;
};

void taps(int destSize, int sourceSize, std::vector<Tap>& out) {
    out.resize(size_t(destSize));
    const double scale = double(sourceSize) / double(destSize);
    for (int i = 0; i < destSize; ++i) {
        const double at = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(sourceSize - 1));
        const int first = int(at);
        const auto weight = uint16_t((at - first) * 256.0 + 0.5);
        out[size_t(i)] = {first, std::min(first + 1, sourceSize - 1), weight};
    }
}

// Two neighbouring texels' four channels side by side in 16-bit lanes (plain SSE2 or NEON).
using Lanes = uint16_t __attribute__((vector_size(16)));
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Bytes4 = uint8_t __attribute__((vector_size(4)));

inline Lanes texelPair(const uint8_t* p) {
    Bytes8 v;
    std::memcpy(&v, p, 8);
    return __builtin_convertvector(v, Lanes);
}

/// The slow path for a source one texel wide, where there are no neighbours to load in pairs.
void blitNarrow(const Texture& source, Texture& dest, const std::vector<Tap>& rows, int firstRow,
                int lastRow) {
    const uint8_t* src = source.data();
    uint8_t* dst = dest.data();
    const size_t stride = size_t(source.width()) * 4;
    for (size_t y = size_t(firstRow); y <= size_t(lastRow); ++y) {
        const Tap& r = rows[y];
        for (int k = 0; k < 4; ++k) {
            const int v = (src[size_t(r.first) * stride + size_t(k)] * (256 - r.weight) +
                           src[size_t(r.second) * stride + size_t(k)] * r.weight + 128) >>
                          8;
            for (int x = 0; x < dest.width(); ++x)
                dst[(y * size_t(dest.width()) + size_t(x)) * 4 + size_t(k)] = uint8_t(v);
        }
    }
}

#if defined(__SSE2__)
/// Exactly a quarter of the size each way (the paint mask's read-back): every destination texel
/// is the mean of the 2 × 2 texels around its centre, formed as a mean of row means with byte
/// averages, four texels at a time (at most one step above the exact mean).
void blitQuarter(const Texture& source, Texture& dest, int firstRow, int lastRow) {
    const int dw = dest.width();
    const size_t stride = size_t(source.width()) * 4;
    const uint8_t* src = source.data();
    uint8_t* dst = dest.data();
    for (int y = firstRow; y <= lastRow; ++y) {
        const uint8_t* low = src + size_t(4 * y + 1) * stride;
        const uint8_t* high = low + stride;
        uint8_t* out = dst + size_t(y) * size_t(dw) * 4;
        int x = 0;
        for (; x + 4 <= dw; x += 4) {
            __m128i pairs[4];
            for (int j = 0; j < 4; ++j) {
                // Texels 4x .. 4x + 3 of both rows; the middle two belong to destination texel x.
                const size_t at = size_t(x + j) * 16;
                const __m128i v = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low + at)),
                                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(high + at)));
                pairs[j] = _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 2, 1));
            }
            const __m128 front = _mm_castsi128_ps(_mm_unpacklo_epi64(pairs[0], pairs[1]));
            const __m128 back = _mm_castsi128_ps(_mm_unpacklo_epi64(pairs[2], pairs[3]));
            const __m128i left = _mm_castps_si128(_mm_shuffle_ps(front, back, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i right = _mm_castps_si128(_mm_shuffle_ps(front, back, _MM_SHUFFLE(3, 1, 3, 1)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + size_t(x) * 4), _mm_avg_epu8(left, right));
        }
        for (; x < dw; ++x)
            for (int k = 0; k < 4; ++k) {
                const size_t a = size_t(4 * x + 1) * 4 + size_t(k), b = a + 4;
                const int rowA = (low[a] + high[a] + 1) >> 1, rowB = (low[b] + high[b] + 1) >> 1;
                out[size_t(x) * 4 + size_t(k)] = uint8_t((rowA + rowB + 1) >> 1);
            }
    }
}
#endif

}  // namespace

void blit(const Texture& source, Texture& dest) {
    blit(source, dest, 0, dest.height() - 1);
}

void blit(const Texture& source, Texture& dest, int firstRow, int lastRow) {
    const int sw = source.width(), sh = source.height(), dw = dest.width(), dh = dest.height();
    if (&source == &dest) return;
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, dh - 1);
    if (firstRow > lastRow) return;
    if (sw == dw && sh == dh) {
        const size_t row = size_t(dw) * 4;
        std::memcpy(dest.data() + size_t(firstRow) * row, source.data() + size_t(firstRow) * row,
                    size_t(lastRow - firstRow + 1) * row);
        dest.markChanged();
        return;
    }
#if defined(__SSE2__)
    if (sw == 4 * dw && sh == 4 * dh) {
        blitQuarter(source, dest, firstRow, lastRow);
        dest.markChanged();
        return;
    }
#endif
    std::vector<Tap> rows, cols;
    taps(dh, sh, rows);
    taps(dw, sw, cols);
    if (sw < 2) {
        blitNarrow(source, dest, rows, firstRow, lastRow);
        dest.markChanged();
        return;
    }
    // Per column: the byte offset of the left texel of its pair, and the pair's weights in lanes.
    // At the right edge the pair moves one texel left and takes all of its right texel.
    std::vector<uint32_t> offsets(static_cast<size_t>(dw));
    std::vector<Lanes> weights(static_cast<size_t>(dw));
    for (size_t x = 0; x < size_t(dw); ++x) {
        int left = cols[x].first;
        uint16_t take = cols[x].weight;
        if (cols[x].second == left) {
            --left;
            take = 256;
        }
        offsets[x] = uint32_t(left) * 4;
        for (int k = 0; k < 4; ++k) {
            weights[x][k] = uint16_t(256 - take);
            weights[x][4 + k] = take;
        }
    }
    const uint8_t* src = source.data();
    uint8_t* dst = dest.data();
    const size_t stride = size_t(sw) * 4;
    for (int y = firstRow; y <= lastRow; ++y) {
        const Tap& r = rows[size_t(y)];
        const uint8_t* low = src + size_t(r.first) * stride;
        const uint8_t* high = src + size_t(r.second) * stride;
        const Lanes down = Lanes{} + uint16_t(256 - r.weight), up = Lanes{} + r.weight;
        uint8_t* out = dst + size_t(y) * size_t(dw) * 4;
        for (size_t x = 0; x < size_t(dw); ++x) {
            // Between the rows first (both texels of the pair at once), then between the texels.
            const Lanes v =
                (texelPair(low + offsets[x]) * down + texelPair(high + offsets[x]) * up + 128) >> 8;
            const Lanes w = v * weights[x];
            const Lanes h = (w + __builtin_shufflevector(w, w, 4, 5, 6, 7, 0, 1, 2, 3) + 128) >> 8;
            const Bytes4 px = __builtin_convertvector(__builtin_shufflevector(h, h, 0, 1, 2, 3), Bytes4);
            std::memcpy(out + x * 4, &px, 4);
        }
    }
    dest.markChanged();
}

}  // namespace engine
