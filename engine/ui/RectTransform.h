#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle by anchors (fractions of
// the parent), a pivot (fraction of itself) and offsets in canvas units. Scale and rotation come from
// the object's Transform (rotation about z only); the Transform's position is not used. An element
// that keeps to the safe area is placed in the part of its parent that is clear of the screen's
// notches and gesture bars, so rows at the screen's edges stay in reach while backgrounds fill it.

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/Geometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    /// Lower-left and upper-right anchors, as fractions (0..1) of the parent's rect.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point the element is placed, scaled and rotated about, as a fraction of its own rect.
    Vec2 pivot{0.5f, 0.5f};
    /// Size added to the span between the anchors, in canvas units (the whole size when they coincide).
    Vec2 sizeDelta{100.0f, 100.0f};
    /// Pivot position relative to the anchor reference point, in canvas units.
    Vec2 anchoredPosition{0.0f, 0.0f};

    /// Whether the parent's rect is first cut to the screen's safe area (Canvas::safeScreenRect).
    bool keepsToSafeArea() const { return keepsToSafeArea_; }
    void setKeepsToSafeArea(bool keeps) { keepsToSafeArea_ = keeps; }

    /// The object's RectTransform, added when it has none; use it rather than addComponent when unsure.
    static RectTransform& of(GameObject& object);

    /// Anchors at 0..1 with no size delta: the element fills its parent.
    void stretchToParent();

    /// Local rect in canvas units, relative to the pivot.
    Rect rect() const { return frame().rect; }
    /// The local rect and its map to screen pixels, through every parent and the canvas.
    RectFrame frame() const;
    /// The frame inside a parent's frame (the layout rule itself).
    RectFrame frameIn(const RectFrame& parent) const;

    /// Axis-aligned bounds in screen pixels. Overlay canvases have no other world space, so the two agree.
    Rect screenRect() const { return frame().screenBounds(); }
    Rect worldRect() const { return screenRect(); }
    bool containsScreenPoint(Vec2 screenPoint) const { return frame().containsScreenPoint(screenPoint); }
    /// The local point (canvas units, relative to the pivot) under a screen point.
    std::optional<Vec2> screenPointToLocal(Vec2 screenPoint) const;

    /// The nearest RectTransform above this one, or nullptr.
    RectTransform* parentRect() const;
    /// The Canvas on this element's root object, or nullptr when it is not under a canvas.
    Canvas* canvas() const;

protected:
    void onCreate() override;

private:
    bool keepsToSafeArea_ = false;
};

}  // namespace engine::ui
