/*
 * Varies a customer's animation through a random speed at start and a fresh "Random" value each
 * frame, and switches "Laugh" on when the phase event matches the authored name.
 */
#include "game/levelflow/LaughingCharacter.h"

#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"

namespace thimble {

void LaughingCharacter::onEnable() {
    GameManager::OnInitPhase.add(this, &LaughingCharacter::OnInitPhaseListener);
}

void LaughingCharacter::onDisable() {
    GameManager::OnInitPhase.remove(this, &LaughingCharacter::OnInitPhaseListener);
}

void LaughingCharacter::onStart() {
    if (anim) anim->setSpeed(engine::random().range(0.8f, 1.2f));
}

void LaughingCharacter::onUpdate() {
    if (anim) anim->setInteger("Random", engine::random().range(0, max));
}

void LaughingCharacter::OnInitPhaseListener(Phases member) {
    // The name is resolved anew at each event; when it yields no phase, the customer does not
    // laugh.
    const std::optional<Phases> mine = PhaseOfText(phase, *this, "LaughingCharacter.phase");
    if (mine && *mine == member) DoLaugh();
}

void LaughingCharacter::DoLaugh() {
    if (anim) anim->setBool("Laugh", true);
}

}  // namespace thimble
