#pragma once
// A half-line in world space: what cameras make from a screen point and ray casts follow.

#include "engine/math/Types.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    /// Unit length when made by the engine (cameras normalise it; ray casts normalise their copy).
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
