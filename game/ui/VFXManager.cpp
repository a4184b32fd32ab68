#include "game/ui/VFXManager.h"

namespace thimble {

VFXManager* VFXManager::instance() {
    if (!instanceR && engine::Runtime::exists()) instanceR = engine::scenes().findObjectOfType<VFXManager>();
    return instanceR.get();
}

void VFXManager::DoSparks(bool spark) {
    if (spark && !sparksPlaying_) ++sparksStarted_;
    sparksPlaying_ = spark;
}

}  // namespace thimble
