#pragma once
// The sewing passes on the garment: for each of the six sewing phases a tear along its own seam
// (shown only when the level's garment lists that pass), the press input that sits on it, the needle
// and the station that closes the tear and lays the stitches in the garment's thread colour.

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace thimble::content {

struct SewingPass {
    std::string phase;
    /// The middle of its seam, in the world: the camera looks there during the pass.
    engine::Vec3 seamCentre{0.0f};
    /// Switched on with the pass's phase and off after it: the needle and the station.
    std::vector<engine::GameObject*> phaseObjects;
};

/// The template every laid stitch is copied from.
inline constexpr const char* kStitchTemplate = "Prefabs/Stitch";

/// Builds the passes on `garment` (the counter's garment, lying flat, its upper face its local -z).
std::vector<SewingPass> buildSewingStation(engine::Scene& scene, engine::GameObject* garment);

}  // namespace thimble::content
