#pragma once
// One decoration the player can stick on a garment: its button's icon (whose texture also tells
// the order which decoration it is), the template spawned on the garment, and the shop item that
// holds its unlock state. The catalogue is the folder "Decorations".

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/PrefabRef.h"

namespace engine {
class Texture;
}

namespace thimble {

class ItemInfo;

class DecorationInfo : public engine::assets::Asset {
public:
    /// Set in content; no code reads it.
    std::string id;
    /// Display name ("Flower").
    std::string decoName;
    /// Sprite resource path of the button's picture.
    std::string icon;
    /// The decoration placed on the garment. The field is named "template" in content.
    engine::PrefabRef template_;
    ItemInfo* itemInfo = nullptr;

    /// Every decoration of "Decorations", in the folder's order, loaded on first read.
    static std::vector<DecorationInfo*>& decorations();
    static void setDecorations(std::vector<DecorationInfo*> value);

    /// The icon's texture, the same object for every asset that shows this picture file; nullptr
    /// when the file is missing or does not decode (said once in the log).
    const engine::Texture* iconTexture() const;

    /// An editor-time tool that copies the icon to the item; nothing to do in the game.
    void SaveIconToItemInfo() {}

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
