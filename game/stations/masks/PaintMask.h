#pragma once
// Owns a station's paint mask, the render texture its projection camera draws into and the garment
// shows: 512 × 512, no depth buffer (the garment is drawn before its stains and the tool's marks go
// over everything), white (nothing to do) until the station first draws the garment into it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace thimble {

class PaintMask : public engine::Component {
public:
    static constexpr int kSize = 512;

    PaintMask() { texture_->fill(engine::Color::white()); }

    engine::RenderTexture* texture() const { return texture_.get(); }

private:
    std::unique_ptr<engine::RenderTexture> texture_ =
        std::make_unique<engine::RenderTexture>(kSize, kSize, 0);
};

}  // namespace thimble
