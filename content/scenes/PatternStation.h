#pragma once
// Printing patterns on the counter: three printable layers over the garment's upper face (the
// shoulders and sleeves, the chest, the hem), a pointer at the layer that waits for its pattern,
// and at the foot of the screen the pattern list, the colour list, the hold-to-apply control with
// its fill bar and its "Perfect!" window, and a skip button.

#include "content/scenes/StationDescription.h"

namespace thimble::content {

/// The layer the printed layers are on: the main camera draws them, projectors do not land on them.
inline constexpr int kPrintLayer = 10;

/// The layers lie on the site's garment and the controls on its canvas. Patterns is seen from
/// above the counter, the garment clear of the timing bar; the station and its controls are
/// switched on with the phase (the printed layers stay on the garment).
StationDescription buildPatternStation(const StationSite& site);

}  // namespace thimble::content
