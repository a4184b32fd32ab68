/*
 * Builds ready-made tweens for common properties. The helpers read the starting value at the time
 * of the call, then start a tween whose setter interpolates from it to the goal. Interpolation is
 * unclamped so that an overshooting curve can pass the goal: from 1 to 2, a share of 1.1 gives
 * 2.1. Passing the object as target stops the tween before its captured pointer goes stale.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::tween {

// Writes alpha alone, leaving red, green and blue to other code.
Tween fadeAlpha(ui::Graphic& graphic, float toAlpha, float duration) {
    ui::Graphic* g = &graphic;
    const float from = g->color.a;
    return tweens().start(
        duration, [g, from, toAlpha](float e) { g->color.a = lerpUnclamped(from, toAlpha, e); }, g);
}

Tween fadeAlpha(ui::CanvasGroup& group, float toAlpha, float duration) {
    ui::CanvasGroup* g = &group;
    const float from = g->alpha();
    return tweens().start(
        duration, [g, from, toAlpha](float e) { g->setAlpha(lerpUnclamped(from, toAlpha, e)); }, g);
}

// Interpolates the whole colour, alpha included, so it competes with a fadeAlpha on the same
// graphic; the one started later wins.
Tween color(ui::Graphic& graphic, Color to, float duration) {
    ui::Graphic* g = &graphic;
    const Color from = g->color;
    return tweens().start(
        duration, [g, from, to](float e) { g->color = lerpUnclamped(from, to, e); }, g);
}

Tween scale(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    const Vec3 from = t->localScale();
    // A transform lives and dies with its object.
    return tweens().start(
        duration, [t, from, to](float e) { t->setLocalScale(lerpUnclamped(from, to, e)); }, &t->gameObject());
}

Tween moveLocal(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    const Vec3 from = t->localPosition();
    return tweens().start(
        duration, [t, from, to](float e) { t->setLocalPosition(lerpUnclamped(from, to, e)); },
        &t->gameObject());
}

// Keeps a pointer to `value`, which must stay in place until the tween ends. Pass the object that
// holds it as `owner`, since without one the tween goes on writing after the value is gone.
Tween to(float& value, float to, float duration, const Object* owner) {
    float* v = &value;
    const float from = value;
    return tweens().start(
        duration, [v, from, to](float e) { *v = lerpUnclamped(from, to, e); }, owner);
}

Tween to(const std::function<float()>& getter, std::function<void(float)> setter, float to, float duration,
         const Object* owner) {
    // The getter is called once, here, and not kept; an empty one means starting from 0.
    const float from = getter ? getter() : 0.0f;
    return tweens().start(
        duration,
        [set = std::move(setter), from, to](float e) {
            // With an empty setter the tween still runs its time and completes, which makes it
            // usable as a delay.
            if (set) set(lerpUnclamped(from, to, e));
        },
        owner);
}

}  // namespace engine::tween
