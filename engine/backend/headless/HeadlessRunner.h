#pragma once
// Runs a Runtime without a window: fixed frame time, a scripted pointer, and helpers for tests,
// autoplay and benchmarks.

#include <functional>

#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Runtime.h"
#include "engine/math/Types.h"

namespace engine::input {
class Input;
}

namespace engine::headless {

class HeadlessRunner {
public:
    /// `dt`: seconds each frame lasts.
    explicit HeadlessRunner(Runtime& runtime, float dt = 1.0f / 60.0f);

    Runtime& runtime() { return rt_; }
    float dt() const { return dt_; }
    void setDt(float seconds) { dt_ = seconds; }

    /// One frame: the pointer events scheduled for it go into the input, then the runtime steps.
    void step();
    void run(int frames);
    /// Steps until `pred` holds (checked before each frame and after the last); false when it still
    /// does not after maxFrames frames.
    bool runUntil(const std::function<bool()>& pred, int maxFrames);

    /// The scripted pointer; its frame numbers count from the next step.
    PointerScript& pointer();
    /// The runtime's input service, added if missing.
    input::Input& input();

    /// Where the main camera shows a world point, in screen pixels; (-1, -1) without a main camera.
    Vec2 screenPointOf(const Vec3& world) const;

private:
    Runtime& rt_;
    float dt_;
    PointerScript script_;
};

}  // namespace engine::headless
