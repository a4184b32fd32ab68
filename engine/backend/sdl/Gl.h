#pragma once
// OpenGL ES 3.0 for the SDL backend's own files; nothing outside engine/backend/sdl includes it.

#include <GLES3/gl3.h>

#include <string>

namespace engine::sdl {

/// The first GL error since the last call, as text ("" when none); clears the error flags.
std::string glErrorText();

}  // namespace engine::sdl
