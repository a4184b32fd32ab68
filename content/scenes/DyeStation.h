#pragma once
// Dyeing in the laundry: while the garment is washed, the colour buttons at the foot of the screen
// choose the dye, the tank's water takes its tint, and wherever the garment goes under the water the
// dye camera, which follows the garment, paints that part of it in the chosen colour. Both garments
// (the one on the hanger and the one on the counter) show the dye from then on.

#include "content/scenes/StationDescription.h"

namespace thimble::content {

struct WashStation;

/// The layer only the dye camera draws: the dye bath. The main camera leaves it out.
inline constexpr int kDyeLayer = 9;

/// Seen from the washing's view. Switched on with the washing: the dye camera, the dye bath and
/// the row of colour buttons on the site's canvas.
StationDescription buildDyeStation(const StationSite& site, const WashStation& wash);

}  // namespace thimble::content
