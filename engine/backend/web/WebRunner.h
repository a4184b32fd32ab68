#pragma once
// Runs a Runtime in the browser: a WebGL 2 context on the page's canvas, the page's touch, mouse
// and keys, and a frame on every requestAnimationFrame. The browser's counterpart of the desktop
// window (backend/sdl): the same drawing (backend/gles), the same column and the same pause.
//
//   static engine::web::WebRunner runner(rt);      // must outlive main: the page calls back
//   if (!runner.open()) { fprintf(stderr, "%s\n", runner.error().c_str()); return 2; }
//   runner.start();                                // returns at once; frames follow
//
// The canvas's backing store is its CSS size times devicePixelRatio, read again whenever the
// page is resized, turned, or moved to a screen of another pixel ratio. Each frame: the measured
// frame time (at most maxFrameSeconds), Runtime::step, then the scene and the interface are drawn.
// A page that is hidden (another tab, the phone's lock) pauses the game through Time::timeScale.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/gles/EdgeSmoothing.h"
#include "engine/math/Color.h"

namespace engine {
class Runtime;
}

namespace engine::input {
struct ScreenColumn;
}

namespace engine::web {

struct RunnerOptions {
    /// The page's canvas, as a CSS selector.
    std::string canvas = "#canvas";
    /// Where the packed content puts the shaders, the resource folder and the font.
    std::string shaderDir = "/content/shaders";
    std::string resourceDir = "/content/resources";
    std::string fontFile = "/content/fonts/Quicksand-Medium.ttf";
    /// Installs the page's sound as the platform AudioOutput service (keeping mute and music).
    bool audio = true;
    /// Pauses the game (time scale 0) while the page is hidden.
    bool pauseWhenHidden = true;
    /// How the edges of the 3D scene are smoothed (see the desktop window's options).
    gles::EdgeSmoothing edgeSmoothing = gles::EdgeSmoothing::Pass;
    int sceneSamples = 4;
    /// The bars beside the game's column on a page wider than 3:4.
    Color barColour{0.16f, 0.15f, 0.18f, 1.0f};
    /// Frame time handed to the runtime is clamped to this, so a stall does not leap the game ahead.
    float maxFrameSeconds = 0.1f;
};

class WebRunner {
public:
    explicit WebRunner(Runtime& runtime);
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    /// Makes the WebGL 2 context, the font and the renderer, puts the text measurer, the input and
    /// (optionally) the audio services into the runtime, and listens to the page. False with one
    /// line in error() when something is missing (no WebGL 2, no font, a broken shader).
    bool open(const RunnerOptions& options = {});
    const std::string& error() const;
    bool isOpen() const;

    /// Starts the frames on the browser's animation frames; returns at once.
    void start();
    /// Called after every frame is drawn (null: none).
    void setAfterFrame(std::function<void()> hook);

    /// Size of the canvas's backing store in pixels.
    int drawableWidth() const;
    int drawableHeight() const;
    /// Where the game's screen lies in the drawable (what the Input service and the cameras use).
    input::ScreenColumn screenColumn() const;
    /// The GL renderer's name and version as WebGL reports them.
    std::string glDescription() const;

    /// Milliseconds from the page's navigation to the first drawn frame; -1 before it.
    double firstFrameMs() const;
    /// The main thread's time per frame (the page's events, step and drawing), in milliseconds.
    double frameMsMedian() const;
    double frameMsP99() const;
    int64_t frames() const;
    /// Frames run, the main thread's median and 99th percentile per frame, the first-frame time
    /// and how the 3D's edges are smoothed, in one line.
    std::string statsReport() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::web
