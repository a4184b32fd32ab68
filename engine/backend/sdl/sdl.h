#pragma once
// engine/backend/sdl: the window runner (SDL2 + OpenGL ES 3), linked from thimble_backend_sdl.

#include "engine/backend/sdl/SdlRunner.h"
