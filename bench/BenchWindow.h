#pragma once
// The window every window benchmark opens: offscreen unless told otherwise, silent, not waiting for
// the display's refresh, and (for per-frame figures) waiting for each frame's drawing to finish.

#include <cstdlib>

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

}  // namespace bench
