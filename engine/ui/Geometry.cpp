/*
 * Finds the overlap of two rects and undoes an element's map to screen, so that a screen point can
 * be tested in local space, where the rect stays axis-aligned however it is turned.
 */
#include "engine/ui/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Touching edges count as no overlap: x spans 0..10 and 10..20 give x0 = x1 = 10, hence zero
    // size.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Vec2> Affine2::inverseApply(Vec2 p) const {
    const float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // The solution divides by det; scales 2 and -3 give -6, so the size is tested, not the sign.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const Vec2 d = p - origin;
    return Vec2{(d.x * yAxis.y - yAxis.x * d.y) / det, (xAxis.x * d.y - d.x * xAxis.y) / det};
}

std::array<Vec2, 4> RectFrame::screenCorners() const {
    return {toScreen.apply({rect.xMin(), rect.yMin()}), toScreen.apply({rect.xMin(), rect.yMax()}),
            toScreen.apply({rect.xMax(), rect.yMax()}), toScreen.apply({rect.xMax(), rect.yMin()})};
}

Rect RectFrame::screenBounds() const {
    const auto c = screenCorners();
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::minMax(lo, hi);
}

bool RectFrame::containsScreenPoint(Vec2 p) const {
    const auto local = toScreen.inverseApply(p);
    return local && rect.contains(*local);
}

}  // namespace engine::ui
