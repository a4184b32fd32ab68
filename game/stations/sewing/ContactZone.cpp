#include "game/stations/sewing/ContactZone.h"

#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"

namespace thimble {

namespace {

PhaseController* runningController() {
    GameManager* gm = GameManager::instance();
    return gm ? gm->currentPhaseController() : nullptr;
}

}  // namespace

bool ContactZone::counts(const engine::Collider& other) const {
    if (other.gameObject().tag != targetTag) return false;
    const GameManager* gm = GameManager::instance();
    if (!gm) return false;
    const std::optional<Phases> mine = PhaseOfText(phase, *this, "ContactZone.phase");
    return mine && *mine == gm->currentPhase;
}

void ContactZone::onTriggerStay(engine::Collider& other) {
    // Trigger events reach a switched-off component too; a disabled zone does nothing.
    if (!isActiveAndEnabled() || !counts(other)) return;
    if (breaks) {
        breaking = true;
        if (!isTaskRunning(co)) co = startTask(Breaking());
    }
    if (PhaseController* pc = runningController()) pc->Fill();
}

void ContactZone::onTriggerExit(engine::Collider& other) {
    if (!isActiveAndEnabled() || !counts(other)) return;
    breaking = false;
    if (PhaseController* pc = runningController()) pc->StopFill();
    if (isTaskRunning(co)) stopTask(co);
    co = {};
}

void ContactZone::onDisable() {
    breaking = false;
    if (PhaseController* pc = runningController()) pc->StopFill();
    co = {};  // disabling has stopped the task
}

engine::Task ContactZone::Breaking() {
    while (true) {
        if (!breaking) {
            co = {};
            co_return;
        }
        duration -= engine::time().deltaTime;
        if (duration <= 0.0f) engine::destroy(gameObject());
        co_await engine::endOfFrame();
    }
}

}  // namespace thimble
