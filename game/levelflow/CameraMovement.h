#pragma once
// The staging camera: glides to the viewpoint of every phase as the phase begins and announces its
// arrival, the cue for the phase's prompt, for the HUD's bar and for objects that move with the
// phase's progress. A viewpoint with a ViewpointFraming gives the camera its field of view too.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/math/Types.h"
#include "game/levelflow/PhaseField.h"
#include "game/util/GameStatics.h"

namespace thimble {

class CameraMovement : public engine::Component {
public:
    using EventHandler = std::function<void()>;

    /// One viewpoint (authored).
    struct PhaseCameraPoint {
        /// Name of the member of Phases this viewpoint serves.
        std::string phase;
        /// The viewpoint's object: its world position and rotation are the camera's target.
        engine::Ref<engine::GameObject> point;

        /// World position and rotation of `point` now (origin and identity when it is gone).
        engine::Vec3 position() const;
        engine::Quat rotation() const;
    };

    /// When set, the camera moves by itself at the start of every phase.
    bool auto_ = true;
    /// Per second: a move lasts 1 / speed seconds after its 0.1 s start delay.
    float speed = 0.1f;
    /// One viewpoint per phase; the first entry for a phase wins.
    std::vector<PhaseCameraPoint> cameras;
    /// The phase whose viewpoint the camera is moving to or standing at.
    Phases currentCam = Phases::Intro;
    /// The running move, if any.
    engine::TaskHandle co;

    /// Raised once per move that arrives; a replaced move never raises it.
    static inline StaticEvent<> OnCameraMovementEnded;

    void InitPhaseListener(Phases phase);
    /// Stops the move under way, if any, and glides from where the camera is now to phase's viewpoint.
    void SetCamera(Phases phase);
    /// The first entry of `cameras` for phase; nullptr when none serves it.
    const PhaseCameraPoint* GetCamByPhase(Phases phase) const;
    /// Raises OnCameraMovementEnded, then logs "NotifyCameraMovementEnded".
    static void NotifyCameraMovementEnded();

    /// The glide: 0.1 s delay, then a constant-rate interpolation towards the viewpoint as it is
    /// on each frame (linear position, normalised linear rotation, and linear field of view to the
    /// viewpoint's framing for the screen, lens shift included), then exactly onto it.
    engine::Task MoveToTransform();

protected:
    void onEnable() override;
    void onDisable() override;
    /// At the viewpoint it arrived at: keeps to that viewpoint's framing as the screen changes.
    void onLateUpdate() override;

private:
    /// The field of view and lens shift the framing of `point` gives the camera's screen; without
    /// a framing, `otherwise` and no shift.
    struct Framed {
        float degrees = 0.0f;
        float shift = 0.0f;
    };
    Framed framed(const engine::GameObject* point, float otherwise) const;
    /// Puts the camera's lens on that framing.
    void applyFraming(const engine::GameObject* point);
    /// The viewpoint of the last arrival, until the next move starts.
    engine::Ref<engine::GameObject> arrivedAt_;
    PhaseFieldList cameraPhases_{*this, "CameraMovement.cameras"};
};

using PhaseCameraPoint = CameraMovement::PhaseCameraPoint;

}  // namespace thimble
