#include "game/ui/InGamePanels.h"

namespace thimble {

InGamePanels* InGamePanels::instance() {
    if (!instanceR && engine::Runtime::exists())
        instanceR = engine::scenes().findObjectOfType<InGamePanels>();
    return instanceR.get();
}

}  // namespace thimble
