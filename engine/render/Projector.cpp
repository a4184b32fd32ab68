/*
 * Maps world points into the projector's unit box and tests layers against its mask, and keeps the
 * projector listed in the render world while enabled.
 */
#include "engine/render/Projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {

Mat4 Projector::worldToProjectorMatrix() const {
    const Transform& t = transform();
    // Inverse of the object's pose: a unit quaternion's conjugate undoes its rotation, after the
    // translation is undone.
    const Mat4 view =
        glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(Mat4(1.0f), -t.position());
    const float halfH = orthographicSize_ != 0.0f ? orthographicSize_ : 1e-6f;
    const float halfW = halfH * (aspectRatio_ != 0.0f ? aspectRatio_ : 1.0f);
    const float depth = far_ != near_ ? far_ - near_ : 1e-6f;
    Mat4 toBox(1.0f);
    toBox[0][0] = 0.5f / halfW;
    toBox[1][1] = 0.5f / halfH;
    toBox[2][2] = 1.0f / depth;
    // With near 0.1 and far 10, depth is 9.9, so z 0.1 maps to 0 and 10 to 1.
    toBox[3] = Vec4(0.5f, 0.5f, -near_ / depth, 1.0f);
    return toBox * view;
}

bool Projector::projectsOn(int layer) const {
    // Such a layer has no bit to shift to; only the everything mask accepts it.
    if (layer < 0 || layer > 31) return layers_ == -1;
    return (static_cast<uint32_t>(layers_) >> static_cast<uint32_t>(layer)) & 1u;
}

void Projector::onEnable() {
    renderWorld().add(*this);
}

void Projector::onDisable() {
    if (Runtime::exists())
        if (RenderWorld* w = Runtime::current().service<RenderWorld>()) w->remove(*this);
}

}  // namespace engine
