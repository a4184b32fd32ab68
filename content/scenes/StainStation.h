#pragma once
// The stain station: a work table whose top lies on the sponge's slope (y rising 1 for every 4 in z
// through y = 18, z = 8), a double of the level's garment lying on it with its stains, the sponge,
// and the projection camera that paints the stain mask looking straight down onto the slope.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace thimble::content {

struct StainStation {
    /// Switched on with StainRemoval (the projection camera is on from the start so that its swap
    /// hears the phase begin, and off after it).
    std::vector<engine::GameObject*> phaseObjects;
    /// Where the camera stands for StainRemoval, and the point it looks at.
    engine::Vec3 viewpoint{0.0f};
    engine::Vec3 lookAt{0.0f};
    /// What that view keeps whole: the garment and the sponge at rest, clear of the buttons; and
    /// the bowl and the soap, which may stand beside the Done button.
    std::vector<engine::GameObject*> framed;
    std::vector<engine::GameObject*> framedBesideButtons;
    engine::GameObject* garment = nullptr;
    engine::GameObject* projection = nullptr;
};

StainStation buildStainStation(engine::Scene& scene);

}  // namespace thimble::content
