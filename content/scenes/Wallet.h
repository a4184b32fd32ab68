#pragma once
// The wallet as the interface shows it: a coin counter (coin icon and count) and a row of key slots.

#include "content/scenes/SceneKit.h"
#include "content/scenes/ScreenSprites.h"

namespace thimble {
class CoinsSetter;
class KeysSetter;
}  // namespace thimble

namespace thimble::content {

/// Where every screen that shows the coin counter puts it: the top right corner, whole on the
/// narrowest canvas, so the player finds their coins in one place (keep the pill to the safe area).
inline Layout coinCounterCorner() {
    return Layout::at(1.0f, 1.0f, {-120, -56}, {200, 64});
}

/// A pill with the coin icon and the coin count, `layout` placing the pill.
CoinsSetter* buildCoinCounter(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                              const Layout& layout);

/// `slots` key slots side by side, each an empty key with the key drawn over it while the slot is on.
KeysSetter* buildKeySlots(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                          const Layout& layout, int slots = 3);

}  // namespace thimble::content
