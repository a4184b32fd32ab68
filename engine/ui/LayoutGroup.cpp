/*
 * Stacks the active children of an element along one axis by overwriting their anchors, pivots and
 * positions; only their sizeDelta is read for length. When fitting, layout() first sizes the
 * element from preferredLength(), then walks the children with the same padding and spacing. The
 * two loops must therefore agree on which children count.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

float lengthOf(const RectTransform& r, LayoutGroup::Axis axis) {
    return axis == LayoutGroup::Axis::Horizontal ? r.sizeDelta.x : r.sizeDelta.y;
}

}  // namespace

void LayoutGroup::onCreate() {
    RectTransform::of(gameObject());
}

float LayoutGroup::preferredLength() const {
    float total = padding * 2.0f;
    int count = 0;
    for (const Transform* t : transform().children()) {
        if (!t->gameObject().activeSelf()) continue;
        if (const auto* r = t->gameObject().getComponent<RectTransform>()) total += lengthOf(*r, axis);
        ++count;
    }
    // Gaps lie only between children: three of length 100 with padding 5 and spacing 10 need 10 +
    // 300 + 20 = 330.
    if (count > 1) total += spacing * static_cast<float>(count - 1);
    return total;
}

void LayoutGroup::layout() {
    RectTransform& self = RectTransform::of(gameObject());
    const bool row = axis == Axis::Horizontal;
    if (fitContent) {
        const float length = preferredLength();
        if (row) {
            self.anchorMin.x = self.anchorMax.x = 0.0f;
            self.pivot.x = 0.0f;
            self.sizeDelta.x = length;
        } else {
            self.anchorMin.y = self.anchorMax.y = 1.0f;
            self.pivot.y = 1.0f;
            self.sizeDelta.y = length;
        }
    }
    // Children are placed from the element's left (top) edge, centred across the axis.
    float at = padding;
    for (Transform* t : transform().children()) {
        if (!t->gameObject().activeSelf()) continue;
        RectTransform& r = RectTransform::of(t->gameObject());
        const float length = lengthOf(r, axis);
        if (row) {
            r.anchorMin = r.anchorMax = {0.0f, 0.5f};
            r.pivot = {0.5f, 0.5f};
            // Positions refer to the child's centre, hence the half length: with the same numbers
            // the first child sits at 55 and the second at 165.
            r.anchoredPosition = {at + length * 0.5f, 0.0f};
        } else {
            r.anchorMin = r.anchorMax = {0.5f, 1.0f};
            r.pivot = {0.5f, 0.5f};
            r.anchoredPosition = {0.0f, -(at + length * 0.5f)};
        }
        at += length + spacing;
    }
}

void LayoutGroup::onLateUpdate() {
    layout();
}

}  // namespace engine::ui
