#include "game/levelflow/PressInput.h"

#include "game/levelflow/PhaseController.h"
#include "game/ui/OverButton.h"

namespace thimble {

void PressInput::onCreate() {
    gate_.takeCollider("levelflow: PressInput", "it cannot be pressed");
}

void PressInput::onEnable() {
    gate_.listen(&PressInput::OnInitPhaseListener, &PressInput::OnEndPhaseListener);
}

void PressInput::onDisable() {
    gate_.stopListening();
}

bool PressInput::accepts() const {
    return gate_.running() && !OverButton::isOver();
}

void PressInput::OnInitPhaseListener(Phases member) {
    gate_.opens(member);
}

void PressInput::OnEndPhaseListener(Phases member) {
    if (!gate_.isMine(member)) return;
    // The ending phase's controller; StopFill clears `filling` and stops its fill task. Before the
    // collider goes: switching it off ends its overlaps at once.
    if (PhaseController* pc = RunningController()) pc->StopFill();
    gate_.closes(member);
}

void PressInput::onPointerDown() {
    if (!accepts()) return;
    press = true;
    if (PhaseController* pc = RunningController()) pc->Fill();
}

void PressInput::onPointerUpAsButton() {
    if (!accepts()) return;
    press = false;
    if (PhaseController* pc = RunningController()) pc->StopFill();
}

}  // namespace thimble
