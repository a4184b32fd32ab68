#pragma once
// The customer's order on the interface: two speech bubbles by the customer's head (the wished colour
// as a swatch with its name, the wished decoration's icon) and the same two as small reminders at the
// side of the screen from the washing on, each with a check mark for when the wish is met.

#include "engine/core/Scene.h"

namespace thimble {
class OrderManager;
}

namespace thimble::content {

OrderManager* buildOrderBubbles(engine::Scene& scene, engine::GameObject* canvas);

/// Keeps the order's bubbles over `head` (the asking customer's).
void anchorOrderBubbles(OrderManager& order, engine::GameObject* head);

}  // namespace thimble::content
