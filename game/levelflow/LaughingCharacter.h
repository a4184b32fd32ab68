#pragma once
// A customer who idles with variation (the animator's "Random" drawn anew every frame, at a playback
// speed of their own) and laughs when their phase begins.

#include "engine/core/core.h"
#include "engine/render/Animator.h"
#include "game/levelflow/PhaseGate.h"

namespace thimble {

class LaughingCharacter : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    /// Idle variants: "Random" is drawn from 0 to max - 1.
    int32_t max = 3;
    /// Name of the member of Phases at whose start the customer laughs.
    PhaseField phase{*this, "LaughingCharacter.phase"};

    void OnInitPhaseListener(Phases phase);
    /// "Laugh" to true; nothing sets it back.
    void DoLaugh();

protected:
    void onEnable() override;
    void onDisable() override;
    /// A playback speed from 0.8 to 1.2, so the customers do not move in step.
    void onStart() override;
    void onUpdate() override;

private:
    PhaseGate gate_{*this, phase};
};

}  // namespace thimble
