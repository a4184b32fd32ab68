/*
 * Claims the single registered place after the base class's own step, on creation and again on
 * enabling, and destroys the earlier holder.
 */
#include "game/stations/ironing/CheckIronCompleted.h"

namespace thimble {

void CheckIronCompleted::onCreate() {
    CoverageChecker::onCreate();
    claimInstance();
}

void CheckIronCompleted::onEnable() {
    CoverageChecker::onEnable();
    claimInstance();
}

void CheckIronCompleted::claimInstance() {
    if (CheckIronCompleted* earlier = instanceR.claim(*this)) engine::destroy(*earlier);
}

}  // namespace thimble
