#pragma once
// Three colours that go together: the principal one is what an order asks for and what the dye
// station paints with; the pattern station uses all three. The catalogue is the folder "ColorTrios".

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/math/Color.h"

namespace thimble {

class ColorTrio : public engine::assets::Asset {
public:
    engine::Color colorPrincipal;
    /// The other two; the files keep their first names for them, "colorSecundario" and
    /// "colorTerciario".
    engine::Color colorSecondary;
    engine::Color colorTertiary;
    /// The principal colour in words ("Sunflower"), shown beside its swatch so that a player who
    /// cannot tell the swatches apart can read which one is meant; the asset's name when not given.
    std::string colorName;

    /// Every trio of "ColorTrios", in the folder's order, loaded on first read.
    static std::vector<ColorTrio*>& colorTrios();
    static void setColorTrios(std::vector<ColorTrio*> value);

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
