#pragma once
// The stains laid on the stain station's garment: shown when the manager is enabled, given the
// paint-mask material just before the garment is drawn into the mask, hidden the frame after, and
// washed out of the mask (whitened) when the phase ends with more than 0.9 done.

#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class StainManager : public engine::Component {
public:
    /// Whose direct children are the stains, each with a sprite renderer (authored).
    engine::Ref<engine::GameObject> stainsParent;
    /// The stains, collected from stainsParent when enabled, in child order.
    std::vector<engine::Ref<engine::GameObject>> stains;
    /// The projection camera (authored).
    engine::Ref<engine::Camera> projCam;
    /// What the stain sprites are drawn into the paint mask with (authored).
    std::shared_ptr<engine::Material> mat;

    /// Progress above which the end of the phase whitens the mask.
    static constexpr float kWhitenAbove = 0.9f;

    /// Shows the stains and renders the projection camera once over white.
    void SetUp();
    /// Gives every stain's sprite renderer `mat`.
    void SwapStainsMaterial();
    /// Starts WaitToHide.
    void HideStains();
    /// At the end of the frame: hides the stain sprites and stops the camera clearing.
    engine::Task WaitToHide();
    /// On the end of a phase: whitens the mask after a stain phase done beyond 0.9.
    void ClearTexture(Phases phase);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void renderOverWhite();
};

}  // namespace thimble
