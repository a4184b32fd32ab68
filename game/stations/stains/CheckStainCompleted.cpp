#include "game/stations/stains/CheckStainCompleted.h"

namespace thimble {

void CheckStainCompleted::onEnable() {
    if (CheckStainCompleted* earlier = instanceR.get(); earlier && earlier != this) engine::destroy(*earlier);
    instanceR = this;
}

void CheckStainCompleted::logBaselineStart() {
    engine::log().info("offset = " + LogFloat(offset));
}

void CheckStainCompleted::logReading(float reading) {
    // Every measured frame: debug lines, kept in the log but not echoed by the app.
    engine::log().debug("Total Color: " + LogFloat(reading));
    engine::log().debug("offset: " + LogFloat(offset));
    engine::log().debug("newtotal: " + LogFloat(1.0f - offset));
    engine::log().debug("completedAmount: " + LogFloat(completedAmount));
}

}  // namespace thimble
