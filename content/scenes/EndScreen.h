#pragma once
// The end-of-level screen as authored: a card over the shaded shop with the level, the banner,
// the stars, the sub-level strip, the reward with its multiplier, the customer's wishes met and
// missed, the element unlocked and the next one with its progress, and the ways on; the coin
// counter above it.

#include "engine/core/Scene.h"

namespace thimble {
class EndGamePanel;
}

namespace thimble::content {

/// Builds the screen under `parent` (switched off; the HUD switches it on when the game ends) and
/// returns it; its scene object is the HUD's end panel.
EndGamePanel* buildEndScreen(engine::Scene& s, engine::GameObject* parent);

}  // namespace thimble::content
