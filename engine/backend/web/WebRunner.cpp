#include "engine/backend/web/WebRunner.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>

#include "engine/assets/AssetDatabase.h"
#include "engine/backend/gles/Gl.h"
#include "engine/backend/gles/GlRenderer.h"
#include "engine/backend/sdl/FrameStats.h"
#include "engine/backend/web/PagePointer.h"
#include "engine/backend/web/StbFonts.h"
#include "engine/backend/web/WebAudioOutput.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenColumn.h"
#include "engine/platform/AudioOutput.h"

namespace engine::web {

namespace {

// The canvas's place on the page, in CSS pixels (pointer positions are relative to the window).
EM_JS(void, thimble_canvas_rect, (const char* selector, double* out), {
    var c = document.querySelector(UTF8ToString(selector));
    var r = c ? c.getBoundingClientRect() : {left : 0, top : 0, width : 0, height : 0};
    HEAPF64[(out >> 3) + 0] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
});

// The page's safe-area insets (notch, gesture bar) in backing pixels, top, right, bottom, left,
// when the page offers them (its loader does); false when it does not.
EM_JS(int, thimble_page_insets, (double* out), {
    var page = window["thimblePage"];
    if (!page || typeof page["safeInsets"] != "function") return 0;
    var v = page["safeInsets"]();
    for (var i = 0; i < 4; i++) HEAPF64[(out >> 3) + i] = +v[i] || 0;
    return 1;
});

}  // namespace

struct WebRunner::Impl {
    explicit Impl(Runtime& r) : rt(r) {}

    Runtime& rt;
    RunnerOptions options;
    std::string error;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::shared_ptr<gles::GlyphSource> fonts;
    std::unique_ptr<gles::GlRenderer> renderer;
    int drawW = 0, drawH = 0;
    input::ScreenColumn column;  // the game's screen in the drawable
    double ratio = 0;            // the pixel ratio the backing store was sized for
    bool sizeDirty = true;
    PagePointer pointer;
    // Pause while the page is hidden.
    bool paused = false;
    float savedTimeScale = 1.0f;
    // Timing: emscripten_get_now() is performance.now(), milliseconds since the page's navigation.
    double lastFrameAt = -1.0;
    double firstFrame = -1.0;
    sdl::FrameStats stats;
    // From one frame's start to the next's: what the player sees, the GL's work (done beside the
    // main thread) and the wait for the display included.
    sdl::FrameStats intervals;
    int64_t frames = 0;
    bool started = false;
    std::function<void()> afterFrame;

    input::Input& input() {
        if (auto* in = rt.service<input::Input>()) return *in;
        return rt.addService(std::make_unique<input::Input>(column.width, column.height));
    }

    bool fail(std::string message) {
        error = std::move(message);
        renderer.reset();
        fonts.reset();
        if (context > 0) emscripten_webgl_destroy_context(context);
        context = 0;
        return false;
    }

    /// Sizes the backing store to the canvas's CSS size × devicePixelRatio when either changed.
    void updateSize() {
        double rect[4] = {};
        thimble_canvas_rect(options.canvas.c_str(), rect);
        const double dpr = std::max(0.25, emscripten_get_device_pixel_ratio());
        CanvasPlace place = pointer.place();
        place.left = rect[0];
        place.top = rect[1];
        if (!sizeDirty && dpr == ratio && rect[2] == place.cssWidth && rect[3] == place.cssHeight) {
            pointer.setPlace(place);  // scrolled, perhaps; not resized
            return;
        }
        sizeDirty = false;
        ratio = dpr;
        place.cssWidth = rect[2];
        place.cssHeight = rect[3];
        drawW = std::max(1, static_cast<int>(std::lround(place.cssWidth * dpr)));
        drawH = std::max(1, static_cast<int>(std::lround(place.cssHeight * dpr)));
        emscripten_set_canvas_element_size(options.canvas.c_str(), drawW, drawH);
        column = input::ScreenColumn::of(drawW, drawH);
        place.drawWidth = drawW;
        place.drawHeight = drawH;
        place.column = column;
        pointer.setPlace(place);
        input().setScreenSize(column.width, column.height);
        // A turned phone has its notch on another side.
        if (double insets[4] = {}; thimble_page_insets(insets))
            input().setSafeInsets({static_cast<float>(insets[0]), static_cast<float>(insets[1]),
                                   static_cast<float>(insets[2]), static_cast<float>(insets[3])});
    }

    void pause(bool on) {
        if (!options.pauseWhenHidden || on == paused) return;
        paused = on;
        // A hidden page gets no frames; the gap until it shows again is no frame's time.
        lastFrameAt = -1.0;
        if (on) {
            savedTimeScale = rt.time().timeScale;
            rt.time().timeScale = 0.0f;
        } else {
            rt.time().timeScale = savedTimeScale;
        }
    }

