#pragma once
// Lays the active children of its element out in a row (left to right) or a column (top to
// bottom), in hierarchy order, each at its own size (sizeDelta; their scale does not count, so a
// button that squeezes when pressed does not push its neighbours), `spacing` apart with `padding`
// before the first and after the last. With fitContent its element is made exactly as long as the
// children need, starting at its parent's left (or top) edge: the content of a scrolling list.
// Inactive children take no place. The layout is applied every late step, and at once by layout().

#include "engine/core/Component.h"

namespace engine::ui {

class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Horizontal;
    /// Canvas units between two children.
    float spacing = 0.0f;
    /// Canvas units before the first child and after the last, along the axis.
    float padding = 0.0f;
    /// Sizes (and anchors) the element itself along the axis to hold its children.
    bool fitContent = true;

    /// Places the children now.
    void layout();
    /// The length the children need along the axis, padding included (canvas units).
    float preferredLength() const;

protected:
    void onCreate() override;
    void onLateUpdate() override;
};

}  // namespace engine::ui
