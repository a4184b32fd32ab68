/*
 * Reads the starting angles once, then rewrites the whole local rotation from them each frame.
 */
#include "game/ui/Rotate.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace thimble {

void Rotate::onStart() {
    angle = engine::eulerAngles(transform().localRotation());
}

void Rotate::onUpdate() {
    // Scaled by frame time: a 0.02 s frame adds 2 degrees.
    angle.y += kDegreesPerSecond * engine::time().deltaTime;
    transform().setLocalRotation(engine::euler(angle));
}

}  // namespace thimble
