#pragma once
// Runs a Runtime in a real window: SDL2 for the window, the pointer (mouse and touch) and sound,
// OpenGL ES 3.0 for drawing. Portrait, resizable, high-DPI aware; `SDL_VIDEODRIVER=offscreen`
// runs it without a display (screenshots, tests). No SDL or GL type appears here.
//
//   engine::sdl::SdlRunner window(rt);
//   if (!window.open()) { fprintf(stderr, "%s\n", window.error().c_str()); return 2; }
//   window.run();                                   // until the window is closed
//   // or: window.runFrames(120); window.screenshot("shot.png");
//   puts(window.statsReport().c_str());
//
// Each frame: events (the pointer goes to the Input service in the game screen's pixels, origin
// bottom-left; Escape and the phone's back button press Back; focus lost pauses the game through
// Time::timeScale), Runtime::step with the measured frame time (at most maxFrameSeconds), then the
// scene and the interface are drawn and presented.
//
// The game's screen is the whole window for portrait shapes up to 3:4; a wider window shows it in
// a centred 9:16 column (input::ScreenColumn) between bars of `barColour`. Everything the game
// sees (the Input service's screen size, the cameras, the canvas, the pointer) is the column: a
// press that starts on a bar is ignored, and a drag that wanders onto one stays on the column's edge.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/gles/DrawStateLog.h"
#include "engine/backend/gles/EdgeSmoothing.h"
#include "engine/math/Color.h"

namespace engine {
class Runtime;
}

namespace engine::input {
struct ScreenColumn;
}

namespace engine::sdl {

struct WindowOptions {
    /// Window size in screen points (the drawable may be larger on a high-DPI screen).
    int width = 720;
    int height = 1280;
    std::string title = "Thimble";
    bool vsync = true;
    /// Folder of the GLSL shaders; empty for the content the build was made with.
    std::string shaderDir;
    /// Keeps the linked shader programs between runs, so that later starts skip compiling them.
    bool programCache = true;
    /// Where they are kept; empty for $XDG_CACHE_HOME/thimble (else ~/.cache/thimble).
    std::string programCacheDir;
    /// Resource folder fonts are read from; empty for the build's content. Textures come from the
    /// runtime's asset database, which is made over this folder when the runtime has none.
    std::string resourceDir;
    /// The interface's default font (.ttf); empty picks the system's rounded or plain sans font.
    std::string fontFile;
    /// Installs the window's sound as the platform AudioOutput service (keeping mute and music).
    bool audio = true;
    /// Pauses the game (time scale 0) while the window does not have the focus.
    bool pauseOnFocusLoss = true;
    /// Waits for the GL to finish drawing before a frame's CPU time is taken, so the figure includes
    /// the drawing itself (benchmarks; with software GL the drawing is CPU work done later otherwise).
    bool finishEachFrame = false;
    /// How the edges of the 3D scene are smoothed (the interface is drawn without): a pass over the
    /// scene as drawn, multisampling with `sceneSamples` a pixel (at most what the GL offers), or not.
    gles::EdgeSmoothing edgeSmoothing = gles::EdgeSmoothing::Pass;
    int sceneSamples = 4;
    /// The bars beside the game's column on a window wider than 3:4.
    Color barColour{0.16f, 0.15f, 0.18f, 1.0f};
    /// Frame time handed to the runtime is clamped to this, so a stall does not leap the game ahead.
    float maxFrameSeconds = 0.1f;
};

class SdlRunner {
public:
    explicit SdlRunner(Runtime& runtime);
    ~SdlRunner();
    SdlRunner(const SdlRunner&) = delete;
    SdlRunner& operator=(const SdlRunner&) = delete;

    /// Opens the window, the GL context, the font and the renderer, and puts the text measurer, the
    /// input and (optionally) the audio services into the runtime. False with one line in error()
    /// when something is missing (no display, no GL ES 3 context, no font, a broken shader).
    bool open(const WindowOptions& options = {});
    const std::string& error() const;
    bool isOpen() const;
    void close();

    /// Runs frames until the window is closed or requestQuit(); returns the frames run.
    int64_t run();
    /// One frame with the measured frame time; false once quitting was asked for.
    bool frame();
    /// `frames` frames of exactly `dt` seconds each (screenshots and tests), drawn and presented.
    void runFrames(int frames, float dt = 1.0f / 60.0f);
    void requestQuit();
    bool quitRequested() const;

    /// Draws the current state again and writes it as a PNG; false with error() set on failure.
    bool screenshot(const std::string& path);
    /// Draws the current state again and reads it back: RGBA8, rows from the bottom up.
    std::vector<uint8_t> readPixels(int& width, int& height);
    /// Called in every frame once it is drawn, before it is presented (null: none).
    void setFrameDrawnHook(std::function<void()> hook);
    /// Inside the frame-drawn hook: reads what the frame drew (opaque RGBA8, rows bottom-up).
    std::vector<uint8_t> readDrawnPixels(int& width, int& height);
    /// Writes pixels as read above to a PNG file; false with `error` on failure.
    static bool writePicture(const std::string& path, std::vector<uint8_t> rgba, int width, int height,
                             std::string& error);

    /// Size of the drawable in pixels (the whole window's picture).
    int drawableWidth() const;
    int drawableHeight() const;
    /// Where the game's screen lies in the drawable (what the Input service and the cameras use).
    input::ScreenColumn screenColumn() const;
    /// The GL renderer's name and version, e.g. "llvmpipe (LLVM 15.0.6, 256 bits), OpenGL ES 3.2 Mesa".
    std::string glDescription() const;

    /// Milliseconds from the start of open() to the first presented frame; -1 before it.
    double firstFrameMs() const;
    /// Frames run, the median and 99th percentile of the main thread's time per frame (events,
    /// step and drawing, without waiting for the display), the whole process's CPU time per frame
    /// (every thread, the GL driver's included), the first-frame time and the 3D's samples a pixel.
    std::string statsReport() const;
    /// The main thread's time per frame so far, in milliseconds.
    double frameMsMedian() const;
    double frameMsP99() const;
    /// CPU time of the whole process per frame so far (all threads), in milliseconds.
    double processCpuMsMedian() const;
    double processCpuMsMean() const;
    /// Draw calls of the last frame.
    int drawCalls() const;
    /// How the last frame's 3D scene was smoothed (Off also when the GL could not give the way asked
    /// for), and its samples a pixel (0 unless multisampled).
    gles::EdgeSmoothing edgeSmoothing() const;
    int sceneSamples() const;
    /// The same in words: "smoothing pass", "4 samples a pixel" or "not smoothed".
    std::string edgesText() const;
    /// Shader programs taken from the program cache rather than compiled, since open().
    int cachedPrograms() const;
    /// The program and draw-state pairs the drawing uses (off unless turned on, or THIMBLE_FRAME_LOG
    /// is set); null while the window is closed.
    gles::DrawStateLog* drawStates();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
