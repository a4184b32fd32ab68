#pragma once
// The shader swap on a station's projection camera: when its phase begins, the garment (and at the
// stain station its stains) is drawn into the paint mask once over white, the checker takes its
// baseline from that, and from then on the camera draws only the tool's layers each frame without
// clearing, so the tool's marks add up in the mask.

#include <cstdint>
#include <string>

#include "engine/core/core.h"
#include "engine/render/Camera.h"
#include "game/levelflow/PhaseGate.h"
#include "game/stations/stains/StainManager.h"

namespace thimble {

class ReplaceShader : public engine::Component {
public:
    /// Shader every object is drawn with into the mask; empty: their own shaders (authored).
    std::string replacementShader;
    /// The camera on this object, fetched before the first frame.
    engine::Ref<engine::Camera> cam;
    /// Layers drawn into the mask once: the garment and its stains (authored).
    int32_t jacketMask = 0;
    /// Layers drawn every frame afterwards: the tool (authored).
    int32_t ironMask = 0;
    /// Name of the member of Phases of its station (authored).
    PhaseField phase{*this, "ReplaceShader.phase"};
    /// The stain station's manager; empty at the ironing station (authored).
    engine::Ref<StainManager> stainManager;
    /// True at the stain station: the stains take the mask material, the stain checker gets the
    /// baseline; false at the ironing station: the iron checker does (authored).
    bool isStains = false;

    void OnInitPhaseListener(Phases member);
    void OnEndPhaseListener(Phases member);
    /// Clears this frame, and at its end draws the garment into the mask and goes back to the tool.
    engine::Task ReplaceAndBackToNormal();
    void ReplaceShaders();
    void BackToNormal();

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    engine::Camera* camera();

    PhaseGate gate_{*this, phase};
};

}  // namespace thimble
