#pragma once
// What a ray cast reports when it meets a collider.

#include "engine/math/Ray.h"
#include "engine/math/Types.h"

namespace engine {

class Collider;

struct RaycastHit {
    /// Where the ray meets the collider's surface, world units.
    Vec3 point{0.0f};
    /// Unit surface normal at the point, facing the ray's origin side.
    Vec3 normal{0.0f};
    /// From the ray's origin to the point, world units.
    float distance = 0.0f;
    /// Valid during the call that produced the hit; keep a Ref<Collider> across frames.
    Collider* collider = nullptr;
};

}  // namespace engine
