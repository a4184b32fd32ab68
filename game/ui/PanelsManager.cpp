/*
 * Finds the registry in the scene when none is cached, and caches the result for later calls.
 */
#include "game/ui/PanelsManager.h"

namespace thimble {

PanelsManager* PanelsManager::instance() {
    if (!instanceR && engine::Runtime::exists())
        instanceR = engine::scenes().findObjectOfType<PanelsManager>();
    return instanceR.get();
}

}  // namespace thimble
