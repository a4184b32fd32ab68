#pragma once
// One garment, one customer's job: the phases it goes through and the colours and sky it is
// shown with. Loaded from the resource folder "Clothes".

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/math/Color.h"
#include "game/economy/UnlockableElementInfo.h"
#include "game/levelflow/GarmentShape.h"

namespace thimble {

class ClothingArticle : public engine::assets::Asset {
public:
    /// The garment is offered only once this element is unlocked; null offers it always.
    UnlockableElementInfo* unlockInfo = nullptr;
    /// Authored model data, as resource paths; nothing in the level flow reads them.
    std::string mesh;
    std::string fixedMesh;
    bool skinnedRenderer = false;
    std::vector<std::string> materials;
    std::vector<std::string> fixedMaterials;
    /// Names of the phases the garment goes through, in any order; it must name "Intro" and "End".
    std::vector<std::string> possiblePhases;
    /// Published as the global shader colours "_MainColor", "_DustColor", "_StainsColor",
    /// "_WetColor", "_DarkColor" and (for ThreadColor) "_StitchesColor".
    engine::Color MainColor;
    engine::Color DustColor;
    engine::Color StainsColor;
    engine::Color WetColor;
    engine::Color DarkColor;
    engine::Color ThreadColor;
    /// Resource path of the sky material.
    std::string Skybox;
    /// The garment's outline, seams and look textures; null wears the T-shirt's.
    GarmentShape* shape = nullptr;

    /// The shape every station builds the garment from.
    const GarmentShape& shapeOrDefault() const { return shape ? *shape : GarmentShape::tShirt(); }

    void read(engine::assets::Reader& reader) override;

    /// Every garment of "Clothes" that loads, in the folder's order, loaded once per asset
    /// database; a garment file that does not load is left out with an error naming it.
    static std::vector<ClothingArticle*>& clothes();
};

}  // namespace thimble
