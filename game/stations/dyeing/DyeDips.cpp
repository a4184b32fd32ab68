/*
 * Remembers the last paint colour seen while the garment was under the water and gives it to the
 * order when the phase ends. Each late update tests the garment's lowest point against the surface
 * and, while it is below, overwrites the stored colour. A garment not dipped since enabling
 * reports nothing.
 */
#include "game/stations/dyeing/DyeDips.h"

#include <algorithm>
#include <limits>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/OrderManager.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

void DyeDips::onEnable() {
    dipped_ = false;
    gate_.listenToEnds(&DyeDips::OnEndPhaseListener);
}

void DyeDips::onDisable() {
    gate_.stopListening();
}

bool DyeDips::underSurface() const {
    const engine::GameObject* garment = cloth.get();
    const engine::GameObject* water = surface.get();
    if (!garment || !water) return false;
    float lowest = garment->transform().position().y;
    if (const auto* r = garment->getComponent<engine::MeshRenderer>())
        if (const auto& mesh = r->sharedMesh()) {
            const engine::Bounds b = mesh->bounds();
            const engine::Mat4 toWorld = garment->transform().localToWorldMatrix();
            lowest = std::numeric_limits<float>::infinity();
            // Each bit of corner picks min or max on one axis, so 5 (binary 101) is max x, min y,
            // max z. All eight are tried because a turned garment can have any of them lowest.
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vec4 c{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                     corner & 4 ? b.max.z : b.min.z, 1.0f};
                lowest = std::min(lowest, (toWorld * c).y);
            }
        }
    return lowest < water->transform().position().y;
}

void DyeDips::onLateUpdate() {
    // After the frame's moves and colour picks: what the dye camera paints this frame.
    if (!underSurface()) return;
    dipped_ = true;
    // With no "_CurrentColor" set, the fallback keeps the colour of the dip before.
    lastDip_ = engine::shaderGlobals().getColor("_CurrentColor", lastDip_);
}

void DyeDips::OnEndPhaseListener(Phases member) {
    if (!gate_.isMine(member) || !dipped_) return;
    if (PanelsManager* panels = PanelsManager::instance())
        if (OrderManager* order = panels->orderManager.get()) order->ColorApplied(lastDip_);
}

}  // namespace thimble
