/*
 * Puts the frame services into a Runtime in one fixed sequence, keeping an input service that is
 * already there.
 */
#include "engine/backend/headless/EngineServices.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace engine {

void installFrameServices(Runtime& rt) {
    // HeadlessRunner::input() may have added one earlier.
    if (!rt.service<input::Input>()) rt.addService(std::make_unique<input::Input>());
    ui::eventSystem();
    physics();
    tween::tweens();
    renderWorld();
}

}  // namespace engine
