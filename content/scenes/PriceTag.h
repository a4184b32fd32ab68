#pragma once
// The price tag that pops up beside the customer, and the shop's cash display.

#include "content/scenes/SceneKit.h"

namespace thimble {
class CoinsController;
class PriceTagManager;
}  // namespace thimble

namespace thimble::content {

/// The tag on the interface beside the customer, its sparkles in the scene at `sparklesAt`.
PriceTagManager* buildPriceTag(engine::Scene& s, engine::GameObject* canvas, const engine::Vec3& sparklesAt);

/// The cash display, "$ 0020.75", placed by `layout`.
CoinsController* buildCashDisplay(engine::Scene& s, engine::GameObject* parent, const Layout& layout);

}  // namespace thimble::content
