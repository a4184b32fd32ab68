/*
 * Keeps the fill fraction within 0..1 and cuts a rect down to it for straight fills.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::setFillAmount(float amount) {
    // NaN would pass through clamp, since it compares false with both limits.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::filledPart(const Rect& r) const {
    if (type != Type::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // Width 200 at x 0, filled 0.25, gives w = 50, starting at 150 for origin 1.
        return {fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
    }
    if (fillMethod == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        return {r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h};
    }
    return r;
}

}  // namespace engine::ui
