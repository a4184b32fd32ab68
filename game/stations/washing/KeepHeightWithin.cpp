/*
 * Clamps world y in the late update, after ordinary updates have moved the object; lowest must not
 * exceed highest.
 */
#include "game/stations/washing/KeepHeightWithin.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace thimble {

void KeepHeightWithin::onLateUpdate() {
    engine::Vec3 p = transform().position();
    const float y = std::clamp(p.y, lowest, highest);
    if (y == p.y) return;
    p.y = y;
    transform().setPosition(p);
}

}  // namespace thimble
