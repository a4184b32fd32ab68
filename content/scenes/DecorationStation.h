#pragma once
// Decorating on the counter: a row of decoration buttons at the foot of the screen, a size slider
// up the right edge and the trash on the left; the garment's surface, which the decorations slide
// along, takes the pointer only in this phase. The decorations themselves are templates (see
// DecorationTemplates).

#include "content/scenes/StationDescription.h"

namespace thimble::content {

/// The garment's own layer: the decorations' projectors land on it and on nothing else.
inline constexpr int kGarmentLayer = 8;
/// The layer of the garment's surface that a dragged decoration's ray looks for.
inline constexpr int kSurfaceLayer = 11;

/// Decorate is seen from above the counter; new decorations appear between that viewpoint and the
/// site's garment, facing it. Switched on with the phase: the controls (on the site's canvas) and
/// the garment's surface.
StationDescription buildDecorationStation(const StationSite& site);

}  // namespace thimble::content
