/*
 * Finds the selected iron skin in the catalogue and puts its material on this object's mesh. The
 * renderer has to be fetched at creation, before enabling applies the skin; without one, or with
 * no skin selected, nothing changes.
 */
#include "game/stations/ironing/IronSkinSetter.h"

#include "game/economy/ItemInfo.h"

namespace thimble {

void IronSkinSetter::onCreate() {
    renderer = getComponent<engine::MeshRenderer>();
    if (!renderer)
        engine::log().error("stations: IronSkinSetter on \"" + gameObject().name +
                            "\" has no MeshRenderer on its object; the iron wears no skin");
}

void IronSkinSetter::onEnable() {
    SetSkin();
}

IronInfo* IronSkinSetter::GetSelectedIron() {
    for (IronInfo* iron : IronInfo::irons())
        if (iron && iron->itemInfo && iron->itemInfo->selected()) return iron;
    return nullptr;
}

void IronSkinSetter::SetSkin() {
    IronInfo* skin = GetSelectedIron();
    if (!skin || !renderer) return;
    // Works on a copy of the list, so the other slots go back with the materials they had.
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    // Slot index 2 needs at least three slots: with two, 2 <= 2 stops here before the write runs
    // past the end.
    if (materials.size() <= kSkinSlot) {
        engine::log().error("stations: the iron \"" + gameObject().name + "\" has " +
                            std::to_string(materials.size()) + " material slots; the skin \"" + skin->id +
                            "\" needs a third");
        return;
    }
    materials[kSkinSlot] = skin->material;
    renderer->setSharedMaterials(std::move(materials));
}

}  // namespace thimble
