/*
 * Colours the stars by index whenever the card is enabled: with 2 earned, the first two are white,
 * the rest faded; without a GameManager, all are faded.
 */
#include "content/scenes/EndCardStars.h"

#include "game/levelflow/GameManager.h"

namespace thimble::content {

void EndCardStars::onEnable() {
    const GameManager* gm = GameManager::instance();
    const int earned = gm ? gm->currentStars : 0;
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        stars[i]->color = static_cast<int>(i) < earned ? engine::Color{1, 1, 1, 1} : engine::Color{0.55f, 0.5f, 0.5f, 0.45f};
    }
}

}  // namespace thimble::content
