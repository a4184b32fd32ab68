#include "game/stations/decorating/DecorationManager.h"

#include "engine/render/TextureLibrary.h"
#include "game/economy/DecorationInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/stations/decorating/InstantiateDecoration.h"
#include "game/stations/patterns/ProjectOnMesh.h"

namespace thimble {

void DecorationManager::onEnable() {
    instanceR.claim(*this);
    Setup();
}

void DecorationManager::Setup() {
    const std::vector<DecorationInfo*>& decorations = DecorationInfo::decorations();
    for (size_t k = 0; k < decorationButtons.size(); ++k) {
        InstantiateDecoration* button = decorationButtons[k].get();
        if (!button) continue;
        const DecorationInfo* d = k < decorations.size() ? decorations[k] : nullptr;
        button->gameObject().setActive(d && d->itemInfo && d->itemInfo->unlocked());
        if (!d) continue;
        button->decoration = d->template_;
        if (button->icon) button->icon->sprite = d->icon;
    }
}

void DecorationManager::SetNewDeco(engine::GameObject* newDeco) {
    lastDecoration = newDeco;
    if (newDeco && sizeSlider) sizeSlider->setValue(newDeco->transform().localScale().x);
}

void DecorationManager::ChangeDecoSize() {
    engine::GameObject* deco = lastDecoration.get();
    if (!deco || !sizeSlider) return;
    const engine::Vec3 before = deco->transform().localScale();
    deco->transform().setLocalScale(engine::Vec3(sizeSlider->value()));
    // Grown near the edge it moves in to stay whole on the garment; a size that fits nowhere on it
    // is not taken, and the slider goes back to the size it keeps.
    auto* placed = deco->getComponent<ProjectOnMesh>();
    if (placed && !placed->Refit()) {
        deco->transform().setLocalScale(before);
        sizeSlider->setValueWithoutNotify(before.x);
    }
}

}  // namespace thimble
