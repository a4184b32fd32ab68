#pragma once
// Shows the level's garment in its own colour once the game manager has chosen it, with the
// garment look: dusty until washed (when the garment has a Cleaning phase), wet where it was dipped.
// (The clothes display, when it comes, publishes the garment's colours to the shaders instead.)

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace thimble::content {

class GarmentLook : public engine::Component {
public:
    /// The mesh's extent from hem to collar along its own y (authored).
    engine::Vec2 heightRange{-1.0f, 1.0f};

protected:
    void onStart() override;
};

}  // namespace thimble::content
