#pragma once
// The ironing station's projection camera fit: the same fields and behaviour as the stain
// station's, under its own name.

#include "game/stations/masks/CameraProjection.h"

namespace thimble {

class CameraProjIroning : public CameraProjection {
protected:
    const char* componentName() const override { return "CameraProjIroning"; }
};

}  // namespace thimble
