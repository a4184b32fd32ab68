#pragma once
// A garment's shape, as every station builds it: its outline seen from the front, where each
// sewing pass's tear runs, the pictures of its seams, hems and creases (tools/make_textures.py
// draws them for the outline), and how the printing splits it into layers. Loaded from the
// resource folder "Shapes"; a garment names its shape (no name: the T-shirt).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/math/Types.h"
#include "game/levelflow/Phases.h"

namespace thimble {

struct GarmentSeam {
    /// The sewing pass that mends it (Sewing_1 .. Sewing_6).
    Phases pass = Phases::Sewing_1;
    /// Where the tear runs, in the outline's units.
    engine::Vec2 from{0.0f};
    engine::Vec2 to{0.0f};
};

class GarmentShape : public engine::assets::Asset {
public:
    /// A simple polygon in the garment's own x-y plane, x right and y up (its top is the collar
    /// or the waist), about 1.7 units tall.
    std::vector<engine::Vec2> outline;
    /// At most one seam for each sewing pass, each lying inside the outline.
    std::vector<GarmentSeam> seams;
    /// Seams, hems and shading, and creases, mapped over the outline's bounds.
    std::string detailTexture;
    std::string creaseTexture;
    /// The heights where the printing's Top, Middle and Bottom layers meet, top one first.
    float printTop = 0.0f;
    float printBottom = 0.0f;
    /// Where a stain's middle may be tried: left, bottom, right, top (inside the outline's bounds).
    engine::Vec4 stainArea{0.0f};
    /// How far in from the outline's edge a stain stays (besides a third of its own size): less
    /// on a garment of narrow parts, such as trouser legs, so that stains land on them too.
    float stainMargin = 0.16f;

    /// Left, bottom, right and top of the outline.
    engine::Vec4 bounds() const;
    /// The seam mended in `pass`, or nullptr when the shape has none there.
    const GarmentSeam* seam(Phases pass) const;
    /// Whether the point lies inside the outline.
    bool contains(engine::Vec2 p) const;
    /// The area inside the outline.
    float area() const;
    /// How far the point lies from the outline's nearest side: positive inside, negative outside.
    float edgeDistance(engine::Vec2 p) const;
    /// Whether a disc of radius r about c lies wholly inside the outline (off every notch in it,
    /// such as a V-neck, too).
    bool holdsDisc(engine::Vec2 c, float r) const;
    /// The point nearest p where a disc of radius r lies wholly inside; none when it fits nowhere.
    std::optional<engine::Vec2> nearestPlaceFor(engine::Vec2 p, float r) const;
    /// The outline with every side moved in by d (its corners mitred), for what must keep off the
    /// rounded edge of the garment built from it.
    std::vector<engine::Vec2> insetOutline(float d) const;

    /// The shape of a garment that names none: the T-shirt the game began with.
    static const GarmentShape& tShirt();

    void read(engine::assets::Reader& reader) override;

private:
    /// The grid nearestPlaceFor searches, with which of its points hold a disc of radius r, for the
    /// outline it was made from.
    struct GridCache {
        static constexpr int kSteps = 64;
        std::vector<engine::Vec2> outline;
        float r = 0.0f;
        std::vector<uint8_t> holds;
    };
    mutable GridCache grid_;

    /// Fills what the file may leave out from the outline (print heights, stain area).
    void fillDefaults(bool printGiven, bool stainAreaGiven);
};

/// The sewing passes in order, each with the prompt phase before it.
inline constexpr Phases kSewingPasses[] = {Phases::Sewing_1, Phases::Sewing_2, Phases::Sewing_3,
                                           Phases::Sewing_4, Phases::Sewing_5, Phases::Sewing_6};

}  // namespace thimble
