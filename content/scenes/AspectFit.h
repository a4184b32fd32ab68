#pragma once
// Keeps a camera viewpoint framing what it was composed for on a 9:16 screen on every phone shape:
// on a narrower screen (9:21) it steps back along its line of sight, so the sides of what it frames
// stay in the picture; on a wider one (3:4) it keeps its place, which shows more at the sides.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace thimble::content {

class AspectFit : public engine::Component {
public:
    /// The point the viewpoint looks at (authored); distances are measured from it.
    engine::Vec3 lookAt{0.0f};
    /// Width over height the viewpoint was composed for.
    float designAspect = 9.0f / 16.0f;

    /// How far back a viewpoint steps for a screen of this aspect: 1 at or above the design aspect.
    static float distanceScale(float aspect, float designAspect);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void fit();
    engine::Vec3 designOffset_{0.0f};  // from lookAt to the viewpoint, as composed
    float fittedAspect_ = 0.0f;
};

}  // namespace thimble::content
