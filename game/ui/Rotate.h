#pragma once
// Spins its object about the vertical axis at 100 degrees a second.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace thimble {

class Rotate : public engine::Component {
public:
    /// Degrees a second about y.
    static constexpr float kDegreesPerSecond = 100.0f;
    /// The current orientation as Euler angles in degrees; x and z keep their first-frame values,
    /// y stays within [0, 360).
    engine::Vec3 angle{0.0f};

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace thimble
