#pragma once
// The laundry corner beside the shop: a tall tank of water whose surface is the world's y = 0, and
// the garment on a hanger above it that the finger pushes down into the water and lets go.

#include "content/scenes/StationDescription.h"

namespace thimble::content {

struct WashStation {
    engine::GameObject* hanger = nullptr;  // what the finger moves; the garment hangs below it
    /// Cleaning, seen from in front of the tank: the view keeps the garment on its hanger at rest
    /// and the tank whole. The washing's objects are on from the start (the dyeing's are switched).
    StationDescription description;
};

/// The garment on the hanger shows the seams sewn on the site's garment.
WashStation buildWashStation(const StationSite& site);

}  // namespace thimble::content
