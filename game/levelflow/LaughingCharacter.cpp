/*
 * Subscribes to phase begins while enabled, lets the gate pick out this customer's own phase and
 * then raises the animator's laugh flag; without an animator every step does nothing.
 */
#include "game/levelflow/LaughingCharacter.h"

namespace thimble {

void LaughingCharacter::onEnable() {
    gate_.listenToBegins(&LaughingCharacter::OnInitPhaseListener);
}

void LaughingCharacter::onDisable() {
    gate_.stopListening();
}

void LaughingCharacter::onStart() {
    if (anim) anim->setSpeed(engine::random().range(0.8f, 1.2f));
}

void LaughingCharacter::onUpdate() {
    if (anim) anim->setInteger("Random", engine::random().range(0, max));
}

void LaughingCharacter::OnInitPhaseListener(Phases member) {
    if (gate_.isMine(member)) DoLaugh();
}

void LaughingCharacter::DoLaugh() {
    if (anim) anim->setBool("Laugh", true);
}

}  // namespace thimble
