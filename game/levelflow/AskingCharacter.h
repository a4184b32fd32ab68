#pragma once
// The customer who gives the order: their animator's "Order" is true while the order's phase runs.

#include <string>

#include "engine/core/core.h"
#include "engine/render/Animator.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class AskingCharacter : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    /// Name of the member of Phases during which the customer asks.
    std::string phase;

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
    bool isMine(Phases member) const;
};

}  // namespace thimble
