#pragma once
// Decorating on the counter: a row of decoration buttons at the foot of the screen, a size slider
// up the right edge and the trash on the left; the garment's surface, which the decorations slide
// along, takes the pointer only in this phase. The decorations themselves are templates (see
// DecorationTemplates).

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace thimble::content {

struct DecorationStation {
    /// Switched on with the decorating phase: the controls, and the garment's surface.
    engine::GameObject* controls = nullptr;
    engine::GameObject* surface = nullptr;
};

/// The garment's own layer: the decorations' projectors land on it and on nothing else.
inline constexpr int kGarmentLayer = 8;
/// The layer of the garment's surface that a dragged decoration's ray looks for.
inline constexpr int kSurfaceLayer = 11;

/// `eye`: where the camera stands in the phase; new decorations appear between it and the garment,
/// facing it.
DecorationStation buildDecorationStation(engine::Scene& scene, engine::GameObject* garment,
                                         engine::GameObject* canvas, const engine::Vec3& eye);

}  // namespace thimble::content
