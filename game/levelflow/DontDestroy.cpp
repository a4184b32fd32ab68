#include "game/levelflow/DontDestroy.h"

namespace thimble {

void DontDestroy::onCreate() {
    engine::scenes().dontDestroyOnLoad(gameObject());
    // The one that came through the load stays; the copy the new scene brings goes, and never
    // registers, so that it cannot take the instance over from the survivor.
    if (DontDestroy* survivor = instanceR.registered(); survivor && survivor != this) {
        engine::destroy(gameObject());
        return;
    }
    instanceR.claim(*this);
}

}  // namespace thimble
