#pragma once
// The dye station's camera: it follows the garment at the offset it had when enabled, fills its
// target once with a random start colour, and from then on clears only depth, so whatever its
// layers draw stays painted. It measures nothing. The colour being painted is "_CurrentColor",
// which starts as a random trio's principal colour.

#include "engine/core/core.h"
#include "engine/math/Gradient.h"
#include "engine/render/Camera.h"

namespace thimble {

class CameraMovementDye : public engine::Component {
public:
    /// The garment to follow.
    engine::Ref<engine::GameObject> clothTransform;
    /// Its world position, and its offset from the garment, when it was enabled.
    engine::Vec3 origPos{0.0f};
    engine::Vec3 offsetPos{0.0f};
    /// The dye camera; it starts out clearing to a solid colour.
    engine::Ref<engine::Camera> cam;
    /// The start colour is drawn from it.
    engine::Gradient startColors;
    /// The camera's culling mask, kept while its target is primed.
    int cameraCulling = 0;

    /// At the end of the frame: renders the camera once with nothing on its layers, so that its
    /// clear fills the target with a start colour, then leaves it clearing only depth.
    engine::Task ClearTexture();

protected:
    void onEnable() override;
    void onUpdate() override;
};

}  // namespace thimble
