#pragma once
// The software rasteriser's inner loop: triangles in clip space, clipped, set up in fixed point
// (1/256 pixel) and filled with edge functions over whole pixels, with the top-left rule so that
// triangles sharing an edge never both draw a pixel on it. Templated on the shading function so that
// the per-pixel call is inlined. Internal to engine/render (ShadingLibrary instantiates it).

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Shading.h"
#include "engine/render/Texture.h"

namespace engine::raster {

/// A vertex after the camera's and the object's matrices.
struct Vertex {
    Vec4 clip;
    Vec2 uv;
    Color color;
};

/// Where a job draws: RGBA8 rows bottom-up and, when there is one, a depth value a pixel (0 near).
struct Target {
    uint8_t* color = nullptr;
    float* depth = nullptr;
    int width = 0;
    int height = 0;
};

/// One drawn item's triangles.
struct Job {
    Target target;
    const Vertex* vertices = nullptr;
    size_t vertexCount = 0;
    const uint32_t* indices = nullptr;
    size_t indexCount = 0;
    /// Drop triangles whose back faces the camera.
    bool cullBack = true;
    /// The object's matrix turns handedness over (a negative scale): its front faces wind the other way.
    bool mirrored = false;
    /// Pixels written, for tests and benchmarks (a flat colour is not written again where a pixel
    /// already holds it, so those are not counted).
    uint64_t pixels = 0;
    /// The lowest and highest rows written (none: first above last), so the target can tell which rows
    /// changed.
    int firstRow = 1 << 30;
    int lastRow = -1;
};

namespace detail {

constexpr int kSubBits = 8;
constexpr int64_t kSub = 1 << kSubBits;
/// Triangles are clipped to this many view widths around the view, so that fixed-point screen
/// coordinates stay far inside 64 bits; what lies beyond is never on the target anyway.
constexpr float kGuard = 64.0f;
constexpr float kMinW = 1e-6f;
constexpr int kPlanes = 7;

inline float planeDistance(const Vec4& c, int plane) {
    switch (plane) {
        case 0:
            return c.z + c.w;  // near
        case 1:
            return c.w - c.z;  // far
        case 2:
            return c.x + kGuard * c.w;
        case 3:
            return kGuard * c.w - c.x;
        case 4:
            return c.y + kGuard * c.w;
        case 5:
            return kGuard * c.w - c.y;
        default:
            return c.w - kMinW;
    }
}

/// Bit p set when the vertex is outside plane p; NaN counts as outside every plane.
inline int outcode(const Vec4& c) {
    int code = 0;
    for (int p = 0; p < kPlanes; ++p)
        if (!(planeDistance(c, p) >= 0.0f)) code |= 1 << p;
    return code;
}

inline Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.clip + (b.clip - a.clip) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

/// A vertex on the target: fixed-point position, depth 0..1, 1 / w and its attributes.
struct Projected {
    int64_t x, y;
    float z;
    float invW;
    Vec2 uv;
    Color color;
};

inline Projected project(const Vertex& v, const Target& t) {
    const float invW = 1.0f / v.clip.w;
    // Clipping keeps these within the guard band; clamping also keeps rounding errors in range.
    const float limit = float(1 << 20);
    float sx = std::clamp((v.clip.x * invW * 0.5f + 0.5f) * float(t.width), -limit, limit);
    float sy = std::clamp((v.clip.y * invW * 0.5f + 0.5f) * float(t.height), -limit, limit);
    if (!(sx == sx)) sx = 0.0f;  // never a NaN into the integer conversion
    if (!(sy == sy)) sy = 0.0f;
    return {int64_t(std::lround(sx * float(kSub))),
            int64_t(std::lround(sy * float(kSub))),
            v.clip.z * invW * 0.5f + 0.5f,
            invW,
            v.uv,
            v.color};
}

/// Edge a → b: positive to its left (inside a counter-clockwise triangle, y up).
struct Edge {
    int64_t dx, dy, bias;
    int64_t at(int64_t px, int64_t py, const Projected& a) const { return dx * (py - a.y) - dy * (px - a.x); }
};

inline Edge edge(const Projected& a, const Projected& b) {
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    // Top-left rule: pixels exactly on a left or top edge belong to the triangle.
    const bool topLeft = dy < 0 || (dy == 0 && dx < 0);
    return {dx, dy, topLeft ? 0 : -1};
}

/// A shading function that writes one colour wherever it covers says so with `flatColor()`.
template <class F>
concept FlatShading = requires(const F& f) {
    { f.flatColor() } -> std::convertible_to<Color>;
};

/// Narrows [lo, hi] to the steps k at which an edge value w + k * step is not negative; false when
/// no step of the range is left. Exact integer arithmetic, so the pixels are those a test of every
/// pixel would find.
inline bool spanInside(int64_t w, int64_t step, int64_t& lo, int64_t& hi) {
    if (step == 0) return w >= 0 && lo <= hi;
    if (step > 0) {
        if (w < 0) lo = std::max(lo, (-w + step - 1) / step);
    } else {
        if (w < 0) return false;
        hi = std::min(hi, w / -step);
    }
    return lo <= hi;
}

/// The first pixel from `x` to `end` (both included) of a row of RGBA8 pixels whose bytes are not
/// `value`'s; end + 1 when there is none.
inline int firstDifferent(const uint8_t* row, int x, int end, const uint8_t (&value)[4]) {
    uint32_t v;
    std::memcpy(&v, value, 4);
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(int(v));
    for (; x + 3 <= end; x += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + size_t(x) * 4));
        const int same = _mm_movemask_epi8(_mm_cmpeq_epi32(px, four));
        if (same != 0xffff) return x + (std::countr_zero(unsigned(~same)) >> 2);
    }
#endif
    for (; x <= end; ++x) {
        uint32_t p;
        std::memcpy(&p, row + size_t(x) * 4, 4);
        if (p != v) return x;
    }
    return end + 1;
}

