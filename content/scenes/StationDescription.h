#pragma once
// What a station's builder hands the level scene: the phases it works in, where the camera stands
// for each and what that view keeps whole on every screen shape, and the objects switched with
// each phase. The level scene makes the camera's points, their framings and the phase groups from
// these alone, so a new station needs no code there beyond its row in the table of stations.

#include <optional>
#include <vector>

#include "content/scenes/StationFraming.h"
#include "engine/core/Scene.h"
#include "engine/math/Types.h"
#include "game/levelflow/GarmentShape.h"
#include "game/levelflow/Phases.h"

namespace thimble::content {

/// What every station's builder is given: the scene, the counter's garment (lying flat, its
/// upper face its local -z), the interface's canvas and the shape of the level's garment, which
/// each station makes its own double of the garment in.
struct StationSite {
    engine::Scene& scene;
    engine::GameObject* garment = nullptr;
    engine::GameObject* canvas = nullptr;
    const GarmentShape* shape = &GarmentShape::tShirt();
};

/// Where the camera stands for one phase, in the world, and what it keeps whole.
struct StationView {
    Phases phase = Phases::Intro;
    engine::Vec3 position{0.0f};
    engine::Vec3 lookAt{0.0f, 0.0f, 1.0f};
    /// Kept whole: the boxes of these objects' own meshes (not their children's), of these
    /// objects' meshes with their children's, and these points.
    std::vector<engine::GameObject*> framedAlone;
    std::vector<engine::GameObject*> framed;
    std::vector<engine::Vec3> framedPoints;
    /// Kept whole too, but they may stand beside the buttons of the bottom row.
    std::vector<engine::GameObject*> besideButtons;
    std::vector<engine::Vec3> besidePoints;
    /// The interface's rows the view keeps clear (see StationFraming.h). A station's prompt
    /// mostly stays up until the player starts work, so the top band is then kPromptRow.
    float topBand = kTopRow;
    float bottomBand = kDoneRow;
    /// The view's middle between the bands; off where a screen laid out around it stands over it.
    bool centreBetweenBands = true;
    /// When set, the view is not fixed: it looks at `lookAt` from along this direction, as near as
    /// it can stand while its framing still fits the composed lens (`position` is then ignored).
    std::optional<engine::Vec3> approach;
};

/// Objects the ActiveManager switches on when `phase` begins and off when it ends.
struct PhaseGroup {
    Phases phase = Phases::Intro;
    std::vector<engine::GameObject*> objects;
};

struct StationDescription {
    /// One for each phase the station works in (the sewing has several); none when the station
    /// shares another's view (the dyeing is seen from the washing's).
    std::vector<StationView> views;
    std::vector<PhaseGroup> groups;
    /// The layers (as bits) only the station's own cameras draw, which the main camera leaves out.
    int hiddenLayers = 0;
};

}  // namespace thimble::content
