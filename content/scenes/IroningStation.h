#pragma once
// The ironing station, seen from straight in front (the camera looks along +z): an ironing board
// standing in the x-y plane about the world origin with a double of the level's garment pinned on
// it, the iron that the finger moves in the plane z = 0 inside a box about the origin, and the
// projection camera that paints the ironing mask from the same side.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace thimble::content {

struct IroningStation {
    /// Switched with Ironing: on at its start (the iron's model, so it wears the skin selected by
    /// then), off at its end (all of them, so the iron's buzz stops); the iron and the projection
    /// camera are on from the start so that they hear the phase begin.
    std::vector<engine::GameObject*> phaseObjects;
    /// Where the camera stands for Ironing, and the point it looks at.
    engine::Vec3 viewpoint{0.0f};
    engine::Vec3 lookAt{0.0f};
    /// What that view keeps whole: the garment and the iron at rest.
    std::vector<engine::GameObject*> framed;
    /// Points the view keeps in the picture so that the iron's drag box, a share of the screen,
    /// reaches every edge of the garment with the iron's sole on every screen shape.
    std::vector<engine::Vec3> reach;
    engine::GameObject* garment = nullptr;
    engine::GameObject* iron = nullptr;
    engine::GameObject* projection = nullptr;
};

/// The stain station's garment double and projection camera, so that the ironing garment shows the
/// stains that are left.
IroningStation buildIroningStation(engine::Scene& scene, engine::GameObject* stainGarment,
                                   engine::GameObject* stainProjection);

/// The iron's sole seen from above, nose up (+y), about 0.9 wide and 1.35 long.
std::vector<engine::Vec2> ironSoleOutline();

}  // namespace thimble::content