    void onTouch(int type, const EmscriptenTouchEvent& e) {
        for (int i = 0; i < e.numTouches; ++i) {
            const EmscriptenTouchPoint& t = e.touches[i];
            if (!t.isChanged) continue;
            const auto x = static_cast<double>(t.clientX), y = static_cast<double>(t.clientY);
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
                pointer.fingerDown(input(), t.identifier, x, y);
            else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
                pointer.fingerMove(input(), t.identifier, x, y);
            else
                pointer.fingerUp(input(), t.identifier, x, y);
        }
    }

    bool onMouse(int type, const EmscriptenMouseEvent& e) {
        const auto x = static_cast<double>(e.clientX), y = static_cast<double>(e.clientY);
        switch (type) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
                return e.button == 0 && pointer.mouseDown(input(), x, y);
            case EMSCRIPTEN_EVENT_MOUSEMOVE:
                pointer.mouseMove(input(), x, y);
                return false;
            case EMSCRIPTEN_EVENT_MOUSEUP:
                return e.button == 0 && pointer.mouseUp(input(), x, y);
            default:
                return false;
        }
    }

    void frame() {
        const double start = emscripten_get_now();
        float dt = 1.0f / 60.0f;
        if (lastFrameAt >= 0) {
            dt = static_cast<float>((start - lastFrameAt) / 1000.0);
            intervals.add(start - lastFrameAt);
        }
        lastFrameAt = start;
        dt = std::clamp(dt, 0.0f, options.maxFrameSeconds);
        updateSize();
        rt.step(dt);
        renderer->simulate(rt.time().deltaTime);
        renderer->draw(drawW, drawH, column, options.barColour);
        const double end = emscripten_get_now();
        stats.add(end - start);
        ++frames;
        if (firstFrame < 0) {
            firstFrame = end;
            std::printf("web: first frame after %.0f ms\n", firstFrame);
        }
        if (afterFrame) afterFrame();
    }

    void listen();

    // The page's events, with the runner as their user data.
    static EM_BOOL touchEvent(int type, const EmscriptenTouchEvent* e, void* data) {
        static_cast<Impl*>(data)->onTouch(type, *e);
        return EM_TRUE;  // the page scrolls, zooms or makes mouse events of none of it
    }
    static EM_BOOL mouseEvent(int type, const EmscriptenMouseEvent* e, void* data) {
        return static_cast<Impl*>(data)->onMouse(type, *e) ? EM_TRUE : EM_FALSE;
    }
    static EM_BOOL keyEvent(int, const EmscriptenKeyboardEvent* e, void* data) {
        // Held down, a key repeats; Back is one press however long it is held.
        if (std::strcmp(e->key, "Escape") != 0) return EM_FALSE;
        if (!e->repeat) static_cast<Impl*>(data)->input().pressBack();
        return EM_TRUE;
    }
    static EM_BOOL resizeEvent(int, const EmscriptenUiEvent*, void* data) {
        static_cast<Impl*>(data)->sizeDirty = true;
        return EM_FALSE;
    }
    static EM_BOOL orientationEvent(int, const EmscriptenOrientationChangeEvent*, void* data) {
        static_cast<Impl*>(data)->sizeDirty = true;
        return EM_FALSE;
    }
    static EM_BOOL visibilityEvent(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
        static_cast<Impl*>(data)->pause(e->hidden != 0);
        return EM_FALSE;
    }
    static void frameEvent(void* data) {
        // The desktop's main reports an escaped exception and ends; here the page stays, so the
        // frames stop with the reason on the console (which the page shows).
        try {
            static_cast<Impl*>(data)->frame();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "web: the game stopped: %s\n", e.what());
            emscripten_cancel_main_loop();
        }
    }
};

void WebRunner::Impl::listen() {
    const char* c = options.canvas.c_str();
    // A finger's events keep going to the element it went down on, even once it leaves it.
    emscripten_set_touchstart_callback(c, this, EM_TRUE, touchEvent);
    emscripten_set_touchmove_callback(c, this, EM_TRUE, touchEvent);
    emscripten_set_touchend_callback(c, this, EM_TRUE, touchEvent);
    emscripten_set_touchcancel_callback(c, this, EM_TRUE, touchEvent);
    // The mouse is pressed on the canvas, but may be dragged and let go anywhere on the page.
    emscripten_set_mousedown_callback(c, this, EM_TRUE, mouseEvent);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouseEvent);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouseEvent);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, keyEvent);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, resizeEvent);
    emscripten_set_orientationchange_callback(this, EM_FALSE, orientationEvent);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, visibilityEvent);
}

