#pragma once
// The stain station: a work table whose top lies on the sponge's slope (y rising 1 for every 4 in z
// through y = 18, z = 8), a double of the level's garment lying on it with its stains, the sponge,
// and the projection camera that paints the stain mask looking straight down onto the slope.

#include "content/scenes/StationDescription.h"

namespace thimble::content {

struct StainStation {
    /// StainRemoval, 60 degrees down onto the garment: the view keeps the garment and the sponge at
    /// rest whole, clear of the buttons, and the bowl and the soap, which may stand beside the Done
    /// button. Switched with the phase: the garment, the sponge and the station's manager (the
    /// projection camera is on from the start so that its swap hears the phase begin, and off
    /// after it).
    StationDescription description;
    /// For the ironing station's double, which shows the stains that are left.
    engine::GameObject* garment = nullptr;
    engine::GameObject* projection = nullptr;
};

/// The garment's double shows the seams sewn on the site's garment.
StainStation buildStainStation(const StationSite& site);

}  // namespace thimble::content
