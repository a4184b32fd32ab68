#pragma once
// The ironing station, seen from straight in front (the camera looks along +z): an ironing board
// standing in the x-y plane about the world origin with a double of the level's garment pinned on
// it, the iron that the finger moves in the plane z = 0 inside a box about the origin, and the
// projection camera that paints the ironing mask from the same side.

#include <vector>

#include "content/scenes/StationDescription.h"

namespace thimble::content {

/// Ironing, seen from straight in front: the view keeps the garment and the iron at rest whole,
/// and points that let the iron's drag box, a share of the screen, reach every edge of the garment
/// with the iron's sole on every screen shape. Switched with the phase: on at its start (the iron's
/// model, so it wears the skin selected by then), off at its end (all of them, so the iron's buzz
/// stops); the iron and the projection camera are on from the start so that they hear the phase
/// begin. The stain station's garment double and projection camera are given so that the ironing
/// garment shows the stains that are left; it shows the seams sewn on the site's garment too.
StationDescription buildIroningStation(const StationSite& site, engine::GameObject* stainGarment,
                                       engine::GameObject* stainProjection);

/// The iron's sole seen from above, nose up (+y), about 0.9 wide and 1.35 long.
std::vector<engine::Vec2> ironSoleOutline();

}  // namespace thimble::content
