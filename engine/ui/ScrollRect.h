#pragma once
// A scrolling view: the finger drags its content along the enabled axes and, when it lets go while
// moving, the content glides on and slows down (momentum). The content never leaves its bounds: it
// stops at either end, and content shorter than the view rests at its left (top) edge. Put it on the
// viewport object (usually with a RectMask and a Graphic that takes the pointer) with `content` a
// child; a LayoutGroup on the content lines the items up and gives it its length. Buttons inside
// still take taps: a press that moves past the drag threshold scrolls instead of clicking.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public DragHandler {
public:
    /// What moves; ScrollRect changes its anchoredPosition only.
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    /// Whether the content glides on after a flick.
    bool inertia = true;
    /// Share of the gliding speed left after one second (0 stops at once, 1 never slows).
    float decelerationRate = 0.135f;
    /// Raised with the normalised position when the content has moved (see normalizedPosition).
    Event<Vec2> onValueChanged;

    /// Where the content stands between its ends, 0..1 per axis: x 0 at its left end, 1 at its right
    /// end; y 0 at its bottom end, 1 at its top end. 0 on an axis the content does not overflow.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    /// Canvas units per second the content glides at.
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = Vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    void onBeginDrag(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    void onEndDrag(const PointerEventData& data) override;

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    float unitsPerPixel() const;
    /// Moves the content by `delta` canvas units on the enabled axes, then back inside its bounds;
    /// returns per axis whether it had to be stopped at an end.
    glm::bvec2 move(Vec2 delta);
    /// Canvas units that bring the content back inside its bounds.
    Vec2 correction() const;
    void notifyIfMoved();

    Vec2 velocity_{0.0f};
    std::optional<Vec2> lastReported_;  // none until the first frame has placed the content
    int64_t lastDragFrame_ = -10;
    bool dragging_ = false;
};

}  // namespace engine::ui
