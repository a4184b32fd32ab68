/*
 * Copies the layer's current values to its renderer each frame, so other code only has to change
 * the fields.
 */
#include "game/stations/patterns/PatternSprite.h"

#include "game/economy/ColorTrio.h"

namespace thimble {

void PatternSprite::onEnable() {
    mpBlock = engine::MaterialPropertyBlock();
    if (!mr) mr = getComponent<engine::MeshRenderer>();
}

void PatternSprite::onUpdate() {
    engine::MeshRenderer* renderer = mr.get();
    if (!renderer) return;
    // Fetched first, so that without a trio the colours already in the block stay.
    renderer->getPropertyBlock(mpBlock);
    if (color) {
        mpBlock.setColor("_ColorX", color->colorPrincipal);
        mpBlock.setColor("_ColorY", color->colorSecondary);
        mpBlock.setColor("_ColorZ", color->colorTertiary);
    }
    mpBlock.setTexture("_MainTex", texture);
    // During a fill this is 1.2 times the fill amount: half full gives 0.6.
    mpBlock.setFloat("_Clip", clip);
    mpBlock.setFloat("_Invert", invert);
    renderer->setPropertyBlock(mpBlock);
}

}  // namespace thimble
