#pragma once
// Lays the stains of the stain station on the garment the first time they are switched on: each
// child a stain sprite in the garment's stain colour, placed on the garment's front at random (the
// level's seed), apart from one another and clear of its edges.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace thimble::content {

class StainSpots : public engine::Component {
public:
    /// Where a stain's middle may go: inside this outline (the garment's), this far from its edge.
    std::vector<engine::Vec2> outline;
    float margin = 0.16f;
    /// Where a stain's middle is tried: left, bottom, right, top (the garment's own units).
    engine::Vec4 area{-0.7f, -0.75f, 0.7f, 0.8f};
    /// The sizes a stain may take, in the garment's own units.
    engine::Vec2 sizeRange{0.22f, 0.34f};
    /// The stains' pictures, one chosen for each.
    std::vector<std::string> sprites;
    /// Height of the stains above the garment's front (its own units, along -z).
    float z = -0.02f;

    /// Places the children now.
    void Lay();

protected:
    void onEnable() override;

private:
    bool laid_ = false;
};

}  // namespace thimble::content
