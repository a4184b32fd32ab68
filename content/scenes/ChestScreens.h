#pragma once
// The chest screen (nine chests, the keys, the best prize, the key video) and the gift screen (one
// gift chest opened by its video), each a full-screen panel over the end screen, built hidden.

#include "engine/core/Scene.h"

namespace thimble {
class ChestPanel;
class GiftPanel;
}  // namespace thimble

namespace thimble::content {

struct ChestScreens {
    ChestPanel* chests = nullptr;
    GiftPanel* gift = nullptr;
};

ChestScreens buildChestScreens(engine::Scene& s, engine::GameObject* canvas);

}  // namespace thimble::content
