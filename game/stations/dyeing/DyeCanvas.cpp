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
    if (water) water->material().setColor(waterTint(waterColor, g.getColor("_CurrentColor", waterColor)));
}

engine::Color DyeCanvas::waterTint(const engine::Color& water, const engine::Color& dye) {
    // The dye's own colour a shade deeper, as a bath of it looks, and never mixed with the clear
    // water's blue: the wet garment seen through it is the dye darkened, not another colour.
    engine::Color tint = dye * kBathShade;
    tint.a = water.a + 0.15f;
    return tint;
}

}  // namespace thimble
