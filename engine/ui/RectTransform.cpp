#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* rt = object.getComponent<RectTransform>()) return *rt;
    return *object.addComponent<RectTransform>();
}

void RectTransform::stretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

namespace {

/// The part of a parent's local rect that lies inside the screen's safe area.
Rect safePart(const RectFrame& parent) {
    const Rect safe = Canvas::safeScreenRect();
    const std::optional<Vec2> a = parent.toScreen.inverseApply(safe.min());
    const std::optional<Vec2> b = parent.toScreen.inverseApply(safe.max());
    if (!a || !b) return parent.rect;  // a parent scaled to nothing has no inside to keep to
    return intersect(parent.rect, Rect::minMax(glm::min(*a, *b), glm::max(*a, *b)));
}

}  // namespace

RectFrame RectTransform::frameIn(const RectFrame& parent) const {
    const Rect p = keepsToSafeArea_ ? safePart(parent) : parent.rect;
    const Vec2 aMin = p.min() + anchorMin * p.size();
    const Vec2 aMax = p.min() + anchorMax * p.size();
    const Vec2 size = aMax - aMin + sizeDelta;
    const Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;

    const Transform& t = transform();
    float c = 1.0f, s = 0.0f;
    const Quat& q = t.localRotation();
    if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f) {
        // Only the turn about z counts: where the x axis ends up, seen from the front.
        const Vec3 xDir = q * Vec3(1.0f, 0.0f, 0.0f);
        const float angle = std::atan2(xDir.y, xDir.x);
        c = std::cos(angle);
        s = std::sin(angle);
    }
    const Vec3 scale = t.localScale();
    const Affine2 local{{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, pivotPos};
    return {Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, parent.toScreen * local};
}

RectFrame RectTransform::frame() const {
    // Collect the chain up to the root; the root's canvas (if any) defines the outermost frame.
    const RectTransform* chain[32];
    std::vector<const RectTransform*> deep;
    size_t n = 0;
    const Canvas* rootCanvas = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!t->parent()) {
            rootCanvas = o.getComponent<Canvas>();
            if (rootCanvas) break;
        }
        if (const auto* rt = o.getComponent<RectTransform>()) {
            if (n < 32)
                chain[n++] = rt;
            else
                deep.push_back(rt);
        }
    }
    RectFrame f;
    if (rootCanvas) {
        f = rootCanvas->frame();
    } else {
        // Not under a canvas: lay out against the screen at one pixel per unit.
        const Vec2 screen = Canvas::screenSize();
        f = {Rect{-screen.x * 0.5f, -screen.y * 0.5f, screen.x, screen.y},
             Affine2{{1, 0}, {0, 1}, screen * 0.5f}};
    }
    for (size_t i = deep.size(); i-- > 0;) f = deep[i]->frameIn(f);
    for (size_t i = n; i-- > 0;) f = chain[i]->frameIn(f);
    return f;
}

std::optional<Vec2> RectTransform::screenPointToLocal(Vec2 screenPoint) const {
    return frame().toScreen.inverseApply(screenPoint);
}

RectTransform* RectTransform::parentRect() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* rt = t->gameObject().getComponent<RectTransform>()) return rt;
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    Transform* root = transform().root();
    return root->gameObject().getComponent<Canvas>();
}

void RectTransform::onCreate() {
    if (gameObject().getComponent<RectTransform>() != this)
        Runtime::current().log().warning(
            "ui: '" + name() + "' has two RectTransforms; the first is used (use RectTransform::of)");
}

}  // namespace engine::ui
