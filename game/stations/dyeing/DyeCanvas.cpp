#include "game/stations/dyeing/DyeCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace thimble {

void DyeCanvas::onCreate() {
    // The values outlive a scene; a new level starts undyed, showing this level's texture.
    engine::ShaderGlobals& g = engine::shaderGlobals();
    g.setFloat("_DyeAmount", 0.0f);
    g.setTexture("_DyeTex", engine::TextureRef{{}, texture_.get()});
    if (cam) cam->setTargetTexture(texture_.get());
}

void DyeCanvas::onEnable() {
    engine::shaderGlobals().setFloat("_DyeAmount", amount);
}

void DyeCanvas::onLateUpdate() {
    engine::ShaderGlobals& g = engine::shaderGlobals();
    // The camera has followed the garment this frame: the map from the garment to the texture is
    // the same every frame, and stays once the station is off.
    if (cam && cloth)
        g.setMatrix("_DyeMatrix", cam->worldToTextureMatrix() * cloth->transform().localToWorldMatrix());
    if (water) {
        const engine::Color dye = g.getColor("_CurrentColor", waterColor);
        engine::Color tint = waterColor * 0.45f + dye * 0.55f;
        tint.a = waterColor.a + 0.15f;
        water->material().setColor(tint);
    }
}

}  // namespace thimble
