#pragma once
// What the window backend draws: every running graphic of every canvas, bottom first.

#include <vector>

#include "engine/ui/Geometry.h"

namespace engine::ui {

class Canvas;
class Graphic;

struct DrawItem {
    Graphic* graphic = nullptr;
    /// Local rect and its map to screen pixels (rotation and scale included).
    RectFrame frame;
    /// Colour alpha times every canvas group above: the alpha to draw with.
    float alpha = 1.0f;
    /// When set, only the part inside `clip` (screen pixels) is drawn.
    bool clipped = false;
    Rect clip;
};

/// Canvases by sort order (the loaded scene's before the persistent scene's on a tie), then each
/// canvas depth first with later siblings on top. Pointers are valid until the scene changes.
std::vector<DrawItem> collectDrawList();

/// The running root canvases in draw order.
std::vector<Canvas*> canvasesInDrawOrder();

}  // namespace engine::ui
