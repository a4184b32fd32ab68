#pragma once
// Moves a scene object from where it stood to this component's own pose in step with one phase's
// progress, from the camera's arrival in that phase until the phase changes.

#include "engine/core/core.h"
#include "engine/math/Types.h"
#include "game/levelflow/PhaseField.h"

namespace thimble {

class MoveAlongPhase : public engine::Component {
public:
    /// When set, the rotation follows as well as the position.
    bool rotate = false;
    /// Name of the member of Phases during which the object moves.
    PhaseField phase{*this, "MoveAlongPhase.phase"};
    /// The object that moves (authored).
    engine::Ref<engine::GameObject> objectToMove;
    /// The object's world pose when first captured.
    engine::Vec3 origPos{0.0f};
    engine::Quat origRot{1.0f, 0.0f, 0.0f, 0.0f};
    /// origPos and origRot have been captured since the component was last enabled.
    bool initialized = false;

    /// In this component's phase: captures the starting pose once, then starts a pan.
    void OnCameraMovementEnded();
    /// Captures the starting pose of objectToMove.
    void Init();
    /// Once a frame while the phase runs: the object at amountComplete of the way to this pose.
    engine::Task DoPan();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace thimble
