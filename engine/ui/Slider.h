#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider's rect.
// onValueChanged is raised only when the (clamped, possibly rounded) value really changes.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    /// Stretched from the start to the value along the slider's axis (its anchors are set). Optional.
    Ref<RectTransform> fillRect;
    /// Anchored at the value along the slider's axis. Optional.
    Ref<RectTransform> handleRect;

    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    /// Rounds the value to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    /// Clamped to the range (and rounded with wholeNumbers).
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// The value as 0..1 of the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void onPointerDown(const PointerEventData& data) override;
    void onBeginDrag(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    void onEndDrag(const PointerEventData& data) override;
    bool useDragThreshold() const override { return false; }

protected:
    void onCreate() override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void setFromPointer(Vec2 screenPoint);
    void updateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine::ui
