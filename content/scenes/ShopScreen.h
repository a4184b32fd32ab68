#pragma once
// The customization shop of the level's interface: tabs along the top, the current category's
// title with arrows and page dots, its items as a grid on swipeable pages, and the unlock header
// (buy and bonus buttons, keys, hints) within reach of the thumb at the bottom.

#include "engine/core/Scene.h"

namespace thimble {
class ItemsPanel;
}

namespace thimble::content {

/// Builds the shop (switched off) under canvas, with as many tab buttons, pages and slots as the
/// catalogue in the content needs (at least a 3 x 3 grid a page).
ItemsPanel* buildShopScreen(engine::Scene& s, engine::GameObject* canvas);

}  // namespace thimble::content