template <class F>
void fill(Job& job, const F& shading, BlendMode mode, Projected p0, Projected p1, Projected p2) {
    int64_t area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0) return;
    // Front faces run clockwise on the screen (y up), or the other way for a mirrored object.
    const bool clockwise = area < 0;
    if (job.cullBack && clockwise == job.mirrored) return;
    if (clockwise) {
        std::swap(p1, p2);
        area = -area;
    }
    const Target& t = job.target;
    const int64_t half = kSub / 2;
    const int64_t minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    const int64_t minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    // Pixel i's centre is at i * kSub + half; the first and last centres inside the box.
    const int x0 = int(std::max<int64_t>(0, (minX - half + kSub - 1) >> kSubBits));
    const int x1 = int(std::min<int64_t>(t.width - 1, (maxX - half) >> kSubBits));
    const int y0 = int(std::max<int64_t>(0, (minY - half + kSub - 1) >> kSubBits));
    const int y1 = int(std::min<int64_t>(t.height - 1, (maxY - half) >> kSubBits));
    if (x0 > x1 || y0 > y1) return;

    const Edge e0 = edge(p1, p2), e1 = edge(p2, p0), e2 = edge(p0, p1);
    const Vec2 uv[3] = {p0.uv, p1.uv, p2.uv};
    const Color color[3] = {p0.color, p1.color, p2.color};
    // An orthographic view (or a triangle square to the view) needs no perspective correction.
    const bool affine = p0.invW == p1.invW && p1.invW == p2.invW;
    const int64_t startX = int64_t(x0) * kSub + half;
    const float invArea = 1.0f / float(area);
    const bool writeDepth = mode == BlendMode::Replace;
    // A shading whose every pixel has one colour (it decides only which pixels it covers) has that
    // colour turned into bytes once, not at every pixel.
    constexpr bool kFlat = FlatShading<F>;
    uint8_t flatBytes[4] = {0, 0, 0, 0};
    if constexpr (kFlat) {
        const Color c = shading.flatColor();
        flatBytes[0] = colorByte(c.r);
        flatBytes[1] = colorByte(c.g);
        flatBytes[2] = colorByte(c.b);
        flatBytes[3] = colorByte(c.a);
    }
    const int64_t s0 = -e0.dy * kSub, s1 = -e1.dy * kSub, s2 = -e2.dy * kSub;
    const int64_t last = x1 - x0;
    auto rowWritten = [&job](int y) {
        job.firstRow = std::min(job.firstRow, y);
        job.lastRow = std::max(job.lastRow, y);
    };
    // The rows, made once for each of: with or without a depth buffer, and with or without
    // perspective, so that neither is asked at every pixel.
    auto rows = [&](auto depthTag, auto affineTag) {
        constexpr bool kDepth = decltype(depthTag)::value;
        constexpr bool kAffine = decltype(affineTag)::value;
        // The edge values at the first pixel of each row, stepped from row to row (exact integers).
        const int64_t py0 = int64_t(y0) * kSub + half;
        int64_t r0 = e0.at(startX, py0, p1) + e0.bias, r1 = e1.at(startX, py0, p2) + e1.bias,
                r2 = e2.at(startX, py0, p0) + e2.bias;
        const int64_t d0 = e0.dx * kSub, d1 = e1.dx * kSub, d2 = e2.dx * kSub;
        for (int y = y0; y <= y1; ++y, r0 += d0, r1 += d1, r2 += d2) {
            int64_t w0 = r0, w1 = r1, w2 = r2;
            // The row's pixels inside all three edges, solved for rather than tested pixel by pixel.
            int64_t lo = 0, hi = last;
            if (!spanInside(w0, s0, lo, hi) || !spanInside(w1, s1, lo, hi) || !spanInside(w2, s2, lo, hi))
                continue;
            w0 += lo * s0;
            w1 += lo * s1;
            w2 += lo * s2;
            const size_t row = size_t(y) * size_t(t.width);
            const int xEnd = x0 + int(hi);
            if constexpr (kFlat && !kDepth) {
                if (mode == BlendMode::Replace) {
                    // A pixel that already holds the one colour stays as it is whether it is covered
                    // or not, so only the others are shaded: a tool going over its own mark again
                    // costs a scan of the row. Edge values are worked out where they are needed, the
                    // same integers the steps would reach.
                    const int xStart = x0 + int(lo);
                    const uint64_t before = job.pixels;
                    for (int x = firstDifferent(t.color + row * 4, xStart, xEnd, flatBytes); x <= xEnd;
                         x = firstDifferent(t.color + row * 4, x + 1, xEnd, flatBytes)) {
                        const int64_t k = x - xStart;
                        const float b0 = float(w0 + k * s0) * invArea, b1 = float(w1 + k * s1) * invArea;
                        float c0 = b0, c1 = b1;
                        if constexpr (!kAffine) {
                            const float b2 = 1.0f - b0 - b1;
                            const float q = 1.0f / (b0 * p0.invW + b1 * p1.invW + b2 * p2.invW);
                            c0 = b0 * p0.invW * q;
                            c1 = b1 * p1.invW * q;
                        }
                        Color c;
                        if (!shading.shade(Fragment(uv, color, c0, c1), c)) continue;
                        std::memcpy(t.color + (row + size_t(x)) * 4, flatBytes, 4);
                        ++job.pixels;
                    }
                    if (job.pixels != before) rowWritten(y);
                    continue;
                }
            }
            const uint64_t before = job.pixels;
            for (int x = x0 + int(lo); x <= xEnd; ++x, w0 += s0, w1 += s1, w2 += s2) {
                // Barycentric weights of p0 and p1 (the bias is at most one part in 2^16 of a pixel).
                const float b0 = float(w0) * invArea, b1 = float(w1) * invArea, b2 = 1.0f - b0 - b1;
                const size_t i = row + size_t(x);
                const float z = kDepth ? b0 * p0.z + b1 * p1.z + b2 * p2.z : 0.0f;
                if (kDepth && !(z <= t.depth[i])) continue;
                float c0 = b0, c1 = b1;
                if constexpr (!kAffine) {
                    const float q = 1.0f / (b0 * p0.invW + b1 * p1.invW + b2 * p2.invW);
                    c0 = b0 * p0.invW * q;
                    c1 = b1 * p1.invW * q;
                }
                const Fragment frag(uv, color, c0, c1);
                Color c;
                if (!shading.shade(frag, c)) continue;
                uint8_t* out = t.color + i * 4;
                if constexpr (kFlat) {
                    if (mode == BlendMode::Replace) {
                        std::memcpy(out, flatBytes, 4);
                        if constexpr (kDepth) t.depth[i] = z;
                        ++job.pixels;
                        continue;
                    }
                }
                if (mode == BlendMode::Alpha) {
                    const float a = std::clamp(c.a, 0.0f, 1.0f), keep = 1.0f - a;
                    constexpr float k = 1.0f / 255.0f;
                    out[0] = colorByte(c.r * a + float(out[0]) * k * keep);
                    out[1] = colorByte(c.g * a + float(out[1]) * k * keep);
                    out[2] = colorByte(c.b * a + float(out[2]) * k * keep);
                    out[3] = colorByte(a + float(out[3]) * k * keep);
                } else {
                    out[0] = colorByte(c.r);
                    out[1] = colorByte(c.g);
                    out[2] = colorByte(c.b);
                    out[3] = colorByte(c.a);
                }
                if (kDepth && writeDepth) t.depth[i] = z;
                ++job.pixels;
            }
            if (job.pixels != before) rowWritten(y);
        }
    };
    if (t.depth) {
        if (affine)
            rows(std::true_type{}, std::true_type{});
        else
            rows(std::true_type{}, std::false_type{});
    } else {
        if (affine)
            rows(std::false_type{}, std::true_type{});
        else
            rows(std::false_type{}, std::false_type{});
    }
}

