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
    /// The water, tinted "_CurrentColor" (its own colour when there is none) and a little more opaque.
    engine::Ref<engine::MeshRenderer> water;
    engine::Color waterColor;
    /// How much of the painted colour shows over the garment's own.
    float amount = 1.0f;

    engine::RenderTexture* texture() const { return texture_.get(); }

    /// The tank's water while `dye` is painted: the dye's colour a shade deeper (its hue kept), as
    /// see-through as the clear `water` and a little less.
    static engine::Color waterTint(const engine::Color& water, const engine::Color& dye);
    /// How much of the dye's brightness its bath keeps.
    static constexpr float kBathShade = 0.75f;

protected:
    void onCreate() override;
    void onEnable() override;
    void onLateUpdate() override;

private:
    std::unique_ptr<engine::RenderTexture> texture_ = std::make_unique<engine::RenderTexture>(128, 128, 0);
};

}  // namespace thimble
