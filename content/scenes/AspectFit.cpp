/*
 * Takes the offset from lookAt once at the start and stretches it again whenever the screen's
 * aspect changes.
 */
#include "content/scenes/AspectFit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace thimble::content {

float AspectFit::distanceScale(float aspect, float designAspect) {
    // Written as negations so that NaN also gives 1. A 9:21 screen against 9:16 gives 0.5625 /
    // 0.4286, about 1.31.
    if (!(aspect > 0.0f) || !(designAspect > 0.0f) || aspect >= designAspect) return 1.0f;
    return designAspect / aspect;
}

void AspectFit::onStart() {
    designOffset_ = transform().position() - lookAt;
    fit();
}

void AspectFit::onLateUpdate() { fit(); }

void AspectFit::fit() {
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    // fittedAspect_ stays as it was, so a later frame tries again.
    if (!in || in->screenHeight() <= 0) return;
    const float aspect = static_cast<float>(in->screenWidth()) / static_cast<float>(in->screenHeight());
    if (aspect == fittedAspect_) return;  // the window was not resized
    fittedAspect_ = aspect;
    transform().setPosition(lookAt + designOffset_ * distanceScale(aspect, designAspect));
}

}  // namespace thimble::content
