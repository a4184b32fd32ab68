#include "content/scenes/GarmentLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"

namespace thimble::content {

void GarmentLook::onStart() {
    GameManager* gm = GameManager::instance();
    const ClothingArticle* garment = gm ? gm->currentClothingArticle : nullptr;
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (garment && renderer) renderer->material().setColor(garment->MainColor);
}

}  // namespace thimble::content
