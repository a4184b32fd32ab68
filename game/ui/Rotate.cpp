#include "game/ui/Rotate.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace thimble {

void Rotate::onStart() {
    angle = engine::eulerAngles(transform().localRotation());
}

void Rotate::onUpdate() {
    // Kept within one turn: an angle that only grows would lose its fractions after hours of
    // spinning, and the spin would stutter and then stop.
    angle.y = std::fmod(angle.y + kDegreesPerSecond * engine::time().deltaTime, 360.0f);
    if (angle.y < 0.0f) angle.y += 360.0f;
    transform().setLocalRotation(engine::euler(angle));
}

}  // namespace thimble
