#include "game/ui/ScalePunch.h"

#include <algorithm>
#include <cmath>

namespace thimble {

float ScalePunch::factorAt(float seconds) const {
    if (seconds <= 0.0f) return 1.0f;
    if (seconds < attack_) return 1.0f + amount_ * std::sin(1.5707963f * seconds / attack_);
    const float u = std::min(1.0f, (seconds - attack_) / release_);
    // Back through the rest scale and a little past it, then still: the rebound makes it feel springy.
    return 1.0f + amount_ * (1.0f - u) * (1.0f - u) * std::cos(4.712389f * u);
}

engine::Vec3 ScalePunch::restOf(const engine::Transform& transform) const {
    const engine::Vec3 now = transform.localScale();
    // Someone else wrote the scale since our last write: theirs is the rest scale now.
    if (!running_ || !wrote_ || now != written_) return now;
    return now / factor_;
}

void ScalePunch::start() {
    elapsed_ = 0.0f;
    if (!running_) {
        factor_ = 1.0f;
        wrote_ = false;
    }
    running_ = true;
}

void ScalePunch::step(engine::Transform& transform, float seconds) {
    if (!running_) return;
    const engine::Vec3 rest = restOf(transform);
    elapsed_ += std::max(0.0f, seconds);
    if (elapsed_ >= attack_ + release_) {
        transform.setLocalScale(rest);
        running_ = false;
        factor_ = 1.0f;
        return;
    }
    factor_ = factorAt(elapsed_);
    written_ = rest * factor_;
    wrote_ = true;
    transform.setLocalScale(written_);
}

void ScalePunch::stop(engine::Transform& transform) {
    if (!running_) return;
    transform.setLocalScale(restOf(transform));
    running_ = false;
    factor_ = 1.0f;
}

}  // namespace thimble
