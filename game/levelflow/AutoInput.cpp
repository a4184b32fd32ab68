#include "game/levelflow/AutoInput.h"

#include "game/levelflow/GameManager.h"

namespace thimble {

void AutoInput::onEnable() {
    gate_.listen(&AutoInput::OnInitPhaseListener, &AutoInput::OnEndPhaseListener);
}

void AutoInput::onDisable() {
    gate_.stopListening();
}

void AutoInput::OnInitPhaseListener(Phases member) {
    if (gate_.isMine(member)) startTask(WaitToStart());
}

void AutoInput::OnEndPhaseListener(Phases member) {
    if (!gate_.isMine(member)) return;
    // Still the ending phase's controller: the next one is set only after OnEndPhase.
    if (PhaseController* pc = RunningController()) pc->StopFill();
}

engine::Task AutoInput::WaitToStart() {
    co_await engine::seconds(kStartDelay);
    // Only if this input's own phase still runs: a fill started for a later phase would complete
    // it without the player.
    if (const GameManager* gm = GameManager::instance(); gm && !gm->levelEnded() && gate_.running())
        if (PhaseController* pc = gm->currentPhaseController()) pc->Fill();
    engine::log().info("Autoinput");
}

}  // namespace thimble
