#pragma once
// TorvelUtils' small geometry: projecting a point on a line or segment, which side a vector lies
// on, the signed angle of a direction, points on a circle, the screen point on the world's z = 0
// plane, and quarter turns of pixel grids and textures.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/RenderTexture.h"

namespace thimble::TorvelUtils {

/// The projection of point on the infinite line through origin and end. With origin == end the
/// line is a point and the result is origin.
engine::Vec2 GetProjectionPointRay(const engine::Vec2& point, const engine::Vec2& origin,
                                   const engine::Vec2& end);
/// The same projection kept between origin and end: origin when it falls behind origin, end when
/// past end.
engine::Vec2 GetProjectionPointSegment(const engine::Vec2& point, const engine::Vec2& origin,
                                       const engine::Vec2& end);
/// True when b lies counter-clockwise of a (a.x × b.y − a.y × b.x > 0); parallel gives false.
bool IsLeft(const engine::Vec2& a, const engine::Vec2& b);
/// The angle in degrees between direction and up (0, 1): positive when direction points left,
/// negative (or 0) otherwise; straight down gives −180. A zero vector gives 0.
float CalculateRotation(const engine::Vec2& direction);
/// center + (radius, 0, 0) turned t degrees about the forward (+z) axis: at t = 90 it is radius
/// above center.
engine::Vec3 FindPointInRadius(const engine::Vec3& center, float radius, float t);
/// Where the main camera's ray through screenPos (pixels) meets the plane z = 0. Without a main
/// camera, or with a ray parallel to the plane, the ray's origin (or (0, 0, 0) without a camera),
/// with a warning.
engine::Vec3 GetWorldPos(const engine::Vec2& screenPos);

/// An RGBA pixel of 8 bits a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

/// The hi rows of wid pixels of tex (row by row) turned a quarter turn into wid rows of hi pixels;
/// reverse turns the other way. Source pixel (row i, column j) goes to j × hi + (hi − 1 − i), or
/// with reverse to (wid − 1 − j) × hi + i. A grid that does not hold wid × hi pixels (or a
/// negative size) gives an empty result, with a warning, rather than reading past its end.
std::vector<Color32> rotateTextureGrid(const std::vector<Color32>& tex, int wid, int hi, bool reverse);
/// A new image as wide as image is high and as high as it is wide, holding its quarter turn.
std::unique_ptr<engine::RenderTexture> rotateTexture(const engine::RenderTexture& image, bool reverse);

}  // namespace thimble::TorvelUtils
