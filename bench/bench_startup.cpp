// Window figures (offscreen, llvmpipe when there is no GPU): the time from opening the window to
// the first presented frame, one frame of a small scene at 720 × 1280, and frames of the shipped
// level at 720 × 1280 and 1536 × 2048 played by the autoplay, with the whole process's CPU per frame (with a
// software GL most of a frame's cost is spent on the driver's threads). Skipped where no GL ES 3 context can
// be made. And the game's first start with the driver's and the game's program caches empty, in a
// process of its own.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "bench/BenchWindow.h"
#include "content/autoplay/GesturePlayer.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/sdl/FrameStats.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ui.h"
#include "game/levelflow/Playbook.h"

namespace {

using namespace engine;

/// A camera, a lit rounded box, and an interface with a button, a bar and two texts.
void smallScene(Scene& s) {
    GameObject* camObj = s.createObject("Camera");
    camObj->tag = "MainCamera";
    camObj->transform().setPosition({0, 1, -6});
    camObj->addComponent<Camera>();
    GameObject* box = s.createObject("Box");
    box->transform().setRotation(euler(20, 35, 0));
    auto* mr = box->addComponent<MeshRenderer>();
    mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::roundedBox({2, 2, 2}, 0.3f, 4)));
    auto mat = std::make_shared<Material>("lit");
    mat->setColor(Color{0.38f, 0.62f, 0.92f, 1});
    mr->setSharedMaterial(mat);

    GameObject* canvas = s.createObject("Canvas");
    canvas->addComponent<ui::Canvas>();
    ui::RectTransform::of(*canvas);
    auto element = [&](const char* name, Vec2 pos, Vec2 size) {
        GameObject* o = s.createObject(name, canvas);
        auto& rt = ui::RectTransform::of(*o);
        rt.sizeDelta = size;
        rt.anchoredPosition = pos;
        return o;
    };
    auto* button = element("Button", {0, -450}, {400, 120})->addComponent<ui::Image>();
    button->sprite = "Sprites/Button";
    button->color = Color{0.95f, 0.55f, 0.2f, 1};
    button->gameObject().addComponent<ui::Button>()->targetGraphic = button;
    auto* bar = element("Bar", {0, 520}, {500, 30})->addComponent<ui::Image>();
    bar->type = ui::Image::Type::Filled;
    bar->setFillAmount(0.6f);
    auto* title = element("Title", {0, 420}, {600, 100})->addComponent<ui::Text>();
    title->text = "Thimble";
    title->fontSize = 64;
    title->alignment = ui::TextAnchor::MiddleCenter;
    auto* caption = element("Caption", {0, -450}, {380, 100})->addComponent<ui::Text>();
    caption->text = "Continue";
    caption->fontSize = 44;
    caption->alignment = ui::TextAnchor::MiddleCenter;
}

// Opening the window (GL context, font, shaders, renderer) through the first presented frame.
// SDL's video system and the GL driver stay loaded for the process once started, so only the first
// iteration pays for loading them; a fresh process's first open is the cold-start figure.
void BM_OpenToFirstFrame(benchmark::State& state) {
    const sdl::WindowOptions o = bench::windowOptions(/*finishEachFrame=*/false);
    for (auto _ : state) {
        Runtime rt;
        sdl::SdlRunner window(rt);
        if (!window.open(o)) {
            bench::skipNoWindow(state, window.error());
            return;
        }
        rt.scenes().loadSceneNow("bench", smallScene);
        window.runFrames(1);
        state.SetIterationTime(window.firstFrameMs() / 1000.0);
    }
}
BENCHMARK(BM_OpenToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(10));

// One whole frame of the small scene at 720 × 1280: events, step, drawing (waited for) and presenting.
void BM_FrameSmallScene(benchmark::State& state) {
    Runtime rt;
    sdl::SdlRunner window(rt);
    const sdl::WindowOptions o = bench::windowOptions(/*finishEachFrame=*/true);
    if (!window.open(o)) {
        bench::skipNoWindow(state, window.error());
        return;
    }
    rt.scenes().loadSceneNow("bench", smallScene);
    window.runFrames(10);
    const double cpuBefore = sdl::processCpuMs();
    for (auto _ : state) window.runFrames(1);
    // The runner's own --stats figures, and the whole process's CPU over the timed frames.
    state.counters["main_median_ms"] = window.frameMsMedian();
    state.counters["main_p99_ms"] = window.frameMsP99();
    state.counters["process_cpu_ms"] =
        (sdl::processCpuMs() - cpuBefore) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_FrameSmallScene)->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));

