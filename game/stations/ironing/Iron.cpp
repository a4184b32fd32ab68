#include "game/stations/ironing/Iron.h"

namespace thimble {

void Iron::onUpdate() {
    if (!point) return;
    const engine::Vec3 at = point->transform().position();
    engine::Transform& t = transform();
    // At the iron's own height, so it only turns about y.
    const engine::Vec3 look{at.x, t.position().y, at.z};
    if (look != t.position()) t.lookAt(look, {0.0f, 1.0f, 0.0f});
}

}  // namespace thimble
