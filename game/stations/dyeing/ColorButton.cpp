#include "game/stations/dyeing/ColorButton.h"

#include "engine/render/Material.h"
#include "game/economy/ColorTrio.h"

namespace thimble {

void ColorButton::onEnable() {
    if (!colorTrio) return;
    color = colorTrio->colorPrincipal;
    if (image) image->color = color;
}

void ColorButton::OnPress() {
    // Only the colour painted: the order hears of the colour the garment is dipped in (DyeDips).
    engine::shaderGlobals().setColor("_CurrentColor", color);
}

}  // namespace thimble
