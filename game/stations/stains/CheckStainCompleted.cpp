#include "game/stations/stains/CheckStainCompleted.h"

namespace thimble {

void CheckStainCompleted::onCreate() {
    CoverageChecker::onCreate();
    claimInstance();
}

void CheckStainCompleted::onEnable() {
    CoverageChecker::onEnable();
    claimInstance();
}

void CheckStainCompleted::claimInstance() {
    if (CheckStainCompleted* earlier = instanceR.claim(*this)) engine::destroy(*earlier);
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
