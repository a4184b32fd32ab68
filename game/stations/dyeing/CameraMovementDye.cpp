#include "game/stations/dyeing/CameraMovementDye.h"

#include "engine/render/Material.h"
#include "game/economy/ColorTrio.h"

namespace thimble {

void CameraMovementDye::onEnable() {
    startTask(ClearTexture());
    origPos = transform().position();
    if (clothTransform) offsetPos = origPos - clothTransform->transform().position();
    const std::vector<ColorTrio*>& trios = ColorTrio::colorTrios();
    if (trios.empty()) return;  // "_CurrentColor" keeps what it had
    const ColorTrio* start =
        trios[static_cast<size_t>(engine::random().range(0, static_cast<int>(trios.size())))];
    if (start) engine::shaderGlobals().setColor("_CurrentColor", start->colorPrincipal);
}

void CameraMovementDye::onUpdate() {
    if (clothTransform) transform().setPosition(clothTransform->transform().position() + offsetPos);
}

engine::Task CameraMovementDye::ClearTexture() {
    co_await engine::endOfFrame();
    engine::Camera* camera = cam.get();
    if (!camera) co_return;
    cameraCulling = camera->cullingMask();
    camera->setCullingMask(0);
    camera->setBackgroundColor(startColors.evaluate(engine::random().range(0.0f, 1.0f)));
    // A camera primed before clears only depth by now: clear to the colour once more, so a second
    // enable starts from a fresh colour rather than over the old paint.
    camera->setClearFlags(engine::ClearFlags::SolidColor);
    camera->Render();
    camera->setClearFlags(engine::ClearFlags::Depth);
    camera->setCullingMask(cameraCulling);
}

}  // namespace thimble
