#include "game/ui/StarsSetter.h"

#include "game/levelflow/GameManager.h"

namespace thimble {

void StarsSetter::SetStars() {
    const GameManager* gm = GameManager::instance();
    const int earned = gm ? gm->currentStars : 0;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::ui::Toggle* star = stars[i].get();
        if (!star) continue;
        star->setIsOn(static_cast<int>(i) < earned);
        // Content gives each star its effect; a row authored short of effects just has none.
        engine::ParticleSystem* vfx = i < endStarsVFX.size() ? endStarsVFX[i].get() : nullptr;
        if (!vfx) continue;
        if (star->isOn()) {
            vfx->play();
        } else {
            vfx->stop();
        }
    }
}

}  // namespace thimble
