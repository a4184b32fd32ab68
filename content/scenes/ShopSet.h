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
class GarmentShape;
}  // namespace thimble

namespace thimble::content {

/// Where the shop's root stands; the counter's top is at its y, the garment near it. Well to the
/// side of the ironing board: the camera's straight glide from the board's view to the counter's
/// passes beside the board, not through it.
inline const engine::Vec3 kShopOrigin{-40.0f, 0.0f, 30.0f};

/// The counter's garment: its thickness and how far its edge rounds off. Its upper face is flat
/// only inside the outline moved in by the rounding; what lies on that face keeps to it.
inline constexpr float kCounterGarmentThickness = 0.06f;
inline constexpr float kCounterGarmentRounding = 0.02f;

struct ShopSet {
    engine::GameObject* root = nullptr;
    engine::GameObject* garment = nullptr;  // lies flat on the counter, its top towards the customer
    // Tools and marks, switched on with their phases.
};

/// The shop, with the level's garment made in `shape`.
ShopSet buildShopSet(engine::Scene& scene, const GarmentShape& shape);

/// Gives an object whose mesh is `shape`'s outline the garment look, with the outline's seams,
/// hems, shading and creases (tools/make_textures.py draws them for each outline).
GarmentLook* addGarmentLook(engine::GameObject& garment, const GarmentShape& shape);

}  // namespace thimble::content
