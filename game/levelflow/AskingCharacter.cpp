/*
 * Turns phase beginnings and endings into the animator's "Order" value: the gate subscribes both
 * listeners, and each ignores a phase the gate does not recognise as its own.
 */
#include "game/levelflow/AskingCharacter.h"

namespace thimble {

void AskingCharacter::onEnable() {
    gate_.listen(&AskingCharacter::OnInitPhaseListener, &AskingCharacter::OnEndPhaseListener);
}

void AskingCharacter::onDisable() {
    gate_.stopListening();
}

void AskingCharacter::OnInitPhaseListener(Phases member) {
    if (gate_.isMine(member)) StartAsking();
}

void AskingCharacter::OnEndPhaseListener(Phases member) {
    if (gate_.isMine(member)) StopAsking();
}

// With no animator set, this does nothing.
void AskingCharacter::StartAsking() {
    if (anim) anim->setBool("Order", true);
}

void AskingCharacter::StopAsking() {
    if (anim) anim->setBool("Order", false);
}

}  // namespace thimble
