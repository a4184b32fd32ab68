#include "game/ui/WorldAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace thimble {

void WorldAnchor::onLateUpdate() {
    auto* rect = getComponent<engine::ui::RectTransform>();
    const engine::ui::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    const engine::Camera* cam = engine::Camera::main();
    if (!rect || !parent || !cam || !target) return;
    const engine::Vec3 s = cam->worldToScreenPoint(target->transform().position() + offset);
    const std::optional<engine::Vec2> local =
        s.z > 0.0f ? parent->screenPointToLocal({s.x, s.y}) : std::nullopt;
    // Behind the camera there is no place for it on the screen: far away is out of sight.
    rect->anchoredPosition = local ? *local : engine::Vec2(0.0f, 1.0e5f);
}

}  // namespace thimble
