#include "game/levelflow/PhaseController.h"

#include <exception>

#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/ui/InGamePanels.h"
#include "game/ui/VFXManager.h"

namespace thimble {

namespace {

// !(value > 0) also catches NaN, which would otherwise pass through a clamp.
float clamp01(float value) {
    return !(value > 0.0f) ? 0.0f : (value > 1.0f ? 1.0f : value);
}

}  // namespace

PhaseInfo* PhaseController::phaseInfo() const {
    // Called from frame code: a phase text naming no member or a catalogue that does not load
    // gives "no info" here; the game manager reports those before the level starts.
    if (!resolved_ || resolvedText_ != phase) {
        resolved_ = true;
        resolvedText_ = phase;
        try {
            member_ = TorvelUtils::ToPhase(phase);
        } catch (const std::exception&) {
            member_.reset();
        }
    }
    if (!member_) return nullptr;
    try {
        return PhaseInfo::of(*member_);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool PhaseController::isRunning() const {
    const GameManager* gm = GameManager::instance();
    return gm && !gm->levelEnded() && gm->currentPhaseController() == this;
}

void PhaseController::setCanDone(bool value) {
    const bool before = canDoneR;
    canDoneR = value;
    if (!before && value && OnCanCompleted.hasListeners()) OnCanCompleted.raise();
}

void PhaseController::setDone(bool value) {
    const bool before = doneR;
    doneR = value;
    if (!before && value && OnCompleted.hasListeners()) OnCompleted.raise();
}

void PhaseController::setAmountComplete(float value) {
    const float next = clamp01(value);
    const float before = amountCompleteR;
    amountCompleteR = next;
    if (!isRunning()) return;

    const PhaseInfo* info = phaseInfo();
    if (next != before) {
        if (OnChangeCompleted.hasListeners()) OnChangeCompleted.raise(next);
        // A handler may have written the progress again; what counts from here is what is stored.
        if (info && amountCompleteR > info->canCompleteIn) setCanDone(true);
    }
    if (!info || amountCompleteR <= info->canCompleteIn) return;

    if (info->autoComplete && amountCompleteR >= 0.99f) {
        if (GameManager* gm = GameManager::instance()) gm->CompleteCurrentPhase();
        return;
    }
    // Repeated on every write above the threshold, so a station that keeps writing keeps Done up.
    if (InGamePanels* hud = InGamePanels::instance()) hud->ShowCompleteButton(true);
    if (VFXManager* vfx = VFXManager::instance()) vfx->DoSparks(true);
}

void PhaseController::Setup(Phases member) {
    phase = PhasesName(member);
    canDoneR = false;
    doneR = false;
    // The timed fill starts from the new progress (0), not from time left over from before.
    amountTime = 0.0f;
    setAmountComplete(0.0f);
    filling = false;
    stopAllTasks();
    engine::log().info("phase " + phase);
    engine::log().info("phase to string" + phase);
}

void PhaseController::FillTo(float amount) {
    // The timed fill counts seconds, so keep the time that this progress stands for: a timed
    // fill started after a measured one continues from the same progress instead of jumping.
    // Stored first, so a handler of the progress events that starts a fill sees it already.
    if (const PhaseInfo* info = phaseInfo()) amountTime = clamp01(amount) * info->fillTime;
    setAmountComplete(amount);
}

void PhaseController::Fill() {
    if (co) stopTask(co);
    filling = true;
    co = startTask(DoFill());
}

void PhaseController::StopFill() {
    filling = false;
    if (co) stopTask(co);
}

engine::Task PhaseController::DoFill() {
    while (amountComplete() < 1.0f) {
        if (filling) {
            const PhaseInfo* info = phaseInfo();
            if (!info) co_return;
            amountTime += engine::time().deltaTime;
            setAmountComplete(info->fillTime > 0.0f ? amountTime / info->fillTime : 1.0f);
        }
        co_await engine::endOfFrame();
    }
    co_await engine::endOfFrame();
}

void PhaseController::onDisable() {
    filling = false;
    stopAllTasks();
}

}  // namespace thimble
