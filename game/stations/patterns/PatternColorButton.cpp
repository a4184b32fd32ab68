/*
 * Tints the button's picture with its trio when shown and passes that trio to the pattern station
 * when tapped.
 */
#include "game/stations/patterns/PatternColorButton.h"

#include "engine/render/Material.h"
#include "game/economy/ColorTrio.h"
#include "game/stations/patterns/PatternsManager.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

void PatternColorButton::onEnable() {
    engine::ui::RawImage* raw = image.get();
    // The trio must be set before the button is activated, or the picture keeps its old material.
    if (!raw || !color) return;
    // Copied so that the tint does not reach other images sharing the material.
    auto tinted = raw->sharedMaterial() ? std::make_shared<engine::Material>(*raw->sharedMaterial())
                                        : std::make_shared<engine::Material>("UI/Trio");
    tinted->setColor("_ColorX", color->colorPrincipal);
    tinted->setColor("_ColorY", color->colorSecondary);
    tinted->setColor("_ColorZ", color->colorTertiary);
    raw->setSharedMaterial(std::move(tinted));
}

void PatternColorButton::OnClick() {
    PanelsManager* panels = PanelsManager::instance();
    PatternsManager* station = panels ? panels->patternsPanel.get() : nullptr;
    if (!station) return;
    // Comes first, since the click handler copies this trio onto the remaining layers.
    station->currentColorTrio = color;
    station->OnClick(this);
}

}  // namespace thimble
