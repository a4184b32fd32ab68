#pragma once
// One pattern the pattern station can print: the texture printed on a garment layer (its red,
// green and blue weigh a colour trio's three colours, its alpha says where it prints), the picture
// on its button, and the shop item that holds its unlock state. The catalogue is the folder
// "Patterns".

#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace thimble {

class ItemInfo;

class PatternInfo : public engine::assets::Asset {
public:
    /// Set in content; no code reads it.
    std::string id;
    /// Display name ("Dots"); no code reads it.
    std::string patternName;
    ItemInfo* itemInfo = nullptr;
    /// Texture resource path of the printed pattern.
    std::string image;
    /// Sprite resource path of the button's picture.
    std::string icon;

    /// Every pattern of "Patterns", in the folder's order, loaded on first read.
    static std::vector<PatternInfo*>& patterns();
    static void setPatterns(std::vector<PatternInfo*> value);

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
