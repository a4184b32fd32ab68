#pragma once
// The sewing passes on the garment: for each of the six sewing phases a tear along its own seam
// (shown only when the level's garment lists that pass), the press input that sits on it, the needle
// and the station that closes the tear and lays the stitches in the garment's thread colour.

#include "content/scenes/StationDescription.h"

namespace thimble::content {

/// The template every laid stitch is copied from.
inline constexpr const char* kStitchTemplate = "Prefabs/Stitch";

/// Builds the passes on the site's garment (the counter's, lying flat, its upper face its local
/// -z). Each pass is a phase of its own with its prompt's phase before it: the prompt is seen
/// from over the counter, the pass from above the garment, leaning towards its seam with its
/// needle in view; the needle and the pass's station are switched with the pass.
StationDescription buildSewingStation(const StationSite& site);

}  // namespace thimble::content
