#pragma once
// The shop the level plays in: walls, shelves, the counter with the garment on it, and the tools
// the counter's phases bring out (the customers and the sewing have builders of their own). It
// stands under one root at kShopOrigin, out of the way of the stain and ironing stations, whose
// fixed geometry is about the world origin.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace thimble {
class GarmentLook;
}  // namespace thimble

namespace thimble::content {

/// Where the shop's root stands; the counter's top is at its y, the garment near it. Well to the
/// side of the ironing board: the camera's straight glide from the board's view to the counter's
/// passes beside the board, not through it.
inline const engine::Vec3 kShopOrigin{-40.0f, 0.0f, 30.0f};

struct ShopSet {
    engine::GameObject* root = nullptr;
    engine::GameObject* garment = nullptr;  // lies flat on the counter, its top towards the customer
    // Tools and marks, switched on with their phases.
};

ShopSet buildShopSet(engine::Scene& scene);

/// The garment's outline seen from the front, about 1.7 units from hem (y -0.80) to collar (0.86).
std::vector<engine::Vec2> shirtOutline();

/// Gives an object whose mesh is shirtOutline() the garment look, with the outline's seams, hems,
/// shading and creases (tools/make_textures.py draws them for this outline).
GarmentLook* addShirtLook(engine::GameObject& garment);

}  // namespace thimble::content
