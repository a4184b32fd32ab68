/*
 * Owns the window, the GL context, the fonts and the renderer, and drives the runtime one frame at
 * a time. open() builds them in the order they depend on each other and adds the input, text and
 * sound services to the runtime; any failure goes through Impl::fail, which undoes what was built.
 * frame() measures the time and runFrames() is given it, and both end in Impl::step: events,
 * runtime step, drawing, hook, present. Impl holds the state shared by these paths, and a live
 * renderer is what counts as open. Pixels are read either by drawing again or from within the
 * hook.
 */
#include "engine/backend/sdl/SdlRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/backend/gles/Gl.h"
#include "engine/backend/gles/GlRenderer.h"
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/FrameStats.h"
#include "engine/backend/sdl/Png.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlLate.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenColumn.h"
#include "engine/platform/AudioOutput.h"

#ifndef THIMBLE_SHADER_DIR
// Used when the build does not define the folder; being relative, it is looked up from the
// process's working directory.
#define THIMBLE_SHADER_DIR "content/shaders"
#endif
#ifndef THIMBLE_RESOURCE_DIR
#define THIMBLE_RESOURCE_DIR "content/resources"
#endif

namespace engine::sdl {

// A local static is built on the first call, so naming the library costs nothing at process start
// and does not depend on the order in which other statics are set up.
platform::LateLibrary& sdlLibrary() {
    static platform::LateLibrary library(THIMBLE_SDL2_SONAME);
    return library;
}

platform::LateLibrary& ttfLibrary() {
    static platform::LateLibrary library(THIMBLE_SDL2_TTF_SONAME);
    return library;
}

bool openWindowLibraries(std::string& error) {
    std::string why;
    // The first library that fails stops the chain, so `why` tells of that one alone. The GLES
    // library is opened here too, as the renderer and the pixel reads call GL directly.
    if (sdlLibrary().open(why) && ttfLibrary().open(why) && gles::glesLibrary().open(why)) return true;
    error = "window: " + why +
            "; install SDL2, SDL2_ttf and Mesa's GLES (libsdl2-2.0-0, libsdl2-ttf-2.0-0, libgles2)";
    return false;
}

namespace {

using Clock = std::chrono::steady_clock;

/// SDL's video system and the GL driver stay loaded once started, for the rest of the process:
/// unloading Mesa's drivers leaves their static allocations unreachable (leak checkers report
/// them without a module to blame), and a window opened again later starts faster.
bool startVideoOnce(std::string& error) {
    // Set only at the very end, so a failed start is tried afresh by the next open() instead of
    // being remembered as done.
    static bool started = false;  // mirrors SDL's own process-wide state
    if (started) return true;
    if (!openWindowLibraries(error)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("window: cannot start the video system (") + SDL_GetError() +
                "); without a display, set SDL_VIDEODRIVER=offscreen";
        return false;
    }
    // With no display SDL falls back to its offscreen driver by itself, and the game would run in a
    // window nobody can see or close. Draw offscreen only when that was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With no SDL_VIDEODRIVER set and "offscreen" chosen by SDL, this refuses; with
    // SDL_VIDEODRIVER=offscreen the names match and the start goes on. A driver with a real
    // display passes whatever was asked.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error =
            "window: there is no display to open a window on; run with --headless, or set "
            "SDL_VIDEODRIVER=offscreen to draw without one";
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        // The message is put together before the subsystems are quit, while SDL's last error is
        // still that of the load. Quitting balances the SDL_InitSubSystem above, which SDL counts,
        // so that a later attempt starts from nothing.
        error = std::string("window: no OpenGL ES library (") + SDL_GetError() +
                "); install Mesa's GLES and EGL drivers (libgles2, libegl1, libgl1-mesa-dri)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    started = true;
    return true;
}

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

// Everything behind SdlRunner's header, so that no SDL or GL type shows there. The runtime is only
// referred to and has to outlive the runner. The window, the context and the frame log are raw
// handles owned here and released by teardown().
struct SdlRunner::Impl {
    explicit Impl(Runtime& r) : rt(r) {}

