#pragma once
// Plain 2D geometry of the interface: rectangles and the affine maps from an element's local space
// (canvas units, origin at its pivot) to screen pixels (origin bottom-left, y up).

#include <array>
#include <optional>

#include "engine/math/Types.h"

namespace engine::ui {

/// An axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect minMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Minimum edges inclusive, maximum edges exclusive, so abutting rects never both contain a point.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The overlap of two rects; empty (zero size) when they do not overlap.
Rect intersect(const Rect& a, const Rect& b);

/// p' = origin + xAxis * p.x + yAxis * p.y: translation, z rotation and scale, nothing more.
struct Affine2 {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};

    Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// This map after `local`: first local, then this.
    Affine2 operator*(const Affine2& local) const {
        return {xAxis * local.xAxis.x + yAxis * local.xAxis.y, xAxis * local.yAxis.x + yAxis * local.yAxis.y,
                apply(local.origin)};
    }
    /// The local point that maps onto p; empty when the map is degenerate (a zero scale).
    std::optional<Vec2> inverseApply(Vec2 p) const;
};

/// Where an element sits: its local rect (relative to its pivot) and the map of that space to screen.
struct RectFrame {
    Rect rect;
    Affine2 toScreen;

    /// Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> screenCorners() const;
    /// The axis-aligned bounds of the corners, in screen pixels.
    Rect screenBounds() const;
    bool containsScreenPoint(Vec2 p) const;
};

}  // namespace engine::ui
