#pragma once
// Publishes its object's world height as "_JacketHeight" every frame, for the shaders.

#include "engine/core/core.h"

namespace thimble {

class HeightCheck : public engine::Component {
public:
    /// The world height published last frame.
    float height = 0.0f;

protected:
    void onUpdate() override;
};

}  // namespace thimble
