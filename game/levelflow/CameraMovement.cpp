/*
 * Glides the camera to a phase's viewpoint, then holds that viewpoint's framing. A phase start
 * reaches SetCamera through the listener; SetCamera records the phase, cancels the running task
 * and starts MoveToTransform, which moves pose and lens frame by frame and raises
 * OnCameraMovementEnded after landing. arrivedAt_ decides who writes the lens: it is null during a
 * glide, leaving the lens to the task, and set on arrival, when onLateUpdate takes over.
 */
#include "game/levelflow/CameraMovement.h"

#include "engine/math/math.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/ViewpointFraming.h"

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
    // The manager's currentCam is a camera component, unlike the member of the same name here,
    // which is a phase.
    if (GameManager* gm = GameManager::instance()) gm->currentCam = getComponent<engine::Camera>();
}

void CameraMovement::onDisable() {
    GameManager::OnInitPhase.remove(this, &CameraMovement::InitPhaseListener);
}

CameraMovement::Framed CameraMovement::framed(const engine::GameObject* point, float otherwise) const {
    const engine::Camera* lens = getComponent<engine::Camera>();
    const ViewpointFraming* framing = point ? point->getComponent<ViewpointFraming>() : nullptr;
    // With no framing the caller's own angle comes back, so a glide that passes its starting angle
    // keeps it throughout, while any lens shift still eases to zero.
    if (!lens || !framing) return {otherwise, 0.0f};
    const engine::Vec2 insets = ViewpointFraming::screenInsetShares();
    const float degrees = framing->fittedFieldOfView(lens->aspect(), insets.x, insets.y);
    return {degrees, framing->fittedLensShift(degrees, lens->aspect(), insets.x, insets.y)};
}

void CameraMovement::applyFraming(const engine::GameObject* point) {
    engine::Camera* lens = getComponent<engine::Camera>();
    if (!lens) return;
    const Framed f = framed(point, lens->fieldOfView());
    lens->setFieldOfView(f.degrees);
    lens->setLensShift(f.shift);
}

void CameraMovement::onLateUpdate() {
    if (arrivedAt_) applyFraming(arrivedAt_.get());
}

void CameraMovement::InitPhaseListener(Phases phase) {
    if (auto_) SetCamera(phase);
}

void CameraMovement::SetCamera(Phases phase) {
    currentCam = phase;
    // Cleared before the new task starts, or onLateUpdate would keep pulling the lens back to the
    // old viewpoint during the glide.
    arrivedAt_ = nullptr;
    // Two running glides would both write the transform on each frame; the stopped one also never
    // reaches its arrival event.
    if (co) stopTask(co);
    co = startTask(MoveToTransform());
}

const CameraMovement::PhaseCameraPoint* CameraMovement::GetCamByPhase(Phases phase) const {
    for (size_t i = 0; i < cameras.size(); ++i) {
        const std::optional<Phases> served = cameraPhases_.member(i, cameras[i].phase);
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
    // The lens widens or narrows along the way, so that the glide ends exactly on the viewpoint's
    // framing (read again on every frame, as the viewpoint is).
    engine::Camera* lens = getComponent<engine::Camera>();
    const float startFieldOfView = lens ? lens->fieldOfView() : 0.0f;
    const float startLensShift = lens ? lens->lensShift() : 0.0f;

    co_await engine::seconds(kStartDelay);

    float t = 0.0f;
    // With speed 0.1 and frames of 1/60 s, t grows by 1/600 a frame, about 600 frames or 10 s. The
    // speed must be positive, since at zero t never reaches 1 and the move never arrives.
    while (t < 1.0f) {
        if (!target.point) co_return;  // the viewpoint was destroyed under way
        transform().setPosition(engine::lerp(startPosition, target.position(), t));
        transform().setRotation(engine::lerp(startRotation, target.rotation(), t));
        if (lens) {
            const Framed f = framed(target.point.get(), startFieldOfView);
            lens->setFieldOfView(engine::lerp(startFieldOfView, f.degrees, t));
            lens->setLensShift(engine::lerp(startLensShift, f.shift, t));
        }
        t += engine::time().deltaTime * speed;
        co_await engine::endOfFrame();
    }
    // The viewpoint may have gone during the last wait, and position() would then answer with the
    // origin and throw the camera there.
    if (!target.point) co_return;
    transform().setPosition(target.position());
    transform().setRotation(target.rotation());
    applyFraming(target.point.get());
    // Set before the event is raised: a listener that calls SetCamera clears it again, and setting
    // it afterwards would undo that.
    arrivedAt_ = target.point;
    NotifyCameraMovementEnded();
}

}  // namespace thimble
