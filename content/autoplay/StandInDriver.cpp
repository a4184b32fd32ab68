#include "content/autoplay/StandInDriver.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/PhaseInfo.h"

namespace thimble {

void StandInDriver::onUpdate() {
    GameManager* gm = GameManager::instance();
    if (!gm || gm->phases.empty()) return;
    PhaseController* pc = gm->currentPhaseController();
    if (!pc) return;
    const PhaseInfo* info = pc->phaseInfo();
    if (!info) return;

    const int phase = static_cast<int>(gm->currentPhase);
    if (phase != lastPhaseSeen_) {
        lastPhaseSeen_ = phase;
        phaseTime_ = 0.0f;
        readyTime_ = 0.0f;
    }
    const float dt = engine::time().deltaTime;
    phaseTime_ += dt;

    if (!info->barVisible) {
        // No work to do: the prompt would move it on; wait a moment, then complete it.
        if (phaseTime_ >= idlePhaseTime) {
            lastPhaseSeen_ = -1;
            gm->CompleteCurrentPhase();
        }
        return;
    }
    const float fillTime = std::max(0.1f, info->fillTime);
    if (pc->amountComplete() < 1.0f) {
        pc->FillTo(pc->amountComplete() + dt / fillTime);  // may complete the phase by itself
        return;
    }
    readyTime_ += dt;
    if (readyTime_ >= donePause && gm->currentPhaseController() == pc) {
        lastPhaseSeen_ = -1;
        gm->CompleteCurrentPhase();  // the Done button
    }
}

}  // namespace thimble