    Runtime& rt;
    WindowOptions options;
    std::string error;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Handed to both the renderer and the text measurer, so that text is measured with the same
    // fonts it is drawn with.
    std::shared_ptr<FontLibrary> fonts;
    std::unique_ptr<gles::GlRenderer> renderer;
    int drawW = 0, drawH = 0;
    input::ScreenColumn column;  // the game's screen in the drawable
    bool quit = false;
    // Pointer: the mouse, or the first finger down (one pointer, as the game is played).
    bool mouseDown = false;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    // Pause while the window is in the background.
    bool paused = false;
    // Means something only while `paused` is true: the game's own time scale, to be put back on
    // resuming.
    float savedTimeScale = 1.0f;
    // Timing.
    Clock::time_point openStart;
    double firstFrame = -1.0;
    // Counter value at the last frame(); 0 means there was none since open(), and the next frame
    // then takes 1/60 s.
    uint64_t lastCounter = 0;
    FrameStats stats;
    // The whole process's CPU time per frame: with a software GL most of a frame's cost is spent
    // by the driver's own threads, which the main thread's time does not show.
    FrameStats processStats;
    double lastProcessCpu = 0.0;
    int64_t frames = 0;
    std::function<void()> frameDrawn;
    // THIMBLE_FRAME_LOG=<file>: a line a frame with its times, draws, uploads and the program and
    // draw-state pairs it drew with first, for finding what makes a frame stall.
    std::FILE* frameLog = nullptr;
    void logFrame(double frameMs, double stepMs, double drawMs, int uploads, int pictures);

    // Finds the runtime's Input service or adds one of the column's present size. updateSize()
    // works out the column before its first call, so an Input made there starts with the real
    // size.
    input::Input& input() {
        if (auto* in = rt.service<input::Input>()) return *in;
        return rt.addService(std::make_unique<input::Input>(column.width, column.height));
    }

    bool fail(std::string message) {
        error = std::move(message);
        teardown();
        return false;
    }

    // Releases whatever exists, from a half-built window to a complete one, and clears each
    // handle, so that a second call does nothing. The order matters: the context is made current
    // so that the renderer can delete its GL objects, then the context goes, and last the window
    // it was made for.
    void teardown() {
        if (frameLog) std::fclose(frameLog);
        frameLog = nullptr;
        if (context) SDL_GL_MakeCurrent(window, context);
        renderer.reset();  // GL objects go while the context lives
        fonts.reset();
        if (context) SDL_GL_DeleteContext(context);
        context = nullptr;
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
    }

    // Run once in open() and again at each size change. The drawable size, the column and the
    // Input's screen size have to change together, since pointer positions are worked out from all
    // three. If SDL reports no drawable size, the window's size in points stands in.
    void updateSize() {
        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
        if (drawW <= 0 || drawH <= 0) SDL_GetWindowSize(window, &drawW, &drawH);
        column = input::ScreenColumn::of(drawW, drawH);
        input().setScreenSize(column.width, column.height);
    }

    void draw() { renderer->draw(drawW, drawH, column, options.barColour); }

    /// A press at a drawable point: on the game's screen, or ignored (false) on a bar beside it.
    bool pressAt(input::Input& in, glm::vec2 drawable) {
        if (!column.contains(drawable)) return false;
        in.press(column.toColumn(drawable));
        return true;
    }
    /// Where a held pointer is on the game's screen: a drag onto a bar stays at the column's edge.
    glm::vec2 heldAt(glm::vec2 drawable) const { return column.clamp(column.toColumn(drawable)); }

    /// Window coordinates (points, y down) to drawable pixels (y up).
    glm::vec2 fromWindow(int x, int y) const {
        int ww = 0, wh = 0;
        // On a high-DPI screen a point covers several pixels. With a 720x1280 window and a
        // 1440x2560 drawable both scales are 2, and the half aims at the middle of the point: x =
        // 10 becomes 10.5 * 2 = 21, and y = 0, the top row, becomes 2560 - 0.5 * 2 = 2559.
        SDL_GetWindowSize(window, &ww, &wh);
        const float sx = ww > 0 ? static_cast<float>(drawW) / static_cast<float>(ww) : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(drawH) / static_cast<float>(wh) : 1.0f;
        return {(static_cast<float>(x) + 0.5f) * sx,
                static_cast<float>(drawH) - (static_cast<float>(y) + 0.5f) * sy};
    }
    /// Touch coordinates (0..1, y down) to drawable pixels (y up).
    glm::vec2 fromTouch(float x, float y) const {
        // In a 720x1280 drawable a touch at (0.5, 0.25) lands on (360, 960): a quarter down from
        // the top is three quarters up.
        return {x * static_cast<float>(drawW), (1.0f - y) * static_cast<float>(drawH)};
    }

