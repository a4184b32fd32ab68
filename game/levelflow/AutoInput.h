#pragma once
// Fills its phase by itself shortly after the phase begins: the phase then runs on its own for
// its fill time.

#include "engine/core/core.h"
#include "game/levelflow/PhaseGate.h"

namespace thimble {

class AutoInput : public engine::Component {
public:
    /// Seconds between the phase's beginning and the start of the fill.
    static constexpr float kStartDelay = 0.15f;

    /// Name of the member of Phases it fills.
    PhaseField phase{*this, "AutoInput.phase"};

    /// In its phase: starts WaitToStart.
    void OnInitPhaseListener(Phases phase);
    /// In its phase: stops the fill of the ending phase's controller.
    void OnEndPhaseListener(Phases phase);
    /// Waits kStartDelay, then starts the running phase's timed fill and logs "Autoinput".
    engine::Task WaitToStart();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    PhaseGate gate_{*this, phase};
};

}  // namespace thimble
