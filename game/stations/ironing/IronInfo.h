#pragma once
// One iron skin: the shop item that stands for it and the material the iron wears with it. All
// skins form the "Irons" catalogue, loaded once from that resource folder in the folder's order.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/Material.h"

namespace thimble {

class ItemInfo;

class IronInfo : public engine::assets::Asset {
public:
    std::string id;
    std::string ironName;
    /// The shop item of the iron-skins tab; its selection says whether this skin is worn.
    ItemInfo* itemInfo = nullptr;
    /// Put in the iron mesh's third material slot (a Materials/ asset).
    std::shared_ptr<engine::Material> material;

    /// The catalogue: every IronInfo of "Irons", read on first use.
    static std::vector<IronInfo*>& irons();
    static void setIrons(std::vector<IronInfo*> value);

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
