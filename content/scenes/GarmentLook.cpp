/*
 * Sets up the piece's material once, at start, from the game manager's current garment. That
 * garment must be chosen by then: without it, or without a mesh renderer, the piece keeps its
 * material unchanged and nothing here tries again.
 */
#include "content/scenes/GarmentLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"

namespace thimble::content {

void GarmentLook::onStart() {
    GameManager* gm = GameManager::instance();
    const ClothingArticle* garment = gm ? gm->currentClothingArticle : nullptr;
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!garment || !renderer) return;
    engine::Material& m = renderer->material();
    m.setShader("garment");
    m.setColor(engine::Color::white());  // its colours are the clothes display's, "_MainColor" and the rest
    m.setFloat("_Bottom", heightRange.x);
    m.setFloat("_Top", heightRange.y);
    const auto& phases = garment->possiblePhases;
    // Matches the phase name exactly; a garment without it starts at 0.
    m.setFloat("_Dusty", std::find(phases.begin(), phases.end(), "Cleaning") != phases.end() ? 1.0f : 0.0f);
}

}  // namespace thimble::content
