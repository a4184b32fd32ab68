/*
 * Turns touches on one collider into Fill and StopFill calls on the running phase controller. The
 * manager's phase events open the collider when the component's own phase starts and close it when
 * that phase ends. Both pointer handlers check accepts() first, so a touch outside the phase or
 * over a button changes nothing.
 */
#include "game/levelflow/PressInput.h"

#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"
#include "game/ui/OverButton.h"

namespace thimble {

namespace {

PhaseController* runningController() {
    GameManager* gm = GameManager::instance();
    return gm ? gm->currentPhaseController() : nullptr;
}

}  // namespace

void PressInput::onCreate() {
    boxCollider = getComponent<engine::BoxCollider>();
    if (!boxCollider)
        engine::log().error("levelflow: PressInput on \"" + gameObject().name +
                            "\" has no BoxCollider on its object; it cannot be pressed");
    // Stays closed until OnInitPhase names this component's phase.
    setCollider(false);
}

void PressInput::onEnable() {
    GameManager::OnInitPhase.add(this, &PressInput::OnInitPhaseListener);
    GameManager::OnEndPhase.add(this, &PressInput::OnEndPhaseListener);
}

void PressInput::onDisable() {
    GameManager::OnInitPhase.remove(this, &PressInput::OnInitPhaseListener);
    GameManager::OnEndPhase.remove(this, &PressInput::OnEndPhaseListener);
}

void PressInput::setCollider(bool on) {
    if (boxCollider) boxCollider->setEnabled(on);
}

// A text that names no phase gives an empty optional, which matches no member, so such a component
// never reacts; the error is logged on each call.
bool PressInput::isMine(Phases member) const {
    const std::optional<Phases> mine = PhaseOfText(phase, *this, "PressInput.phase");
    return mine && *mine == member;
}

bool PressInput::accepts() const {
    const GameManager* gm = GameManager::instance();
    return gm && isMine(gm->currentPhase) && !OverButton::isOver();
}

void PressInput::OnInitPhaseListener(Phases member) {
    if (isMine(member)) setCollider(true);
}

void PressInput::OnEndPhaseListener(Phases member) {
    if (!isMine(member)) return;
    // The ending phase's controller; StopFill clears `filling` and stops its fill task.
    if (PhaseController* pc = runningController()) pc->StopFill();
    setCollider(false);
}

void PressInput::onPointerDown() {
    if (!accepts()) return;
    press = true;
    // Fill adds to the time already counted, so a press after a pause goes on from the stored
    // progress.
    if (PhaseController* pc = runningController()) pc->Fill();
}

void PressInput::onPointerUpAsButton() {
    if (!accepts()) return;
    press = false;
    if (PhaseController* pc = runningController()) pc->StopFill();
}

}  // namespace thimble
