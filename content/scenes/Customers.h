#pragma once
// The customers: the one at the counter who gives the order and two more waiting their turn, each
// a figure whose body and head are drawn from a wardrobe larger than the queue, so that one level's
// customers rarely look like the last one's. They idle, ask and laugh through their animators.

#include <vector>

#include "engine/core/Scene.h"

namespace thimble::content {

struct Customers {
    /// Parent of every customer; it stays on, so that their animators hear every phase.
    engine::GameObject* root = nullptr;
    /// The one at the counter, and their head (it moves as they talk).
    engine::GameObject* asking = nullptr;
    engine::GameObject* askingHead = nullptr;
    /// What is seen of each, switched with the phases in which they are in view.
    std::vector<engine::GameObject*> figures;
};

/// How many bodies and heads the wardrobe holds (more than customers stand in the shop).
inline constexpr int kCustomerLooks = 8;

Customers buildCustomers(engine::Scene& scene);

}  // namespace thimble::content
