/*
 * Keeps the latest enabled instance in instanceR and writes the stain readings to the log.
 */
#include "game/stations/repair/CheckStainCompleted.h"

namespace thimble {

void CheckStainCompleted::onEnable() {
    // The newcomer wins: a different instance still registered is destroyed, while enabling the
    // same one again spares it.
    if (CheckStainCompleted* earlier = instanceR.get(); earlier && earlier != this) engine::destroy(*earlier);
    instanceR = this;
}

void CheckStainCompleted::logBaselineStart() {
    engine::log().info("offset = " + LogFloat(offset));
}

void CheckStainCompleted::logReading(float reading) {
    engine::log().info("Total Color: " + LogFloat(reading));
    engine::log().info("offset: " + LogFloat(offset));
    // An offset of 0.25 gives 0.75 here, whatever the reading.
    engine::log().info("newtotal: " + LogFloat(1.0f - offset));
    engine::log().info("completedAmount: " + LogFloat(completedAmount));
}

}  // namespace thimble
