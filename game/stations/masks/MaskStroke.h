#pragma once
// A tool's mark pressed into its paint mask all along the way it moved, not only where each frame
// found it: at a low frame rate (a slow phone, a busy browser) a quick stroke would otherwise leave
// a row of separate prints with bare cloth between them. Sits on the mark's object; while a stroke
// lasts (from the tool's drag start to its end), every frame that moved the mark further than
// `spacing` has the mask's camera draw it again at even steps between its last place and this one,
// before the frame draws it where it is. A stroke never joins where it ended to where the next one
// starts.

#include "engine/core/core.h"
#include "engine/render/render.h"

namespace thimble {

class MaskStroke : public engine::Component {
public:
    /// The camera that draws the mark into the mask.
    engine::Ref<engine::Camera> camera;
    /// The longest step between two prints of the mark, in world units (about half its size).
    float spacing = 0.3f;
    /// The most extra prints one frame adds, however far the mark jumped.
    int maxPrints = 32;

    void beginStroke();
    void endStroke();
    bool stroking() const { return stroking_; }
    /// Extra prints made so far.
    int prints() const { return prints_; }

protected:
    void onLateUpdate() override;

private:
    bool stroking_ = false;
    bool placed_ = false;  // last_ holds where the last frame drew the mark
    engine::Vec3 last_{0.0f};
    int prints_ = 0;
};

}  // namespace thimble
