/*
 * Reads one iron skin from its asset and holds the catalogue of skins in a single shared cache,
 * which setIrons can replace.
 */
#include "game/stations/ironing/IronInfo.h"

#include "engine/render/MaterialAsset.h"
#include "game/economy/CatalogueCache.h"
#include "game/economy/ItemInfo.h"

namespace thimble {

namespace {

detail::CatalogueCache<std::vector<IronInfo*>> ironsR;

}  // namespace

std::vector<IronInfo*>& IronInfo::irons() {
    return ironsR.get([] { return detail::loadFolder<IronInfo>("Irons"); });
}

void IronInfo::setIrons(std::vector<IronInfo*> value) {
    ironsR.set(std::move(value));
}

void IronInfo::read(engine::assets::Reader& reader) {
    reader.required("id", id);
    reader.optional("ironName", ironName);
    reader.ref("itemInfo", itemInfo);
    engine::MaterialAsset* asset = nullptr;
    reader.ref("material", asset);
    // The skin keeps the material inside the asset, or null when the reference gave no asset.
    material = asset ? asset->material() : nullptr;
}

}  // namespace thimble
