#include "game/stations/ironing/CheckIronCompleted.h"

namespace thimble {

void CheckIronCompleted::onEnable() {
    if (CheckIronCompleted* earlier = instanceR.get(); earlier && earlier != this) engine::destroy(*earlier);
    instanceR = this;
}

}  // namespace thimble