    void pause(bool on) {
        // Two pauses in a row are common, as losing focus and going to the background both call
        // this. The second has to be ignored: it would save the scale of 0 set by the first, and
        // the game would stay stopped after resuming.
        if (!options.pauseOnFocusLoss || on == paused) return;
        paused = on;
        if (on) {
            savedTimeScale = rt.time().timeScale;
            rt.time().timeScale = 0.0f;
        } else {
            rt.time().timeScale = savedTimeScale;
        }
    }

    // Empties SDL's queue into the Input service ahead of the runtime's step, so the game sees
    // this frame's input in this frame. The mouse and the fingers share one pointer: while one of
    // them holds it, presses of the other are dropped.
    void pumpEvents() {
        SDL_Event e;
        input::Input& in = input();
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    quit = true;
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    pause(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    pause(false);
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                        case SDL_WINDOWEVENT_RESIZED:
                            updateSize();
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            pause(true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            pause(false);
                            break;
                        case SDL_WINDOWEVENT_CLOSE:
                            quit = true;
                            break;
                        default:
                            break;
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    // Touches arrive as fingers below; SDL's mouse copies of them would press twice.
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                        fingerDown)
                        break;
                    // A press on a bar leaves mouseDown false, so the motion and the release that
                    // follow are not taken for a drag or a release in the game.
                    mouseDown = pressAt(in, fromWindow(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION: {
                    if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown) break;
                    // A mouse hovering over a bar is not over the game.
                    const glm::vec2 at = fromWindow(e.motion.x, e.motion.y);
                    if (mouseDown)
                        in.move(heldAt(at));
                    else if (column.contains(at))
                        in.move(column.toColumn(at));
                    break;
                }
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                        !mouseDown)
                        break;
                    mouseDown = false;
                    in.release(heldAt(fromWindow(e.button.x, e.button.y)));
                    break;
                case SDL_FINGERDOWN:
                    if (fingerDown || mouseDown) break;
                    // A finger that lands on a bar does not take the pointer, so another finger
                    // can still press on the game's screen.
                    if (!pressAt(in, fromTouch(e.tfinger.x, e.tfinger.y))) break;
                    fingerDown = true;
                    finger = e.tfinger.fingerId;
                    break;
                case SDL_FINGERMOTION:
                    if (fingerDown && e.tfinger.fingerId == finger)
                        in.move(heldAt(fromTouch(e.tfinger.x, e.tfinger.y)));
                    break;
                case SDL_FINGERUP:
                    // Only the finger that pressed can release; others may come and go meanwhile
                    // without ending the drag.
                    if (fingerDown && e.tfinger.fingerId == finger) {
                        fingerDown = false;
                        in.release(heldAt(fromTouch(e.tfinger.x, e.tfinger.y)));
                    }
                    break;
                case SDL_KEYDOWN:
                    // Held down, a key repeats; Back is one press however long it is held.
                    if (!e.key.repeat &&
                        (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                        in.pressBack();
                    break;
                default:
                    break;
            }
        }
    }

    // One whole frame, for frame() and runFrames() alike. The main thread's time is taken up to
    // the point before the hook and the swap, so neither the hook's work nor a wait for the
    // display counts in it.
    void step(float dt) {
        const auto cpuStart = Clock::now();
        // The renderer's upload counters keep running, so a frame's share is the difference from
        // the values taken here. They are read only when a log will use them.
        const int uploadsBefore = frameLog ? renderer->textures().uploads() : 0;
        const int picturesBefore = frameLog ? renderer->textures().pictureUploads() : 0;
        pumpEvents();
        rt.step(dt);
        const double stepMs = msSince(cpuStart);
        // Comes after rt.step() because it takes the runtime's own deltaTime for this frame, not
        // the `dt` passed in.
        renderer->simulate(rt.time().deltaTime);
        draw();
        const double drawMs = msSince(cpuStart) - stepMs;
        if (options.finishEachFrame) glFinish();
        const double frameMs = msSince(cpuStart);
        stats.add(frameMs);
        if (frameLog)
            logFrame(frameMs, stepMs, drawMs, renderer->textures().uploads() - uploadsBefore,
                     renderer->textures().pictureUploads() - picturesBefore);
        // Has to come before the swap: once a frame is presented, the back buffer's contents are
        // undefined and readDrawnPixels() would have nothing reliable to read.
        if (frameDrawn) frameDrawn();
        SDL_GL_SwapWindow(window);
        const double cpu = processCpuMs();
        // Spans from the end of the previous frame to here, so it includes the hook, the swap and
        // what the driver's threads did in between. For the first frame after open() the span
        // starts at the end of open().
        processStats.add(cpu - lastProcessCpu);
        lastProcessCpu = cpu;
        ++frames;
        if (firstFrame < 0) firstFrame = msSince(openStart);
    }
};

void SdlRunner::Impl::logFrame(double frameMs, double stepMs, double drawMs, int uploads, int pictures) {
    // The finish time is what the other two leave over: a 12 ms frame with a 4 ms step and 6 ms of
    // drawing shows 2 ms. The first line has no newline yet, as each pair and picture below begins
    // with its own and the last fputc ends the entry. Numbering starts at 0, because step() counts
    // the frame only afterwards.
    std::fprintf(frameLog,
                 "frame %lld: %.2f ms (step %.2f, draw %.2f, finish %.2f); draws %d; uploads %d; "
                 "pictures %d",
                 static_cast<long long>(frames), frameMs, stepMs, drawMs, frameMs - stepMs - drawMs,
                 renderer->drawCalls(), uploads, pictures);
    for (const std::string& pair : renderer->shaders().drawStates().takeNew())
        std::fprintf(frameLog, "\n  first: %s", pair.c_str());
    for (const std::string& picture : renderer->textures().takeUploadedNames())
        std::fprintf(frameLog, "\n  picture: %s", picture.c_str());
    std::fputc('\n', frameLog);
}

SdlRunner::SdlRunner(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

SdlRunner::~SdlRunner() {
    close();
}

const std::string& SdlRunner::error() const {
    return impl_->error;
}
bool SdlRunner::isOpen() const {
    // The renderer is the last thing open() makes that can fail it, and teardown() drops it, so
    // its presence stands for the window and the context as well.
    return impl_->renderer != nullptr;
}

bool SdlRunner::open(const WindowOptions& options) {
    Impl& m = *impl_;
    // A window already open is kept as it is, and the new options are not looked at; close() first
    // to change them.
    if (isOpen()) return true;
    m.openStart = Clock::now();
    m.options = options;
    m.error.clear();
    if (m.options.shaderDir.empty()) m.options.shaderDir = THIMBLE_SHADER_DIR;
    if (m.options.resourceDir.empty()) m.options.resourceDir = THIMBLE_RESOURCE_DIR;

    std::string err;
    if (!startVideoOnce(err)) return m.fail(err);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    m.window = SDL_CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, m.options.width), std::max(1, m.options.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m.window)
        return m.fail(std::string("window: cannot open a window (") + SDL_GetError() +
                      "); without a display, set SDL_VIDEODRIVER=offscreen");
    m.context = SDL_GL_CreateContext(m.window);
    if (!m.context)
        return m.fail(std::string("window: no OpenGL ES 3.0 context (") + SDL_GetError() +
                      "); install Mesa's GLES and EGL drivers (libgles2, libegl1, libgl1-mesa-dri)");
    SDL_GL_MakeCurrent(m.window, m.context);
    // An interval of -1 asks for adaptive sync, where a late frame is shown at once instead of
    // waiting for the next refresh. Not every driver has it, hence the fallback to plain sync. The
    // setting belongs to the current context, so it follows SDL_GL_MakeCurrent.
    if (m.options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!m.options.vsync) SDL_GL_SetSwapInterval(0);

    m.fonts = FontLibrary::open(m.options.fontFile, m.options.resourceDir, err);
    if (!m.fonts) return m.fail(err);
    Log& log = m.rt.log();
    // Stays empty when the program cache is turned off, and is passed to the renderer like that.
    std::filesystem::path cacheDir;
    if (m.options.programCache)
        cacheDir = m.options.programCacheDir.empty() ? gles::ProgramCache::defaultDirectory()
                                                     : std::filesystem::path(m.options.programCacheDir);
    // The drawing takes its pictures from the runtime's asset database; a runtime without one
    // (tests, tools) reads them from the resource folder.
    if (!m.rt.service<assets::AssetDatabase>())
        m.rt.addService(std::make_unique<assets::AssetDatabase>(m.options.resourceDir));
    // The warning callback holds a reference to the runtime's log, one more reason why the runtime
    // has to outlive the window.
    m.renderer = gles::GlRenderer::create(
        m.options.shaderDir, cacheDir, m.fonts, [&log](const std::string& w) { log.warning(w); }, err);
    if (!m.renderer) return m.fail(err);
    m.renderer->setEdgeSmoothing(m.options.edgeSmoothing, m.options.sceneSamples);
    // A variable that is set but empty counts as not set. Opening with "w" empties the file, so
    // each open() starts the log anew. If the file cannot be written, the window still opens, with
    // a warning.
    if (const char* path = SDL_getenv("THIMBLE_FRAME_LOG"); path && *path) {
        m.frameLog = std::fopen(path, "w");
        if (m.frameLog) {
            m.renderer->shaders().drawStates().setOn(true);
            m.renderer->textures().setNoteUploads(true);
        } else {
            log.warning(std::string("THIMBLE_FRAME_LOG: cannot write ") + path + "; no frame log");
        }
    }

    m.updateSize();
    m.rt.addService<ui::TextMeasurer>(std::make_unique<TtfTextMeasurer>(m.fonts));
    if (m.options.audio) {
        std::string audioError;
        auto out = std::make_unique<SdlAudioOutput>(audioError);
        // Having no sound device is not a failure of open(): the silent output is installed all
        // the same, and the reason goes to the log.
        if (!audioError.empty()) log.info(audioError);
        // Keep what the game already asked of the stand-in output.
        if (const auto* before = m.rt.service<platform::AudioOutput>()) {
            // The values are copied out while the old output is still the installed one, before
            // addService() puts the new one in its place. Mute is set ahead of the music, so that
            // muted music does not start out audible.
            const bool muted = before->muted();
            const std::string music = before->music();
            const bool loops = before->musicLoops();
            out->setMuted(muted);
            if (!music.empty()) out->playMusic(music, loops);
        }
        m.rt.addService<platform::AudioOutput>(std::move(out));
    }
    // A runner can be closed and opened again, so quitting, timing and counts start over here; a
    // requestQuit() made before open() is forgotten too. The frame-drawn hook is left in place.
    m.quit = false;
    m.firstFrame = -1.0;
    m.lastCounter = 0;
    m.stats.clear();
    m.processStats.clear();
    m.frames = 0;
    std::string shape = std::to_string(m.drawW) + "x" + std::to_string(m.drawH) + " pixels";
    if (m.column.pillarboxed(m.drawW))
        shape += " (the game in a " + std::to_string(m.column.width) + "x" + std::to_string(m.column.height) +
                 " column)";
    log.info("window: " + shape + ", " + glDescription());
    // Taken last, so that the CPU time spent opening the window is not charged to the first frame.
    m.lastProcessCpu = processCpuMs();
    return true;
}

void SdlRunner::close() {
    if (!impl_) return;
    // Gives the runtime its time scale back if the window closes while paused; otherwise the game
    // would stay at 0 with nobody left to resume it. The services added by open() stay in the
    // runtime.
    impl_->pause(false);
    impl_->teardown();
}

bool SdlRunner::frame() {
    Impl& m = *impl_;
    if (!isOpen() || m.quit) return false;
    const uint64_t now = SDL_GetPerformanceCounter();
    float dt = 1.0f / 60.0f;
    if (m.lastCounter != 0)
        dt = static_cast<float>(static_cast<double>(now - m.lastCounter) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
    m.lastCounter = now;
    dt = std::clamp(dt, 0.0f, m.options.maxFrameSeconds);
    m.step(dt);
    // The frame in which quitting is asked for is still stepped, drawn and counted; the next call
    // returns at the top.
    return !m.quit;
}

int64_t SdlRunner::run() {
    const int64_t before = impl_->frames;
    while (frame()) {
    }
    return impl_->frames - before;
}

// Passes `dt` on unmeasured and unclamped, so that runs can be repeated. It ends early once
// quitting is asked for.
void SdlRunner::runFrames(int frames, float dt) {
    if (!isOpen()) return;
    for (int i = 0; i < frames && !impl_->quit; ++i) impl_->step(dt);
}

void SdlRunner::requestQuit() {
    impl_->quit = true;
}
bool SdlRunner::quitRequested() const {
    return impl_->quit;
}

std::vector<uint8_t> SdlRunner::readPixels(int& width, int& height) {
    Impl& m = *impl_;
    width = height = 0;
    if (!isOpen()) return {};
    // Drawn again because the buffer's contents are not defined after a swap. This neither steps
    // the runtime nor presents anything.
    m.draw();
    width = m.drawW;
    height = m.drawH;
    // Four bytes a pixel: 720x1280 takes 3,686,400. Widening to size_t before multiplying keeps
    // large sizes from overflowing int. The pack alignment of 1 leaves no padding between rows, so
    // the buffer fits exactly.
    std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

void SdlRunner::setFrameDrawnHook(std::function<void()> hook) {
    impl_->frameDrawn = std::move(hook);
}

std::vector<uint8_t> SdlRunner::readDrawnPixels(int& width, int& height) {
    Impl& m = *impl_;
    width = height = 0;
    if (!isOpen()) return {};
    width = m.drawW;
    height = m.drawH;
    std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // Alpha is the fourth byte of each pixel, so the loop starts at 3 and goes by 4.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the screen is opaque
    return px;
}

bool SdlRunner::writePicture(const std::string& path, std::vector<uint8_t> rgba, int width, int height,
                             std::string& error) {
    Image img;
    img.width = width;
    img.height = height;
    img.rgba = std::move(rgba);
    return writePng(path, img, error);
}

bool SdlRunner::screenshot(const std::string& path) {
    if (!isOpen()) {
        impl_->error = "screenshot: the window is not open";
        return false;
    }
    Image img;
    // readPixels() leaves alpha as drawn, and a PNG would show that as see-through, hence the loop
    // below.
    img.rgba = readPixels(img.width, img.height);
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the screen is opaque
    std::string err;
    if (!writePng(path, img, err)) {
        impl_->error = err;
        return false;
    }
    return true;
}

int SdlRunner::drawableWidth() const {
    // The size last measured: 0 before the first open(), and kept after close().
    return impl_->drawW;
}
int SdlRunner::drawableHeight() const {
    return impl_->drawH;
}
input::ScreenColumn SdlRunner::screenColumn() const {
    return impl_->column;
}

std::string SdlRunner::glDescription() const {
    if (!isOpen()) return {};
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString gives null when it fails, and a std::string must not be built from null.
    return std::string(r ? r : "?") + ", " + (v ? v : "?");
}

double SdlRunner::firstFrameMs() const {
    return impl_->firstFrame;
}
double SdlRunner::frameMsMedian() const {
    return impl_->stats.median();
}
double SdlRunner::frameMsP99() const {
    return impl_->stats.p99();
}
double SdlRunner::processCpuMsMedian() const {
    return impl_->processStats.median();
}
double SdlRunner::processCpuMsMean() const {
    return impl_->processStats.mean();
}
int SdlRunner::drawCalls() const {
    return impl_->renderer ? impl_->renderer->drawCalls() : 0;
}
gles::EdgeSmoothing SdlRunner::edgeSmoothing() const {
    return impl_->renderer ? impl_->renderer->edgeSmoothing() : gles::EdgeSmoothing::Off;
}
int SdlRunner::sceneSamples() const {
    return impl_->renderer ? impl_->renderer->sceneSamples() : 0;
}
int SdlRunner::cachedPrograms() const {
    return impl_->renderer ? impl_->renderer->programCache().loads() : 0;
}

gles::DrawStateLog* SdlRunner::drawStates() {
    // Points into the renderer, so it must not be kept past close().
    return impl_->renderer ? &impl_->renderer->shaders().drawStates() : nullptr;
}

std::string SdlRunner::edgesText() const {
    switch (edgeSmoothing()) {
        // With no default case, a compiler can warn when a new kind of smoothing is added without
        // its words here.
        case gles::EdgeSmoothing::Pass:
            return "smoothing pass";
        case gles::EdgeSmoothing::Multisample:
            return std::to_string(sceneSamples()) + " samples a pixel";
        case gles::EdgeSmoothing::Off:
            break;
    }
    return "not smoothed";
}

std::string SdlRunner::statsReport() const {
    const Impl& m = *impl_;
    char buf[320];
    // Longer text would be cut to fit the buffer, not written past it. The times outlast close(),
    // but the edges then read "not smoothed", as the renderer is gone. Before any frame has run,
    // the first-frame time prints as -1.
    std::snprintf(buf, sizeof buf,
                  "frames: %lld; main thread per frame: median %.2f ms, 99th percentile %.2f ms; "
                  "whole process CPU per frame (all threads): median %.2f ms, mean %.2f ms; "
                  "first frame after %.0f ms; 3D edges: %s",
                  static_cast<long long>(m.frames), m.stats.median(), m.stats.p99(), m.processStats.median(),
                  m.processStats.mean(), m.firstFrame, edgesText().c_str());
    return buf;
}

}  // namespace engine::sdl
