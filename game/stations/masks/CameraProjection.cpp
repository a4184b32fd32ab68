/*
 * Turns two marker positions into an orthographic matrix and puts it on the camera of its object.
 * onEnable stores the sides once and onUpdate rebuilds the matrix from those fields, so a marker
 * moved later has no effect until the component is enabled again. ClearRenderTexture borrows the
 * camera's culling mask and clear flags until the end of the frame, when BackToNormal sets them
 * again.
 */
#include "game/stations/masks/CameraProjection.h"

#include <glm/gtc/matrix_transform.hpp>

namespace thimble {

void CameraProjection::onEnable() {
    cam = getComponent<engine::Camera>();
    if (!cam)
        engine::log().error("stations: " + std::string(componentName()) + " on \"" + gameObject().name +
                            "\" has no Camera on its object; it fits nothing");
    if (!topLeft || !bottomRight) {
        engine::log().error("stations: " + std::string(componentName()) + " on \"" + gameObject().name +
                            "\" is missing a marker (topLeft or bottomRight); the volume stays as it was");
    } else {
        const engine::Vec3 a = topLeft->transform().position();
        const engine::Vec3 b = bottomRight->transform().position();
        far = a.y + 0.5f;
        near = a.y - 0.5f;
        left = a.x;
        right = b.x;
        top = a.z;
        bottom = b.z;
    }
    SetProjectionMatrix();
}

engine::Mat4 CameraProjection::projection() const {
    // With markers at x 2 and 5 the left edge is -2 and the right edge -5; left being the greater
    // flips the picture along x.
    return glm::orthoLH_NO(-left, -right, -bottom, -top, near, far);
}

void CameraProjection::SetProjectionMatrix() {
    if (!cam) return;
    cullingMask = cam->cullingMask();
    cam->setProjectionMatrix(projection());
}

void CameraProjection::onUpdate() {
    // Only the volume again: the culling mask is remembered when the projection is set on purpose,
    // so a clearing in progress (culling nothing) is not taken for the mask to come back to.
    if (cam) cam->setProjectionMatrix(projection());
}

void CameraProjection::resetProjectionMatrix() {
    if (cam) cam->resetProjectionMatrix();
}

void CameraProjection::ClearRenderTexture() {
    if (!cam) return;
    cam->setCullingMask(0);
    cam->setClearFlags(engine::ClearFlags::SolidColor);
    startTask(BackToNormal());
}

engine::Task CameraProjection::BackToNormal() {
    co_await engine::endOfFrame();
    // Checked again, as the camera may have gone during the wait.
    if (!cam) co_return;
    cam->setCullingMask(cullingMask);
    cam->setClearFlags(engine::ClearFlags::Nothing);
}

}  // namespace thimble
