#pragma once
// A quick scale punch laid over whatever scale an object already has: it dips (or swells) by a share
// of that scale and settles back with a small rebound. Other animations of the same scale keep
// working: a scale written by someone else in between is taken as the new rest scale.

#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace thimble {

class ScalePunch {
public:
    /// `amount` is the share of the rest scale at the deepest point (-0.08: down to 0.92; 0.12: up
    /// to 1.12); `attack` the seconds to get there, `release` the seconds to settle.
    ScalePunch(float amount, float attack, float release)
        : amount_(amount), attack_(attack), release_(release) {}

    /// Starts the punch again from its beginning (a punch already running keeps its rest scale).
    void start();
    /// Moves the punch on by `seconds` and writes the scale; nothing while it is not running.
    void step(engine::Transform& transform, float seconds);
    /// Ends a running punch at once, leaving the rest scale.
    void stop(engine::Transform& transform);
    bool running() const { return running_; }
    /// The factor over the rest scale written last (1 when not running).
    float factor() const { return factor_; }
    /// The factor `seconds` after the start.
    float factorAt(float seconds) const;

private:
    engine::Vec3 restOf(const engine::Transform& transform) const;

    float amount_;
    float attack_;
    float release_;
    float elapsed_ = 0.0f;
    float factor_ = 1.0f;
    engine::Vec3 written_{0.0f};
    bool running_ = false;
    bool wrote_ = false;
};

}  // namespace thimble