// The first ten seconds of the shipped level (the order, the first tool phases) in the window at
// 720 × 1280, played by the autoplay's gestures; drawing waited for, as --stats does.
void BM_FrameLevelAutoplay(benchmark::State& state) {
    Runtime rt(3);
    rt.addService<prefs::Store>(std::make_unique<prefs::MemoryStore>());
    rt.addService(std::make_unique<assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    platform::installRecordingServices(rt);
    installFrameServices(rt);
    sdl::SdlRunner window(rt);
    sdl::WindowOptions o = bench::windowOptions(/*finishEachFrame=*/true);
    // A phone's screen and a tablet's: on the larger the 3D is drawn at about the phone's pixels.
    o.width = static_cast<int>(state.range(0));
    o.height = static_cast<int>(state.range(1));
    if (!window.open(o)) {
        bench::skipNoWindow(state, window.error());
        return;
    }
    thimble::content::registerScenes(rt.scenes());
    rt.scenes().loadSceneNow(thimble::content::kLevelScene);
    const auto* playbook = assets::database().load<thimble::Playbook>("Autoplay/Playbook");
    if (!playbook) {
        state.SkipWithError("no autoplay playbook in the content");
        return;
    }
    rt.scenes()
        .activeScene()
        .createObject("Autoplay")
        ->addComponent<thimble::GesturePlayer>(playbook, [](const std::string&) {});
    window.runFrames(10);  // past the first frame's shader compiles
    const double cpuBefore = sdl::processCpuMs();
    // The timed frames' own figures (the runner's include the first frames): a frame far above the
    // median (a program built at its first draw, an upload) shows in the 99th percentile.
    sdl::FrameStats frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.runFrames(1);
        frames.add(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["main_median_ms"] = frames.median();
    state.counters["main_p99_ms"] = frames.p99();
    state.counters["process_cpu_ms"] =
        (sdl::processCpuMs() - cpuBefore) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_FrameLevelAutoplay)
    ->ArgNames({"width", "height"})
    ->Args({720, 1280})
    ->Args({1536, 2048})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(600));

// The game's first start as on a first install: a fresh `thimble` process with Mesa's shader cache
// off and an empty program cache (both must be set before the GL loads, hence a process of its own),
// to its first presented frame of the main menu ("first frame after N ms" of --stats).
void BM_ColdFirstStart(benchmark::State& state) {
    char folder[] = "/tmp/thimble_bench_XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string dir = folder;
    int run = 0;
    for (auto _ : state) {
        const std::string runDir = dir + "/" + std::to_string(run++);
        std::filesystem::create_directories(runDir + "/cache");
        // The folder is ours (mkdtemp) and the binary's path is the build's own: nothing from outside
        // reaches the command.
        const std::string command =
            "MESA_SHADER_CACHE_DISABLE=true XDG_CACHE_HOME='" + runDir +
            "/cache' SDL_VIDEODRIVER=offscreen '" THIMBLE_APP_BINARY "' --stats --screenshot '" + runDir +
            "/first.png' --frames 1 --size 720x1280 --data-dir '" + runDir + "/data' 2>&1";
        std::FILE* out = popen(command.c_str(), "r");
        if (!out) {
            state.SkipWithError("cannot start thimble");
            break;
        }
        std::string text;
        char buf[512];
        while (std::fgets(buf, sizeof buf, out)) text += buf;
        const int status = pclose(out);
        double firstMs = -1.0;
        if (const size_t at = text.find("first frame after "); at != std::string::npos)
            firstMs = std::atof(text.c_str() + at + std::strlen("first frame after "));
        if (firstMs < 0.0) {
            const size_t at = text.find("window:");
            if (at != std::string::npos && status != 0)
                bench::skipNoWindow(state, text.substr(at, text.find('\n', at) - at));
            else
                state.SkipWithError(("thimble gave no first-frame time: " + text.substr(0, 300)).c_str());
            break;
        }
        state.SetIterationTime(firstMs / 1000.0);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ColdFirstStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(9));

}  // namespace
