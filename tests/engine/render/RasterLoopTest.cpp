// The rasteriser's inner loop against the plain rule it must keep: a pixel is drawn when its centre
// lies inside all three edges (on a left or top edge counting as inside). The loop solves each row's
// span rather than testing every pixel, so random triangles of every shape check that the two agree.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/RasterLoop.h"

using namespace engine;
using namespace engine::raster;

namespace {

/// Writes white wherever it is asked; the only colour it has, so it takes the loop's flat path.
struct Mark {
    BlendMode blend() const { return BlendMode::Replace; }
    bool shade(const Fragment&, Color& out) const {
        out = Color::white();
        return true;
    }
    Color flatColor() const { return Color::white(); }
};

/// The same, without saying so: the general path.
struct MarkEachPixel {
    BlendMode blend() const { return BlendMode::Replace; }
    bool shade(const Fragment&, Color& out) const {
        out = Color::white();
        return true;
    }
};

constexpr int kSize = 40;

/// Which pixels the rule picks for a counter-clockwise triangle, tested pixel by pixel.
std::vector<uint8_t> byTheRule(const Vertex (&v)[3]) {
    Target t{nullptr, nullptr, kSize, kSize};
    detail::Projected p[3] = {detail::project(v[0], t), detail::project(v[1], t), detail::project(v[2], t)};
    std::vector<uint8_t> out(size_t(kSize) * kSize, 0);
    int64_t area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (area == 0) return out;
    if (area < 0) std::swap(p[1], p[2]);
    const detail::Edge e0 = detail::edge(p[1], p[2]), e1 = detail::edge(p[2], p[0]),
                       e2 = detail::edge(p[0], p[1]);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int64_t px = int64_t(x) * detail::kSub + detail::kSub / 2;
            const int64_t py = int64_t(y) * detail::kSub + detail::kSub / 2;
            if (e0.at(px, py, p[1]) + e0.bias >= 0 && e1.at(px, py, p[2]) + e1.bias >= 0 &&
                e2.at(px, py, p[0]) + e2.bias >= 0)
                out[size_t(y) * kSize + size_t(x)] = 1;
        }
    return out;
}

template <class F>
uint64_t drawOver(const Vertex (&v)[3], std::vector<uint8_t>& color) {
    Job job;
    job.target = {color.data(), nullptr, kSize, kSize};
    const uint32_t indices[3] = {0, 1, 2};
    job.vertices = v;
    job.vertexCount = 3;
    job.indices = indices;
    job.indexCount = 3;
    job.cullBack = false;
    draw(job, F{});
    return job.pixels;
}

template <class F>
std::vector<uint8_t> drawn(const Vertex (&v)[3], uint64_t& pixels) {
    std::vector<uint8_t> color(size_t(kSize) * kSize * 4, 0);
    pixels = drawOver<F>(v, color);
    std::vector<uint8_t> out(size_t(kSize) * kSize, 0);
    for (size_t i = 0; i < out.size(); ++i) out[i] = color[i * 4] == 255 ? 1 : 0;
    return out;
}

}  // namespace

TEST(RasterLoop, EveryTrianglesPixelsAreThoseItsEdgesEnclose) {
    std::mt19937 random(11);
    // Corners on the 40-pixel target in clip space, some far outside it, some on pixel centres or
    // on the fixed-point grid so that edges run exactly through centres.
    std::uniform_real_distribution<float> anywhere(-1.6f, 1.6f);
    std::uniform_int_distribution<int> grid(-4, kSize + 4);
    for (int n = 0; n < 3000; ++n) {
        Vertex v[3];
        for (Vertex& c : v) {
            float x = anywhere(random), y = anywhere(random);
            if (n % 3 == 0) {  // on pixel centres or corners
                x = (float(grid(random)) + (n % 2 ? 0.5f : 0.0f)) / kSize * 2.0f - 1.0f;
                y = (float(grid(random)) + (n % 2 ? 0.5f : 0.0f)) / kSize * 2.0f - 1.0f;
            }
            c.clip = Vec4(x, y, 0.0f, 1.0f);
            c.color = Color::white();
        }
        if (n % 7 == 0) v[2].clip.y = v[1].clip.y;   // a level edge
        if (n % 11 == 0) v[2].clip.x = v[1].clip.x;  // an upright edge
        const std::vector<uint8_t> expected = byTheRule(v);
        uint64_t expectedPixels = 0;
        for (uint8_t e : expected) expectedPixels += e;
        uint64_t flatPixels = 0, generalPixels = 0;
        ASSERT_EQ(drawn<Mark>(v, flatPixels), expected) << "triangle " << n;
        ASSERT_EQ(drawn<MarkEachPixel>(v, generalPixels), expected) << "triangle " << n;
        EXPECT_EQ(flatPixels, expectedPixels);
        EXPECT_EQ(generalPixels, expectedPixels);
    }
}

namespace {

/// White where the interpolated u is below one half: the mark's colour is one, its cover is not.
struct HalfMark {
    BlendMode blend() const { return BlendMode::Replace; }
    bool shade(const Fragment& in, Color& out) const {
        out = Color::white();
        return in.uv().x < 0.5f;
    }
    Color flatColor() const { return Color::white(); }
};

/// The same, without saying so: the general path, which tests every pixel.
struct HalfMarkEachPixel {
    BlendMode blend() const { return BlendMode::Replace; }
    bool shade(const Fragment& in, Color& out) const {
        out = Color::white();
        return in.uv().x < 0.5f;
    }
};

}  // namespace

TEST(RasterLoop, AFlatMarkOverPixelsAlreadyItsColourGivesTheSameBytesAsTestingEachPixel) {
    // The flat path leaves pixels already holding the colour alone without testing them: over a
    // target partly white already, its bytes must be the general path's, and it counts only the
    // pixels it changed.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> anywhere(-1.3f, 1.3f), uv(-0.5f, 1.5f);
    std::uniform_int_distribution<int> byte(0, 255), runs(0, 9);
    for (int n = 0; n < 1000; ++n) {
        Vertex v[3];
        for (Vertex& c : v) {
            c.clip = Vec4(anywhere(random), anywhere(random), 0.0f, 1.0f);
            c.uv = Vec2(uv(random), uv(random));
            c.color = Color::white();
        }
        // Runs of white pixels of every length between others of any bytes (white-ish ones too).
        std::vector<uint8_t> before(size_t(kSize) * kSize * 4);
        for (size_t i = 0; i < before.size(); i += 4) {
            const bool white = runs(random) < 6;
            for (size_t k = 0; k < 4; ++k) before[i + k] = white ? 255 : uint8_t(byte(random));
            if (!white && runs(random) == 0) before[i + size_t(byte(random) % 4)] = 254;
        }
        std::vector<uint8_t> flat = before, general = before;
        const uint64_t flatPixels = drawOver<HalfMark>(v, flat);
        drawOver<HalfMarkEachPixel>(v, general);
        ASSERT_EQ(flat, general) << "triangle " << n;
        uint64_t changed = 0;
        for (size_t i = 0; i < before.size(); i += 4) changed += std::memcmp(&before[i], &flat[i], 4) != 0;
        EXPECT_EQ(flatPixels, changed) << "triangle " << n;
    }
}
