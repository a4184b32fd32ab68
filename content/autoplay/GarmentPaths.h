#pragma once
// The autoplay's gestures that follow the garment's own shape, so that a new garment plays without
// a hand-written path: strokes that sweep a tool over all of the outline, row after row, and spots
// well inside the outline to put stickers on.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Types.h"

namespace thimble {

class GarmentShape;

/// One stroke of a tool over `garment` (a double of the garment in `shape`, its outline in its own
/// x-y plane): the finger goes from the tool to the first row's end, along each row across the
/// outline and back to where it began. The rows lie `rowSpacing` apart in the world, in the plane
/// through `tool` parallel to the garment's face; the strokes after the first shift them a quarter
/// row up, then down, so that what one stroke left between its rows the next ones take. Offsets from `from`,
/// as a playbook's path.
std::vector<engine::Vec3> sweepStroke(const engine::GameObject& garment, const GarmentShape& shape,
                                      const engine::Vec3& tool, const engine::Vec3& from, float rowSpacing,
                                      int stroke);

/// The `index`-th of the outline's roomiest spots (in its own units): the first as far from its edge
/// as any, each later one as far from the edge and from the ones before as the outline allows.
engine::Vec2 stickerSpot(const GarmentShape& shape, int index);

}  // namespace thimble
