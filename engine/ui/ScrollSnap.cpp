/*
 * Shows the active children of a content rect as pages, each as wide as the viewport, and slides
 * between them. The content's horizontal position is held in offset_: drags add to it, and
 * onUpdate() eases it to a target or pins it to the current page. arrange() writes it to the
 * content and must follow a change of offset_ for that to show. Ending a drag chooses a page and
 * passes it to goToPage(), which raises onPageChanged as the slide starts, not when it lands.
 */
#include "engine/ui/ScrollSnap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Scalar.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

int ScrollSnap::pageCount() const {
    const RectTransform* c = content.get();
    if (!c) return 0;
    int n = 0;
    for (const Transform* t : c->transform().children())
        if (t->gameObject().activeSelf()) ++n;
    return n;
}

float ScrollSnap::pageWidth() const {
    return RectTransform::of(gameObject()).rect().width;
}

float ScrollSnap::unitsPerPixel() const {
    const RectTransform& rt = RectTransform::of(gameObject());
    const float pixels = rt.screenRect().width;
    return pixels > 0 ? rt.rect().width / pixels : 0.0f;
}

void ScrollSnap::arrange() {
    RectTransform* c = content.get();
    if (!c) return;
    const int n = pageCount();
    const float w = pageWidth();
    c->anchorMin = {0.0f, 0.0f};
    c->anchorMax = {0.0f, 1.0f};
    c->pivot = {0.0f, 0.5f};
    c->sizeDelta = {w * static_cast<float>(n), 0.0f};
    c->anchoredPosition = {offset_, 0.0f};
    int i = 0;
    for (Transform* t : c->transform().children()) {
        if (!t->gameObject().activeSelf()) continue;
        RectTransform& pageRect = RectTransform::of(t->gameObject());
        // Page 1 of 4 spans 0.25..0.5 of a content four page widths long, which is one page width.
        pageRect.anchorMin = {static_cast<float>(i) / static_cast<float>(n), 0.0f};
        pageRect.anchorMax = {static_cast<float>(i + 1) / static_cast<float>(n), 1.0f};
        pageRect.sizeDelta = {0.0f, 0.0f};
        pageRect.anchoredPosition = {0.0f, 0.0f};
        ++i;
    }
}

void ScrollSnap::goToPage(int page, bool animate) {
    const int n = pageCount();
    // A swipe beyond the last page is clamped back to it, so the content slides home and no change
    // is raised.
    const int target = n > 0 ? clamp(page, 0, n - 1) : 0;
    // Later pages lie to the right, so the content moves left: page 2 at width 300 needs an offset
    // of -600.
    const float to = -pageWidth() * static_cast<float>(target);
    if (animate && snapDuration > 0) {
        snapping_ = offset_ != to;
        snapFrom_ = offset_;
        snapTo_ = to;
        snapTime_ = 0.0f;
    } else {
        snapping_ = false;
        offset_ = to;
    }
    arrange();
    if (target != page_) {
        // Stored before raising, so a handler that calls goToPage() is compared with the new page.
        page_ = target;
        onPageChanged.raise(page_);
    }
}

void ScrollSnap::onBeginDrag(const PointerEventData&) {
    dragging_ = true;
    // The drag takes over from wherever the running slide has brought offset_.
    snapping_ = false;
    velocity_ = 0.0f;
}

void ScrollSnap::onDrag(const PointerEventData& data) {
    if (!dragging_) return;
    const float dx = data.delta.x * unitsPerPixel();
    offset_ += dx;
    const float dt = time().unscaledDeltaTime;
    if (dt > 0) velocity_ = dx / dt;
    lastDragFrame_ = time().frameCount;
    arrange();
}

void ScrollSnap::onEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    // A finger that stopped before lifting did not flick.
    if (time().frameCount - lastDragFrame_ > 1) velocity_ = 0.0f;
    const float w = pageWidth();
    int target = page_;
    if (w > 0) {
        const float moved = offset_ + w * static_cast<float>(page_);  // > 0: dragged towards earlier pages
        // Past a full page the nearest one wins: from page 0 at width 300, an offset of -700
        // rounds 2.33 to page 2. Shorter drags move one page at most, by distance or by speed.
        if (std::fabs(moved) > w) {
            target = static_cast<int>(std::lround(-offset_ / w));
        } else if (moved < -swipeThreshold * w || velocity_ < -flickSpeed) {
            target = page_ + 1;
        } else if (moved > swipeThreshold * w || velocity_ > flickSpeed) {
            target = page_ - 1;
        }
    }
    goToPage(target, true);
}

void ScrollSnap::onCreate() {
    RectTransform::of(gameObject());
}

void ScrollSnap::onStart() {
    offset_ = -pageWidth() * static_cast<float>(page_);
    arrange();
}

void ScrollSnap::onUpdate() {
    if (snapping_ && !dragging_) {
        snapTime_ += time().unscaledDeltaTime;
        const float t = clamp01(snapTime_ / snapDuration);
        // Halfway through the time, sin(pi / 4) has already covered about 71% of the distance.
        const float eased = std::sin(t * kPi * 0.5f);  // fast start, gentle landing
        offset_ = lerpUnclamped(snapFrom_, snapTo_, eased);
        if (t >= 1.0f) {
            // Lands on the exact target, free of rounding from the easing.
            offset_ = snapTo_;
            snapping_ = false;
        }
    } else if (!dragging_) {
        // Keep the page in place when the view is resized or pages come and go.
        offset_ = -pageWidth() * static_cast<float>(page_);
    }
    // Runs each update, even during a drag, so page anchors follow a changed page count.
    arrange();
}

}  // namespace engine::ui
