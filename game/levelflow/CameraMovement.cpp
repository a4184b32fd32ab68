#include "game/levelflow/CameraMovement.h"

#include "engine/math/math.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"

namespace thimble {

namespace {
/// Seconds between the start of a move and the camera's first step.
constexpr float kStartDelay = 0.1f;
}  // namespace

engine::Vec3 CameraMovement::PhaseCameraPoint::position() const {
    return point ? point->transform().position() : engine::vec3::zero;
}

engine::Quat CameraMovement::PhaseCameraPoint::rotation() const {
    return point ? point->transform().rotation() : engine::quat::identity;
}

void CameraMovement::onEnable() {
    GameManager::OnInitPhase.add(this, &CameraMovement::InitPhaseListener);
    if (GameManager* gm = GameManager::instance()) gm->currentCam = getComponent<engine::Camera>();
}

void CameraMovement::onDisable() {
    GameManager::OnInitPhase.remove(this, &CameraMovement::InitPhaseListener);
}

void CameraMovement::InitPhaseListener(Phases phase) {
    if (auto_) SetCamera(phase);
}

void CameraMovement::SetCamera(Phases phase) {
    currentCam = phase;
    if (co) stopTask(co);
    co = startTask(MoveToTransform());
}

const CameraMovement::PhaseCameraPoint* CameraMovement::GetCamByPhase(Phases phase) const {
    for (size_t i = 0; i < cameras.size(); ++i) {
        const std::optional<Phases> served =
            PhaseOfText(cameras[i].phase, *this, "CameraMovement.cameras[" + std::to_string(i) + "].phase");
        if (served && *served == phase) return &cameras[i];
    }
    return nullptr;
}

void CameraMovement::NotifyCameraMovementEnded() {
    if (OnCameraMovementEnded.hasListeners()) OnCameraMovementEnded.raise();
    engine::log().info("NotifyCameraMovementEnded");
}

engine::Task CameraMovement::MoveToTransform() {
    const PhaseCameraPoint* found = GetCamByPhase(currentCam);
    if (!found || !found->point) {
        engine::log().warning("levelflow: CameraMovement on \"" + gameObject().name +
                              "\" has no viewpoint for " + PhasesName(currentCam) +
                              "; the camera stays where it is");
        co_return;
    }
    // A copy: the list may change during the glide, the viewpoint's object is followed through its Ref.
    const PhaseCameraPoint target = *found;
    const engine::Vec3 startPosition = transform().position();
    const engine::Quat startRotation = transform().rotation();

    co_await engine::seconds(kStartDelay);

    float t = 0.0f;
    while (t < 1.0f) {
        if (!target.point) co_return;  // the viewpoint was destroyed under way
        transform().setPosition(engine::lerp(startPosition, target.position(), t));
        transform().setRotation(engine::lerp(startRotation, target.rotation(), t));
        t += engine::time().deltaTime * speed;
        co_await engine::endOfFrame();
    }
    if (!target.point) co_return;
    transform().setPosition(target.position());
    transform().setRotation(target.rotation());
    NotifyCameraMovementEnded();
}

}  // namespace thimble
