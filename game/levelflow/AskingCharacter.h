#pragma once
// The customer who gives the order: their animator's "Order" is true while the order's phase runs.

#include "engine/core/core.h"
#include "engine/render/Animator.h"
#include "game/levelflow/PhaseGate.h"

namespace thimble {

class AskingCharacter : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    /// Name of the member of Phases during which the customer asks.
    PhaseField phase{*this, "AskingCharacter.phase"};

    void OnInitPhaseListener(Phases phase);
    void OnEndPhaseListener(Phases phase);
    /// "Order" to true.
    void StartAsking();
    /// "Order" to false.
    void StopAsking();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    PhaseGate gate_{*this, phase};
};

}  // namespace thimble
