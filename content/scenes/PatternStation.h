#pragma once
// Printing patterns on the counter: three printable layers over the garment's upper face (the
// shoulders and sleeves, the chest, the hem), a pointer at the layer that waits for its pattern,
// and at the foot of the screen the pattern list, the colour list, the hold-to-apply control with
// its fill bar and its "Perfect!" window, and a skip button.

#include <vector>

#include "engine/core/Scene.h"

namespace thimble::content {

struct PatternStation {
    /// Switched on with the pattern phase: the station and its controls.
    engine::GameObject* controls = nullptr;
    /// The printable layers, top first (they stay on the garment once printed).
    std::vector<engine::GameObject*> layers;
};

/// The layer the printed layers are on: the main camera draws them, projectors do not land on them.
inline constexpr int kPrintLayer = 10;

PatternStation buildPatternStation(engine::Scene& scene, engine::GameObject* garment,
                                   engine::GameObject* canvas);

}  // namespace thimble::content
