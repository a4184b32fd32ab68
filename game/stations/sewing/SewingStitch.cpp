/*
 * Sets a stitch's local rotation once, at creation; nothing here turns it again, so each keeps its
 * own twist.
 */
#include "game/stations/sewing/SewingStitch.h"

#include "engine/math/math.h"

namespace thimble {

void SewingStitch::onCreate() {
    const float twist = static_cast<float>(engine::random().range(-10, 10));
    transform().setLocalRotation(engine::euler(270.0f, 0.0f, 0.0f) *
                                 glm::angleAxis(glm::radians(twist), engine::vec3::up));
}

}  // namespace thimble
