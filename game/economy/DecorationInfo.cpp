/*
 * Reads decorations from their assets, keeps the list of them per asset database, and looks up the
 * texture of a decoration's icon on each call instead of holding on to it.
 */
#include "game/economy/DecorationInfo.h"

#include "engine/render/TextureLibrary.h"
#include "game/economy/CatalogueCache.h"
#include "game/economy/ItemInfo.h"

namespace thimble {

namespace {
detail::CatalogueCache<std::vector<DecorationInfo*>> decorationsR;
}  // namespace

std::vector<DecorationInfo*>& DecorationInfo::decorations() {
    return decorationsR.get([] { return detail::loadFolder<DecorationInfo>("Decorations"); });
}

void DecorationInfo::setDecorations(std::vector<DecorationInfo*> value) {
    decorationsR.set(std::move(value));
}

const engine::Texture* DecorationInfo::iconTexture() const {
    return icon.empty() ? nullptr : engine::textureLibrary().find(icon);
}

void DecorationInfo::read(engine::assets::Reader& reader) {
    reader.optional("id", id);
    reader.optional("decoName", decoName);
    reader.required("icon", icon);
    reader.picture("icon", icon);
    // Only the prefab's name is filled in here; nothing is spawned while the asset is read.
    reader.optional("template", template_.name);
    reader.ref("itemInfo", itemInfo);
}

}  // namespace thimble
