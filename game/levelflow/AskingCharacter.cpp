/*
 * Follows the level's phase events and keeps the animator's "Order" flag in step with one authored
 * phase. Listeners added in onEnable are removed in onDisable, so a disabled character no longer
 * reacts.
 */
#include "game/levelflow/AskingCharacter.h"

#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"

namespace thimble {

void AskingCharacter::onEnable() {
    GameManager::OnInitPhase.add(this, &AskingCharacter::OnInitPhaseListener);
    GameManager::OnEndPhase.add(this, &AskingCharacter::OnEndPhaseListener);
}

void AskingCharacter::onDisable() {
    GameManager::OnInitPhase.remove(this, &AskingCharacter::OnInitPhaseListener);
    GameManager::OnEndPhase.remove(this, &AskingCharacter::OnEndPhaseListener);
}

bool AskingCharacter::isMine(Phases member) const {
    // The name is resolved on each call, so a change to phase counts from the next event; a name
    // that does not resolve matches no member.
    const std::optional<Phases> mine = PhaseOfText(phase, *this, "AskingCharacter.phase");
    return mine && *mine == member;
}

void AskingCharacter::OnInitPhaseListener(Phases member) {
    if (isMine(member)) StartAsking();
}

void AskingCharacter::OnEndPhaseListener(Phases member) {
    if (isMine(member)) StopAsking();
}

void AskingCharacter::StartAsking() {
    if (anim) anim->setBool("Order", true);
}

void AskingCharacter::StopAsking() {
    if (anim) anim->setBool("Order", false);
}

}  // namespace thimble
