/*
 * While acting, measures the mover's step each frame and plays the clip once speed, the extra
 * condition and the interval all allow it.
 */
#include "game/ui/ActionSound.h"

#include <glm/geometric.hpp>

#include "engine/platform/platform.h"

namespace thimble {

engine::Vec3 ActionSound::moverPosition() const {
    const engine::GameObject* o = mover ? mover.get() : &gameObject();
    return o->transform().position();
}

void ActionSound::setActing(bool acting) {
    // Only a fresh start resets the reference point, so movement made while idle does not count as
    // the first step.
    if (acting && !acting_) last_ = moverPosition();
    acting_ = acting;
}

void ActionSound::onUpdate() {
    if (!acting_) return;
    const engine::Vec3 now = moverPosition();
    const float moved = glm::length(now - last_);
    last_ = now;
    const float dt = engine::time().deltaTime;
    // The threshold scales with the frame: at minSpeed 0.2 and a 0.02 s frame, a step under 0.004
    // units is silent.
    if (dt <= 0.0f || moved < minSpeed * dt) return;
    if (when && !when()) return;
    const double t = engine::time().time;
    if (t - lastPlayed_ < static_cast<double>(interval)) return;
    lastPlayed_ = t;
    ++plays_;
    engine::platform::audio().playOneShot(clip);
}

}  // namespace thimble
