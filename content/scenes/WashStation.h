#pragma once
// The laundry corner beside the shop: a tall tank of water whose surface is the world's y = 0, and
// the garment on a hanger above it that the finger pushes down into the water and lets go.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace thimble::content {

struct WashStation {
    engine::GameObject* hanger = nullptr;  // what the finger moves; the garment hangs below it
    /// Where the camera stands for Cleaning, and the point it looks at.
    engine::Vec3 viewpoint{0.0f};
    engine::Vec3 lookAt{0.0f};
    /// What that view keeps whole: the garment on its hanger at rest, and the tank.
    std::vector<engine::GameObject*> framed;
};

WashStation buildWashStation(engine::Scene& scene);

}  // namespace thimble::content
