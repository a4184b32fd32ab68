/*
 * Turns a pointer position into a value, and the value into anchors for the fill and the handle.
 * Press and drag both run through setFromPointer down to set, which clamps, ignores an unchanged
 * value, updates the visuals and raises the event last. The range setters send the current value
 * down the same path, so narrowing the range can raise onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::clampValue(float v) const {
    // NaN equals nothing, itself included, so it would get past the unchanged test in set every
    // time.
    if (std::isnan(v)) v = minValue_;
    // The setters do not compare the two limits, so minValue_ may lie above maxValue_; sorting
    // gives clamp a valid range.
    v = clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    const float next = clampValue(v);
    if (next == value_) return;
    value_ = next;
    updateVisuals();
    if (notify) onValueChanged.raise(value_);
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    set(value_, true);
    // set returns early when the value still fits, but its place has moved: 5 sits at 0.5 of 0..10
    // and at 0.25 of 0..20.
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    return minValue_ == maxValue_ ? 0.0f : inverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float n) {
    setValue(lerp(minValue_, maxValue_, n));
}

void Slider::setFromPointer(Vec2 screenPoint) {
    const auto local = rectTransform().screenPointToLocal(screenPoint);
    if (!local) return;
    const Rect r = rectTransform().rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float n =
        vertical ? inverseLerp(r.yMin(), r.yMax(), local->y) : inverseLerp(r.xMin(), r.xMax(), local->x);
    // In a rect from x 0 to 100, a press at 30 gives 0.3, or 0.7 for RightToLeft.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(const PointerEventData& data) {
    Selectable::onPointerDown(data);
    if (isInteractable()) setFromPointer(data.position);
}

void Slider::onBeginDrag(const PointerEventData&) {}

void Slider::onDrag(const PointerEventData& data) {
    if (isInteractable()) setFromPointer(data.position);
}

void Slider::onEndDrag(const PointerEventData&) {}

void Slider::onCreate() {
    Selectable::onCreate();
    // Written directly rather than through set, so creation raises no event and the visuals are
    // placed even if the value is unchanged.
    value_ = clampValue(value_);
    updateVisuals();
}

void Slider::updateVisuals() {
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // At 0.3 the fill spans anchors 0 to 0.3, or 0.7 to 1 when reversed.
        fill->anchorMin[axis] = reversed ? 1.0f - n : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : n;
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed ? 1.0f - n : n;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

}  // namespace engine::ui
