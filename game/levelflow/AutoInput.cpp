#include "game/levelflow/AutoInput.h"

#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"

namespace thimble {

void AutoInput::onEnable() {
    GameManager::OnInitPhase.add(this, &AutoInput::OnInitPhaseListener);
    GameManager::OnEndPhase.add(this, &AutoInput::OnEndPhaseListener);
}

void AutoInput::onDisable() {
    GameManager::OnInitPhase.remove(this, &AutoInput::OnInitPhaseListener);
    GameManager::OnEndPhase.remove(this, &AutoInput::OnEndPhaseListener);
}

bool AutoInput::isMine(Phases member) const {
    const std::optional<Phases> mine = PhaseOfText(phase, *this, "AutoInput.phase");
    return mine && *mine == member;
}

void AutoInput::OnInitPhaseListener(Phases member) {
    if (isMine(member)) startTask(WaitToStart());
}

void AutoInput::OnEndPhaseListener(Phases member) {
    if (!isMine(member)) return;
    // Still the ending phase's controller: the next one is set only after OnEndPhase.
    if (GameManager* gm = GameManager::instance())
        if (PhaseController* pc = gm->currentPhaseController()) pc->StopFill();
}

engine::Task AutoInput::WaitToStart() {
    co_await engine::seconds(kStartDelay);
    // Only if this input's own phase still runs: a fill started for a later phase would complete
    // it without the player.
    if (GameManager* gm = GameManager::instance())
        if (!gm->levelEnded() && isMine(gm->currentPhase))
            if (PhaseController* pc = gm->currentPhaseController()) pc->Fill();
    engine::log().info("Autoinput");
}

}  // namespace thimble
