/*
 * Once, at start, mixes two colours of the skybox material into one flat colour for the mesh
 * renderer on its own object; without a skybox or renderer nothing changes.
 */
#include "game/levelflow/SkyView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace thimble {

void SkyView::onStart() {
    const std::shared_ptr<engine::Material>& sky = engine::shaderGlobals().skybox();
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!sky || !renderer) return;
    const engine::Color top = sky->getColor("_TopColor", engine::Color::white());
    const engine::Color horizon = sky->getColor("_HorizonColor", engine::Color::white());
    engine::Material& m = renderer->material();
    m.setShader("unlit");  // daylight, not lit by the shop's lamps
    // Per channel, top 0.5 and horizon 1.0 give 0.3 + 0.4 = 0.7.
    m.setColor(top * 0.6f + horizon * 0.4f);
}

}  // namespace thimble
