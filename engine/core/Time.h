#pragma once
// Game time, stepped by the runner: a fixed step in headless runs, the measured frame in a window.

#include <cstdint>

namespace engine {

struct Time {
    /// Seconds since the previous frame (the fixed step while fixed steps run), scaled.
    float deltaTime = 0.0f;
    /// Seconds since the previous frame, unscaled and never paused.
    float unscaledDeltaTime = 0.0f;
    /// Scaled seconds since the runtime started.
    double time = 0.0;
    /// Seconds between fixed (physics) steps.
    float fixedDeltaTime = 0.02f;
    /// Multiplies every frame's elapsed time; 0 pauses the game.
    float timeScale = 1.0f;
    /// Frames completed since the runtime started; the frame being run has this index.
    int64_t frameCount = 0;
    /// True while the fixed steps of a frame run.
    bool inFixedStep = false;
    /// True while Runtime::step runs; outside it, "the next frame" is frame `frameCount`.
    bool inFrame = false;
};

}  // namespace engine
