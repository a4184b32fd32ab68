#include "game/ui/VFXManager.h"

namespace thimble {

void VFXManager::DoStars() {
    ++starsPlayed_;
    if (starsVFX) starsVFX->play();
}

bool VFXManager::sparksPlaying() const {
    return sparksVFX ? sparksVFX->isPlaying() : sparksAsked_;
}

void VFXManager::DoSparks(bool spark) {
    if (spark) {
        // Must come before sparksAsked_ is set: without an effect sparksPlaying() returns that
        // flag, and the start would go uncounted.
        if (!sparksPlaying()) ++sparksStarted_;
        sparksAsked_ = true;
        // Asking again while they play must not restart the effect.
        if (sparksVFX && !sparksVFX->isPlaying()) sparksVFX->play();
        return;
    }
    sparksAsked_ = false;
    if (sparksVFX) sparksVFX->stop();
}

}  // namespace thimble