/// Clips a triangle against every plane and fills the fan of what is left.
template <class F>
void clipAndFill(Job& job, const F& shading, BlendMode mode, const Vertex& a, const Vertex& b,
                 const Vertex& c, int codes) {
    Vertex buf[2][kPlanes + 3];
    int count = 3;
    buf[0][0] = a;
    buf[0][1] = b;
    buf[0][2] = c;
    int cur = 0;
    for (int p = 0; p < kPlanes && count >= 3; ++p) {
        if (!(codes & (1 << p))) continue;
        const Vertex* in = buf[cur];
        Vertex* out = buf[1 - cur];
        int n = 0;
        for (int i = 0; i < count; ++i) {
            const Vertex& s = in[i];
            const Vertex& e = in[(i + 1) % count];
            const float ds = planeDistance(s.clip, p), de = planeDistance(e.clip, p);
            const bool sIn = ds >= 0.0f, eIn = de >= 0.0f;
            if (sIn) out[n++] = s;
            if (sIn != eIn) out[n++] = lerp(s, e, ds / (ds - de));
        }
        count = n;
        cur = 1 - cur;
    }
    if (count < 3) return;
    const Vertex* poly = buf[cur];
    const Projected first = project(poly[0], job.target);
    Projected prev = project(poly[1], job.target);
    for (int i = 2; i < count; ++i) {
        const Projected next = project(poly[i], job.target);
        fill(job, shading, mode, first, prev, next);
        prev = next;
    }
}

}  // namespace detail

/// Draws the job's triangles with `shading`.
template <class F>
void draw(Job& job, const F& shading) {
    const BlendMode mode = shading.blend();
    for (size_t k = 0; k + 2 < job.indexCount; k += 3) {
        const uint32_t ia = job.indices[k], ib = job.indices[k + 1], ic = job.indices[k + 2];
        if (ia >= job.vertexCount || ib >= job.vertexCount || ic >= job.vertexCount) continue;
        const Vertex& a = job.vertices[ia];
        const Vertex& b = job.vertices[ib];
        const Vertex& c = job.vertices[ic];
        const int ca = detail::outcode(a.clip), cb = detail::outcode(b.clip), cc = detail::outcode(c.clip);
        if (ca & cb & cc) continue;  // wholly outside one plane
        if ((ca | cb | cc) == 0)
            detail::fill(job, shading, mode, detail::project(a, job.target), detail::project(b, job.target),
                         detail::project(c, job.target));
        else
            detail::clipAndFill(job, shading, mode, a, b, c, ca | cb | cc);
    }
}

}  // namespace engine::raster
