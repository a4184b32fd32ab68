/*
 * Flattens the canvas walk into draw items, keeping its order and leaving out the raycast filter,
 * since graphics that ignore the pointer are still drawn.
 */
#include "engine/ui/DrawList.h"

#include "engine/ui/CanvasWalk.h"

namespace engine::ui {

std::vector<DrawItem> collectDrawList() {
    std::vector<DrawItem> out;
    auto visit = [&](const detail::WalkItem& it) {
        out.push_back({it.graphic, it.frame, it.graphic->color.a * it.groupAlpha, it.clipped, it.clip});
    };
    detail::ComponentKinds kinds;
    detail::walkCanvases<false>(kinds, visit);
    return out;
}

std::vector<Canvas*> canvasesInDrawOrder() {
    return detail::runningCanvases();
}

}  // namespace engine::ui
