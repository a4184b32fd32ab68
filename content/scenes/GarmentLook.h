#pragma once
// Shows the level's garment in its own colour once the game manager has chosen it. (The clothes
// display, when it comes, publishes the garment's colours to the shaders instead.)

#include "engine/core/Component.h"

namespace thimble::content {

class GarmentLook : public engine::Component {
protected:
    void onStart() override;
};

}  // namespace thimble::content
