#pragma once
// What the benchmarks share: the window every window benchmark opens (offscreen unless told
// otherwise, silent, not waiting for the display's refresh, and for per-frame figures waiting for
// each frame's drawing to finish), the smoke run's short counts, and the two ways a benchmark
// stops early: a machine without a window is a skip, anything else missing is a failure.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlRunner.h"

namespace bench {

inline engine::sdl::WindowOptions windowOptions(bool finishEachFrame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::sdl::WindowOptions o;
    o.audio = false;
    o.vsync = false;
    o.finishEachFrame = finishEachFrame;
    return o;
}

/// THIMBLE_BENCH_SMOKE=1 runs every benchmark for a moment only, so that a test can check that
/// each still runs to its end; the figures of such a run mean nothing.
inline bool smokeRun() {
    const char* v = std::getenv("THIMBLE_BENCH_SMOKE");
    return v && *v && std::string(v) != "0";
}

/// A fixed iteration count, or two in a smoke run.
inline benchmark::IterationCount iterations(benchmark::IterationCount n) {
    return smokeRun() ? 2 : n;
}

/// A minimum running time in seconds, or a hundredth of a second in a smoke run.
inline double minTime(double seconds) {
    return smokeRun() ? 0.01 : seconds;
}

/// The prefix of the message that marks a benchmark skipped because the machine cannot open a
/// window or a GL ES 3 context; the smoke run counts it as skipped, not failed.
inline constexpr const char* kNoWindow = "no window: ";

inline void skipNoWindow(benchmark::State& state, const std::string& why) {
    state.SkipWithError((kNoWindow + why).c_str());
}

/// `found`, or null after failing the benchmark with a message naming what was looked for.
template <typename T>
T* require(benchmark::State& state, T* found, const std::string& what) {
    if (!found) state.SkipWithError(("the scene has no " + what).c_str());
    return found;
}

}  // namespace bench