WebRunner::WebRunner(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {}

WebRunner::~WebRunner() {
    if (impl_->started) emscripten_cancel_main_loop();
    impl_->pause(false);
    impl_->fail({});
}

const std::string& WebRunner::error() const {
    return impl_->error;
}
bool WebRunner::isOpen() const {
    return impl_->renderer != nullptr;
}

bool WebRunner::open(const RunnerOptions& options) {
    Impl& m = *impl_;
    if (isOpen()) return true;
    m.options = options;
    m.error.clear();

    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    // The 3D's edges are smoothed by the renderer's own pass; the interface is drawn crisp.
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_FALSE;
    m.context = emscripten_webgl_create_context(m.options.canvas.c_str(), &attrs);
    if (m.context <= 0)
        return m.fail("web: this browser gives the canvas " + m.options.canvas +
                      " no WebGL 2 context (error " + std::to_string(static_cast<int>(m.context)) + ")");
    if (emscripten_webgl_make_context_current(m.context) != EMSCRIPTEN_RESULT_SUCCESS)
        return m.fail("web: cannot make the WebGL 2 context current");

    std::string err;
    auto library = StbFontLibrary::open(m.options.fontFile, m.options.resourceDir, err);
    if (!library) return m.fail(err);
    m.fonts = library;
    m.rt.addService<ui::TextMeasurer>(std::make_unique<StbTextMeasurer>(library));
    Log& log = m.rt.log();
    if (!m.rt.service<assets::AssetDatabase>())
        m.rt.addService(std::make_unique<assets::AssetDatabase>(m.options.resourceDir));
    // WebGL has no program binaries to keep: no program cache.
    m.renderer = gles::GlRenderer::create(
        m.options.shaderDir, {}, m.fonts, [&log](const std::string& w) { log.warning(w); }, err);
    if (!m.renderer) return m.fail(err);
    m.renderer->setEdgeSmoothing(m.options.edgeSmoothing, m.options.sceneSamples);
    m.updateSize();

    if (m.options.audio) {
        std::string audioError;
        auto out = std::make_unique<WebAudioOutput>(audioError);
        if (!audioError.empty()) log.info(audioError);
        // Keep what the game already asked of the stand-in output.
        if (const auto* before = m.rt.service<platform::AudioOutput>()) {
            const bool muted = before->muted();
            const std::string music = before->music();
            const bool loops = before->musicLoops();
            out->setMuted(muted);
            if (!music.empty()) out->playMusic(music, loops);
        }
        m.rt.addService<platform::AudioOutput>(std::move(out));
    }
    m.listen();
    m.firstFrame = -1.0;
    m.lastFrameAt = -1.0;
    m.stats.clear();
    m.intervals.clear();
    m.frames = 0;
    std::string shape = std::to_string(m.drawW) + "x" + std::to_string(m.drawH) + " pixels";
    if (m.column.pillarboxed(m.drawW))
        shape += " (the game in a " + std::to_string(m.column.width) + "x" + std::to_string(m.column.height) +
                 " column)";
    log.info("web: " + shape + " at " + std::to_string(m.ratio).substr(0, 4) + " pixels a CSS pixel, " +
             glDescription());
    return true;
}

void WebRunner::start() {
    Impl& m = *impl_;
    if (!isOpen() || m.started) return;
    m.started = true;
    // 0: on requestAnimationFrame; false: main goes on (and returns) instead of unwinding here.
    emscripten_set_main_loop_arg(Impl::frameEvent, &m, 0, EM_FALSE);
}

void WebRunner::setAfterFrame(std::function<void()> hook) {
    impl_->afterFrame = std::move(hook);
}

int WebRunner::drawableWidth() const {
    return impl_->drawW;
}
int WebRunner::drawableHeight() const {
    return impl_->drawH;
}
input::ScreenColumn WebRunner::screenColumn() const {
    return impl_->column;
}

std::string WebRunner::glDescription() const {
    if (!isOpen()) return {};
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(r ? r : "?") + ", " + (v ? v : "?");
}

double WebRunner::firstFrameMs() const {
    return impl_->firstFrame;
}
double WebRunner::frameMsMedian() const {
    return impl_->stats.median();
}
double WebRunner::frameMsP99() const {
    return impl_->stats.p99();
}
int64_t WebRunner::frames() const {
    return impl_->frames;
}

std::string WebRunner::statsReport() const {
    const Impl& m = *impl_;
    const char* edges = "not smoothed";
    std::string samples;
    if (m.renderer && m.renderer->edgeSmoothing() == gles::EdgeSmoothing::Pass) edges = "smoothing pass";
    if (m.renderer && m.renderer->edgeSmoothing() == gles::EdgeSmoothing::Multisample) {
        samples = std::to_string(m.renderer->sceneSamples()) + " samples a pixel";
        edges = samples.c_str();
    }
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "frames: %lld; main thread per frame: median %.2f ms, 99th percentile %.2f ms; "
                  "time between frames: median %.2f ms, 99th percentile %.2f ms; "
                  "first frame after %.0f ms; 3D edges: %s",
                  static_cast<long long>(m.frames), m.stats.median(), m.stats.p99(), m.intervals.median(),
                  m.intervals.p99(), m.firstFrame, edges);
    return buf;
}

}  // namespace engine::web
