#include "game/stations/masks/MaskStroke.h"

#include <algorithm>
#include <cmath>

namespace thimble {

void MaskStroke::beginStroke() {
    stroking_ = true;
    placed_ = false;  // the tool may have jumped to the finger: no path from where it rested
}

void MaskStroke::endStroke() {
    stroking_ = false;
    placed_ = false;
}

void MaskStroke::onLateUpdate() {
    engine::Transform& t = transform();
    const engine::Vec3 now = t.position();
    engine::Camera* cam = camera.get();
    if (!stroking_ || !cam || !cam->isActiveAndEnabled()) {
        placed_ = false;
        return;
    }
    if (placed_ && spacing > 0.0f) {
        const engine::Vec3 way = now - last_;
        const float length = glm::length(way);
        // Steps of at most `spacing`; the last of them is the frame's own drawing, where it is now.
        const float steps = std::ceil(length / spacing);
        if (steps >= 2.0f && std::isfinite(steps)) {
            const int n = static_cast<int>(std::min(steps, static_cast<float>(maxPrints + 1)));
            // Put back exactly as it was: the mark's own place under its tool is not to drift.
            const engine::Vec3 local = t.localPosition();
            for (int k = 1; k < n; ++k) {
                t.setPosition(last_ + way * (static_cast<float>(k) / static_cast<float>(n)));
                cam->Render();
                ++prints_;
            }
            t.setLocalPosition(local);
        }
    }
    last_ = now;
    placed_ = true;
}

}  // namespace thimble
