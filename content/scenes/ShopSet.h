#pragma once
// The shop the level plays in: walls, shelves, the counter with the garment on it, and the tools
// each phase brings out (the customers and the sewing have builders of their own).

#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace thimble::content {

struct ShopSet {
    engine::GameObject* garment = nullptr;  // lies flat on the counter, its top towards the customer
    // Tools and marks, switched on with their phases.
    engine::GameObject* sponge = nullptr;
    engine::GameObject* stains = nullptr;
    engine::GameObject* iron = nullptr;
    engine::GameObject* wrinkles = nullptr;
};

ShopSet buildShopSet(engine::Scene& scene);

/// The garment's outline seen from the front, about 1.7 units from hem (y -0.80) to collar (0.86).
std::vector<engine::Vec2> shirtOutline();

}  // namespace thimble::content
