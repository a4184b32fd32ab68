/*
 * Marks the object persistent first, then compares with instanceR, so later arrivals remove their
 * own object.
 */
#include "game/levelflow/DontDestroy.h"

namespace thimble {

void DontDestroy::onCreate() {
    engine::scenes().dontDestroyOnLoad(gameObject());
    if (instanceR && instanceR.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    instanceR = this;
}

}  // namespace thimble
