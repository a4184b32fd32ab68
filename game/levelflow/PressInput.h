#pragma once
// Fills its phase while the player holds a finger on its collider and pauses the fill when the
// finger is lifted over it. Its `press` flag also tells the sewing station whether the player
// presses. The collider takes touches only during its phase.

#include "engine/core/core.h"
#include "engine/physics/physics.h"
#include "game/levelflow/PhaseGate.h"

namespace thimble {

class PressInput : public engine::Component, public engine::PointerHandler {
public:
    /// True from a press on the collider in its phase until the matching release over it.
    bool press = false;
    /// Name of the member of Phases it serves.
    PhaseField phase{*this, "PressInput.phase"};
    /// The box collider on its own object, taken (and disabled) at creation.
    engine::Ref<engine::BoxCollider> boxCollider;

    /// In its phase: enables the collider.
    void OnInitPhaseListener(Phases phase);
    /// In its phase: stops the running phase's fill and disables the collider.
    void OnEndPhaseListener(Phases phase);

    /// In its phase and while no button is under the finger: press, and start the fill.
    void onPointerDown() override;
    /// Released over the collider it went down on: under the same conditions, release and pause.
    void onPointerUpAsButton() override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// Its phase runs and the touch guard is down.
    bool accepts() const;

    PhaseGate gate_{*this, phase, &boxCollider};
};

}  // namespace thimble
