#pragma once
// Owns the texture the dye camera paints into and tells the garments' shaders where it lies on them:
// "_DyeTex", "_DyeMatrix" (the garment's own coordinates to the texture's) and "_DyeAmount" (0 until
// the dye station has started, so a level that never dyes shows no dye). The tank's water takes the
// colour being painted.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace thimble {

class DyeCanvas : public engine::Component {
public:
    /// The garment the camera paints (its mesh's coordinates are the map's).
    engine::Ref<engine::GameObject> cloth;
    engine::Ref<engine::Camera> cam;
    /// The water, tinted with "_CurrentColor" over its own colour.
    engine::Ref<engine::MeshRenderer> water;
    engine::Color waterColor;
    /// How much of the painted colour shows over the garment's own.
    float amount = 1.0f;

    engine::RenderTexture* texture() const { return texture_.get(); }

protected:
    void onCreate() override;
    void onEnable() override;
    void onLateUpdate() override;

private:
    std::unique_ptr<engine::RenderTexture> texture_ = std::make_unique<engine::RenderTexture>(128, 128, 0);
};

}  // namespace thimble
