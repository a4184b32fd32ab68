/*
 * Ties a component to the game manager's phase events and switches its collider with its own
 * phase. Each subscription leaves a closure that undoes it, and stopListening runs them all; the
 * owner's listeners hand the event's member to opens or closes, which ignore other phases.
 */
#include "game/levelflow/PhaseGate.h"

#include <string>

#include "engine/core/core.h"
#include "engine/physics/physics.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

PhaseGate::PhaseGate(engine::Component& owner, const PhaseField& phase,
                     engine::Ref<engine::BoxCollider>* collider)
    : owner_(owner), phase_(phase), collider_(collider) {}

PhaseGate::PhaseEvent& PhaseGate::beginEvent() {
    return GameManager::OnInitPhase;
}

PhaseGate::PhaseEvent& PhaseGate::endEvent() {
    return GameManager::OnEndPhase;
}

void PhaseGate::stopListening() {
    for (const auto& remove : removers_) remove();
    // Emptied so that the next enable step starts afresh and no listener is removed twice.
    removers_.clear();
}

bool PhaseGate::isMine(Phases member) const {
    const std::optional<Phases> mine = phase_.member();
    return mine && *mine == member;
}

void PhaseGate::takeCollider(std::string_view who, std::string_view consequence) {
    if (!collider_) return;
    *collider_ = owner_.getComponent<engine::BoxCollider>();
    if (!*collider_)
        engine::log().error(std::string(who) + " on \"" + owner_.gameObject().name +
                            "\" has no BoxCollider on its object; " + std::string(consequence));
    setCollider(false);
}

bool PhaseGate::opens(Phases member) {
    if (!isMine(member)) return false;
    // The answer stays true when there is no collider to switch, so the owner still acts on its
    // phase.
    setCollider(true);
    return true;
}

bool PhaseGate::closes(Phases member) {
    if (!isMine(member)) return false;
    setCollider(false);
    return true;
}

void PhaseGate::setCollider(bool on) {
    if (collider_ && *collider_) (*collider_)->setEnabled(on);
}

}  // namespace thimble
