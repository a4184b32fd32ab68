#pragma once
// Ready-made tweens. Each starts from the value at the call and ends at `to` after `duration` seconds
// (game time); the first step comes at the next tween update.

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class Graphic;
}  // namespace ui
}  // namespace engine

namespace engine::tween {

/// The alpha of a graphic's colour (an image fading in or out).
Tween fadeAlpha(ui::Graphic& graphic, float toAlpha, float duration);
/// The alpha of a canvas group (a whole panel).
Tween fadeAlpha(ui::CanvasGroup& group, float toAlpha, float duration);
/// A graphic's whole colour.
Tween color(ui::Graphic& graphic, Color to, float duration);
/// A transform's local scale (pops and squeezes).
Tween scale(Transform& transform, Vec3 to, float duration);
/// A transform's local position.
Tween moveLocal(Transform& transform, Vec3 to, float duration);

/// Any float. With an `owner`, the tween ends silently once that object is destroyed; without one the
/// caller keeps `value` alive for as long as the tween runs.
Tween to(float& value, float to, float duration, const Object* owner = nullptr);
/// Any float behind a getter and a setter (read once, at the start).
Tween to(const std::function<float()>& getter, std::function<void(float)> setter, float to, float duration,
         const Object* owner = nullptr);

}  // namespace engine::tween
