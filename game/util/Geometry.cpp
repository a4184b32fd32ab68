/*
 * Answers small plane geometry questions, maps a screen point into the world and turns pixel
 * grids. The vector functions are pure arithmetic, with degenerate input such as a zero-length
 * line settled before any division. The camera lookup and the grid rotation log a warning and
 * return a fallback when they cannot work. Texture rotation unpacks bytes into pixels, hands them
 * to the grid rotation and packs the result into a new image.
 */
#include "game/util/Geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/math/Ray.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"

namespace thimble::TorvelUtils {

namespace {

void warn(const std::string& line) {
    if (engine::Runtime::exists()) engine::log().warning(line);
}

// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
float unsignedAngle(const engine::Vec2& a, const engine::Vec2& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then give
    // NaN.
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * engine::kRad2Deg;
}

}  // namespace

engine::Vec2 GetProjectionPointRay(const engine::Vec2& point, const engine::Vec2& origin,
                                   const engine::Vec2& end) {
    const engine::Vec2 d = end - origin;
    const float dd = glm::dot(d, d);
    if (dd == 0.0f) return origin;  // no direction to project on
    // With origin (0, 0), end (4, 0) and point (3, 5) the factor is 12 / 16 = 0.75, which gives
    // (3, 0). The factor is not limited, so the result may lie beyond either end.
    return origin + d * (glm::dot(point - origin, d) / dd);
}

engine::Vec2 GetProjectionPointSegment(const engine::Vec2& point, const engine::Vec2& origin,
                                       const engine::Vec2& end) {
    const engine::Vec2 d = end - origin;
    const float s = glm::dot(point - origin, d);
    // This also covers origin == end: d is then zero, s is 0, and the division below is never
    // reached.
    if (s <= 0.0f) return origin;
    const float dd = glm::dot(d, d);
    // Comparing s with dd tests whether s / dd reaches 1 without dividing. On the segment from (0,
    // 0) to (4, 0), point (6, 5) has s = 24 against dd = 16 and gives end.
    if (s >= dd) return end;
    return origin + d * (s / dd);
}

bool IsLeft(const engine::Vec2& a, const engine::Vec2& b) {
    // For a = (1, 0) and b = (0, 1) this is 0 - 1 = -1, so b is to the left.
    return a.y * b.x - a.x * b.y < 0.0f;
}

float CalculateRotation(const engine::Vec2& direction) {
    const float u = unsignedAngle(direction, {0.0f, 1.0f});
    // The angle from up has no sign, so a second angle, from left, supplies it: (-1, 0) is 0
    // degrees from left and gives 90, while (1, 0) is 180 from left and gives -90.
    return unsignedAngle(direction, {-1.0f, 0.0f}) < 90.0f ? u : -u;
}

engine::Vec3 FindPointInRadius(const engine::Vec3& center, float radius, float t) {
    const float a = t * engine::kDeg2Rad;
    return center + engine::Vec3(radius * std::cos(a), radius * std::sin(a), 0.0f);
}

engine::Vec3 GetWorldPos(const engine::Vec2& screenPos) {
    // The runtime is checked before the camera is asked for.
    const engine::Camera* camera = engine::Runtime::exists() ? engine::Camera::main() : nullptr;
    if (!camera) {
        warn("util: GetWorldPos: there is no main camera (tag \"MainCamera\"); using (0, 0, 0)");
        return engine::Vec3(0.0f);
    }
    const engine::Ray ray = camera->screenPointToRay(screenPos);
    if (ray.direction.z == 0.0f) {
        warn("util: GetWorldPos: the camera's ray runs parallel to the plane z = 0; using the ray's origin");
        return ray.origin;
    }
    // Scales the direction so that z cancels: from z = -10 with direction z = 1 the factor is 10.
    // The factor may be negative, in which case the point lies behind the ray's origin.
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

std::vector<Color32> rotateTextureGrid(const std::vector<Color32>& tex, int wid, int hi, bool reverse) {
    // The sides are tested for negatives before the casts, and the product is taken in 64 bits so
    // it cannot overflow an int. A longer tex is accepted and its extra pixels are ignored.
    const bool sizeOk =
        wid >= 0 && hi >= 0 && static_cast<std::uint64_t>(wid) * static_cast<std::uint64_t>(hi) <= tex.size();
    if (!sizeOk) {
        warn("util: rotateTextureGrid: " + std::to_string(tex.size()) + " pixels do not make a grid of " +
             std::to_string(wid) + " x " + std::to_string(hi) + "; nothing rotated");
        return {};
    }
    const std::size_t w = static_cast<std::size_t>(wid), h = static_cast<std::size_t>(hi);
    std::vector<Color32> out(w * h);
    for (std::size_t i = 0; i < h; ++i) {
        for (std::size_t j = 0; j < w; ++j) {
            // For rows "abc", "def" (wid 3, hi 2), a goes to index 1 and the result is "da", "eb",
            // "fc". With reverse, a goes to index 4 and the result is "cf", "be", "ad".
            const std::size_t to = reverse ? (w - 1 - j) * h + i : j * h + (h - 1 - i);
            out[to] = tex[i * w + j];
        }
    }
    return out;
}

std::unique_ptr<engine::RenderTexture> rotateTexture(const engine::RenderTexture& image, bool reverse) {
    const int wid = image.width(), hi = image.height();
    const std::vector<std::uint8_t>& bytes = image.pixels();
    std::vector<Color32> grid(bytes.size() / 4);
    for (std::size_t p = 0; p < grid.size(); ++p)
        grid[p] = {bytes[4 * p], bytes[4 * p + 1], bytes[4 * p + 2], bytes[4 * p + 3]};
    const std::vector<Color32> turned = rotateTextureGrid(grid, wid, hi, reverse);
    // Width and height change places here, matching the wid rows of hi pixels that the grid
    // rotation returns.
    auto out = std::make_unique<engine::RenderTexture>(hi, wid);
    std::vector<std::uint8_t>& dst = out->pixels();
    // If the rotation was refused, turned is empty and the new image keeps the pixels it was
    // constructed with.
    for (std::size_t p = 0; p < turned.size() && 4 * p + 3 < dst.size(); ++p) {
        dst[4 * p] = turned[p].r;
        dst[4 * p + 1] = turned[p].g;
        dst[4 * p + 2] = turned[p].b;
        dst[4 * p + 3] = turned[p].a;
    }
    return out;
}

}  // namespace thimble::TorvelUtils
