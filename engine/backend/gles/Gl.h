#pragma once
// OpenGL ES 3.0 for the drawing and the windowing layers over it; game code never includes it.

#include <GLES3/gl3.h>
#ifdef THIMBLE_LATE_GL
#include "engine/backend/gles/GlLate.h"
#endif

#include <string>

namespace engine::gles {

/// The first GL error since the last call, as text ("" when none); clears the error flags.
std::string glErrorText();

}  // namespace engine::gles
