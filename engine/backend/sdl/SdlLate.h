/*
 * Turns ordinary-looking calls of SDL and SDL_ttf functions into calls through library objects
 * that are opened at run time. Each macro bears the name of the function it replaces and passes
 * the library, that name and the caller's arguments on to THIMBLE_LATE_CALL, so calling code reads
 * as if SDL were linked. The libraries have to be open before the first such call:
 * openWindowLibraries() does that, and the runner calls it ahead of everything else it asks of
 * SDL.
 */
#pragma once
// SDL2 and SDL_ttf for the window, opened when a window is first opened rather than at process
// start (see engine/platform/LateLibrary.h): a headless run never maps them. Included after
// <SDL.h> (and <SDL_ttf.h>) by the files that call them; a function called here that is missing
// from the list below fails the link: SDL itself is not linked.

#include <string>

#include "engine/platform/LateLibrary.h"

namespace engine::sdl {

// One object for the whole process, made on the first call (the bodies are in SdlRunner.cpp).
// Every macro below reaches its library through these two accessors, so all files that include
// this header share the same opened library.
platform::LateLibrary& sdlLibrary();
platform::LateLibrary& ttfLibrary();
/// Opens SDL2, SDL_ttf and the GL ES library; false with a line naming the one missing.
bool openWindowLibraries(std::string& error);

}  // namespace engine::sdl

// Inside its own expansion a macro's name is not expanded again, so the SDL name passed on here
// still means the real function. The variadic form takes any argument list, an empty one too, as
// in SDL_GetError(). Only a name followed by a parenthesis is replaced: taking a function's
// address goes past the macro. SDL's header has to come first, or its declarations would be
// rewritten as calls. The names are qualified from the global namespace because macros ignore
// namespaces.
#define SDL_CloseAudioDevice(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_CloseAudioDevice)(__VA_ARGS__)
#define SDL_ConvertSurfaceFormat(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_ConvertSurfaceFormat)(__VA_ARGS__)
#define SDL_CreateWindow(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_CreateWindow)(__VA_ARGS__)
#define SDL_DestroyWindow(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_DestroyWindow)(__VA_ARGS__)
#define SDL_FreeSurface(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_FreeSurface)(__VA_ARGS__)
#define SDL_GL_CreateContext(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GL_CreateContext)(__VA_ARGS__)
#define SDL_GL_DeleteContext(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GL_DeleteContext)(__VA_ARGS__)
#define SDL_GL_GetDrawableSize(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GL_GetDrawableSize)(__VA_ARGS__)
#define SDL_GL_LoadLibrary(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GL_LoadLibrary)(__VA_ARGS__)
#define SDL_GL_MakeCurrent(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GL_MakeCurrent)(__VA_ARGS__)
#define SDL_GL_SetAttribute(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GL_SetAttribute)(__VA_ARGS__)
#define SDL_GL_SetSwapInterval(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GL_SetSwapInterval)(__VA_ARGS__)
#define SDL_GL_SwapWindow(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GL_SwapWindow)(__VA_ARGS__)
#define SDL_GetCurrentVideoDriver(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GetCurrentVideoDriver)(__VA_ARGS__)
#define SDL_GetError(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GetError)(__VA_ARGS__)
#define SDL_GetPerformanceCounter(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GetPerformanceCounter)(__VA_ARGS__)
#define SDL_GetPerformanceFrequency(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GetPerformanceFrequency)(__VA_ARGS__)
#define SDL_GetWindowSize(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_GetWindowSize)(__VA_ARGS__)
#define SDL_InitSubSystem(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_InitSubSystem)(__VA_ARGS__)
#define SDL_LockAudioDevice(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_LockAudioDevice)(__VA_ARGS__)
#define SDL_LockSurface(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_LockSurface)(__VA_ARGS__)
#define SDL_OpenAudioDevice(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_OpenAudioDevice)(__VA_ARGS__)
#define SDL_PauseAudioDevice(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_PauseAudioDevice)(__VA_ARGS__)
#define SDL_PollEvent(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_PollEvent)(__VA_ARGS__)
#define SDL_QuitSubSystem(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_QuitSubSystem)(__VA_ARGS__)
#define SDL_UnlockAudioDevice(...) \
    THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_UnlockAudioDevice)(__VA_ARGS__)
#define SDL_UnlockSurface(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_UnlockSurface)(__VA_ARGS__)
#define SDL_getenv(...) THIMBLE_LATE_CALL(::engine::sdl::sdlLibrary(), SDL_getenv)(__VA_ARGS__)

// The SDL_ttf functions go through ttfLibrary(), not sdlLibrary(). An entry has to name the
// library that exports its function, because the two are separate shared objects.
#define TTF_CloseFont(...) THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_CloseFont)(__VA_ARGS__)
#define TTF_FontAscent(...) THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_FontAscent)(__VA_ARGS__)
#define TTF_FontLineSkip(...) THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_FontLineSkip)(__VA_ARGS__)
// The functions with 32 in their names take a whole 32-bit code point; their older namesakes take
// 16 bits and cannot reach characters above U+FFFF.
#define TTF_GetFontKerningSizeGlyphs32(...) \
    THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_GetFontKerningSizeGlyphs32)(__VA_ARGS__)
#define TTF_GlyphIsProvided32(...) \
    THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_GlyphIsProvided32)(__VA_ARGS__)
#define TTF_GlyphMetrics32(...) \
    THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_GlyphMetrics32)(__VA_ARGS__)
#define TTF_Init(...) THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_Init)(__VA_ARGS__)
#define TTF_OpenFont(...) THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_OpenFont)(__VA_ARGS__)
#define TTF_Quit(...) THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_Quit)(__VA_ARGS__)
#define TTF_RenderGlyph32_Blended(...) \
    THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_RenderGlyph32_Blended)(__VA_ARGS__)
#define TTF_SetFontHinting(...) \
    THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_SetFontHinting)(__VA_ARGS__)
#define TTF_SetFontKerning(...) \
    THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_SetFontKerning)(__VA_ARGS__)
#define TTF_SetFontStyle(...) THIMBLE_LATE_CALL(::engine::sdl::ttfLibrary(), TTF_SetFontStyle)(__VA_ARGS__)
