/*
 * Steps a Runtime with a fixed frame time and plays a pointer script into its input. The script's
 * idea of "now" follows the runtime's frame count, so new events are placed relative to the next
 * step.
 */
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine::headless {

HeadlessRunner::HeadlessRunner(Runtime& runtime, float dt) : rt_(runtime), dt_(dt) {}

PointerScript& HeadlessRunner::pointer() {
    // Refreshed here too, in case the runtime was stepped without this runner.
    script_.setNow(rt_.time().frameCount);
    return script_;
}

input::Input& HeadlessRunner::input() {
    if (auto* in = rt_.service<input::Input>()) return *in;
    return rt_.addService(std::make_unique<input::Input>());
}

void HeadlessRunner::step() {
    const int64_t frame = rt_.time().frameCount;
    // Fed before the step so that this frame sees the events.
    if (!script_.empty()) script_.feed(frame, input());
    rt_.step(dt_);
    script_.setNow(rt_.time().frameCount);
}

void HeadlessRunner::run(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

bool HeadlessRunner::runUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        step();
    }
    // With maxFrames 0 this is the only check.
    return pred();
}

Vec2 HeadlessRunner::screenPointOf(const Vec3& world) const {
    const Camera* cam = Camera::main();
    if (!cam) {
        rt_.log().error(
            "headless: screenPointOf found no main camera (a camera on an object tagged \"MainCamera\")");
        return {-1.0f, -1.0f};
    }
    return Vec2(cam->worldToScreenPoint(world));
}

}  // namespace engine::headless
