/*
 * Moves a content rect within a viewport by drag, glide or a set position. These paths go through
 * move(), which shifts anchoredPosition and then adds correction(), worked out from the two screen
 * rects, to bring the content back inside its bounds. A drag leaves a velocity that onLateUpdate()
 * spends after the release. That late step calls move() even with no movement, so the bounds are
 * restored after a resize or a change of items.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Scalar.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

/// Below this (canvas units per second) a glide has stopped.
constexpr float kRestSpeed = 1.0f;

}  // namespace

void ScrollRect::onCreate() {
    RectTransform::of(gameObject());
}

float ScrollRect::unitsPerPixel() const {
    const RectTransform& rt = RectTransform::of(gameObject());
    const float pixels = rt.screenRect().width;
    // A view 400 units wide covering 800 pixels gives 0.5; a collapsed view gives 0, so pixel
    // movement then moves nothing.
    return pixels > 0 ? rt.rect().width / pixels : 0.0f;
}

Vec2 ScrollRect::correction() const {
    const RectTransform* c = content.get();
    if (!c) return Vec2(0.0f);
    const Rect v = RectTransform::of(gameObject()).screenRect();
    const Rect r = c->screenRect();
    Vec2 fix(0.0f);  // pixels
    if (horizontal) {
        // Long content is corrected only when it leaves a gap: for a view spanning 0..100, content
        // at 20..220 gives -20 and content at -130..70 gives +30.
        if (r.width <= v.width)
            fix.x = v.x - r.x;  // short content rests at the left edge
        else if (r.x > v.x)
            fix.x = v.x - r.x;
        else if (r.xMax() < v.xMax())
            fix.x = v.xMax() - r.xMax();
    }
    if (vertical) {
        if (r.height <= v.height)
            fix.y = v.yMax() - r.yMax();  // and at the top
        else if (r.yMax() < v.yMax())
            fix.y = v.yMax() - r.yMax();
        else if (r.y > v.y)
            fix.y = v.y - r.y;
    }
    return fix * unitsPerPixel();
}

glm::bvec2 ScrollRect::move(Vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return {false, false};
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    c->anchoredPosition += delta;
    // The screen rects are computed afresh from the transforms, so the correction already sees the
    // delta added above.
    const Vec2 fix = correction();
    c->anchoredPosition += fix;
    // Rounding can leave a tiny correction; counting that as an end would wrongly kill a glide.
    return {std::fabs(fix.x) > 1e-4f, std::fabs(fix.y) > 1e-4f};
}

Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    if (!c) return Vec2(0.0f);
    const Rect v = RectTransform::of(gameObject()).screenRect();
    const Rect r = c->screenRect();
    Vec2 n(0.0f);
    // Content 300 wide in a view 100 wide can travel 200, so a left edge 50 left of the view's
    // gives 0.25.
    if (r.width > v.width) n.x = clamp01((v.x - r.x) / (r.width - v.width));
    if (r.height > v.height) n.y = clamp01((v.y - r.y) / (r.height - v.height));
    return n;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect v = RectTransform::of(gameObject()).screenRect();
    const Rect r = c->screenRect();
    const Vec2 n = glm::clamp(position, Vec2(0.0f), Vec2(1.0f));
    // Reverses normalizedPosition(). An axis without overflow has no travel and aims at the
    // minimum edge; move() then puts it at its resting edge.
    const Vec2 target(v.x - n.x * std::max(0.0f, r.width - v.width),
                      v.y - n.y * std::max(0.0f, r.height - v.height));
    move((target - Vec2(r.x, r.y)) * unitsPerPixel());
    velocity_ = Vec2(0.0f);
    notifyIfMoved();
}

void ScrollRect::onBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = Vec2(0.0f);
}

void ScrollRect::onDrag(const PointerEventData& data) {
    if (!dragging_) return;
    const Vec2 delta = data.delta * unitsPerPixel();
    const glm::bvec2 stopped = move(delta);
    const float dt = time().unscaledDeltaTime;
    if (dt > 0) velocity_ = delta / dt;
    if (stopped.x || !horizontal) velocity_.x = 0.0f;
    if (stopped.y || !vertical) velocity_.y = 0.0f;
    lastDragFrame_ = time().frameCount;
    notifyIfMoved();
}

// With the last drag event in frame 10, a release in frame 11 keeps the velocity and one in frame
// 12 drops it.
void ScrollRect::onEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    // A finger that stopped before lifting did not flick.
    if (!inertia || time().frameCount - lastDragFrame_ > 1) velocity_ = Vec2(0.0f);
}

void ScrollRect::onLateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // The items first, so the bounds below are this frame's.
    if (auto* list = c->gameObject().getComponent<LayoutGroup>()) list->layout();
    const float dt = time().unscaledDeltaTime;
    Vec2 step(0.0f);
    if (!dragging_ && dt > 0 && (velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        step = velocity_ * dt;
        // Raising the rate to dt makes the slowdown independent of frame rate: 0.25 leaves half
        // the speed after half a second, however many steps that took.
        velocity_ *= std::pow(clamp01(decelerationRate), dt);
        if (glm::length(velocity_) < kRestSpeed) velocity_ = Vec2(0.0f);
    }
    const glm::bvec2 stopped = move(step);
    if (stopped.x) velocity_.x = 0.0f;
    if (stopped.y) velocity_.y = 0.0f;
    notifyIfMoved();
}

void ScrollRect::notifyIfMoved() {
    const Vec2 n = normalizedPosition();
    // The first call only records the position, so the initial placement raises nothing. Storing
    // before raising lets a handler that scrolls again compare with the latest value.
    const bool moved = lastReported_ && *lastReported_ != n;
    lastReported_ = n;
    if (moved) onValueChanged.raise(n);
}

}  // namespace engine::ui
