/*
 * Shows the trio's principal colour on the button when enabled; a press reports the trio to the
 * order and makes that colour the current paint.
 */
#include "game/stations/repair/ColorButton.h"

#include "engine/render/Material.h"
#include "game/economy/ColorTrio.h"
#include "game/levelflow/OrderManager.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

void ColorButton::onEnable() {
    if (!colorTrio) return;
    color = colorTrio->colorPrincipal;
    if (image) image->color = color;
}

void ColorButton::OnPress() {
    if (PanelsManager* panels = PanelsManager::instance())
        if (OrderManager* order = panels->orderManager.get()) order->ColorSelected(colorTrio);
    engine::shaderGlobals().setColor("_CurrentColor", color);
}

}  // namespace thimble
