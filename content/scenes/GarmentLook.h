#pragma once
// Gives a garment piece the garment look once the game manager has chosen the garment: its colours
// (published by the clothes display), dusty until washed (when the garment has a Cleaning phase),
// wet where it was dipped, and dyed where the dye station painted it.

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
