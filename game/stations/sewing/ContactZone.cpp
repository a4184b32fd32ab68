/*
 * Turns trigger contact into phase progress: a counted stay calls Fill on the running controller,
 * and a counted exit or disabling calls StopFill. A zone that breaks also runs a Breaking task,
 * which takes frame time off duration and destroys the object once none is left.
 */
#include "game/stations/sewing/ContactZone.h"

#include "game/levelflow/PhaseController.h"

namespace thimble {

bool ContactZone::counts(const engine::Collider& other) const {
    return other.gameObject().tag == targetTag && phase.running();
}

void ContactZone::onTriggerStay(engine::Collider& other) {
    // Trigger events reach a switched-off component too; a disabled zone does nothing.
    if (!isActiveAndEnabled() || !counts(other)) return;
    if (breaks) {
        breaking = true;
        // Stay events repeat during a contact, so a task is started only when none runs; two would
        // wear the zone twice as fast.
        if (!isTaskRunning(co)) co = startTask(Breaking());
    }
    if (PhaseController* pc = RunningController()) pc->Fill();
}

void ContactZone::onTriggerExit(engine::Collider& other) {
    if (!isActiveAndEnabled() || !counts(other)) return;
    breaking = false;
    if (PhaseController* pc = RunningController()) pc->StopFill();
    if (isTaskRunning(co)) stopTask(co);
    co = {};
}

void ContactZone::onDisable() {
    breaking = false;
    if (PhaseController* pc = RunningController()) pc->StopFill();
    co = {};  // disabling has stopped the task
}

engine::Task ContactZone::Breaking() {
    while (true) {
        if (!breaking) {
            co = {};
            co_return;
        }
        // Wear adds up over separate contacts: 0.3 s and then 0.2 s use up a duration of 0.5.
        duration -= engine::time().deltaTime;
        if (duration <= 0.0f) engine::destroy(gameObject());
        co_await engine::endOfFrame();
    }
}

}  // namespace thimble
