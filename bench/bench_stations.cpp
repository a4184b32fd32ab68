// The window's frame time at the stain and ironing stations: the level scene with the dress, at
// 720 × 1280 offscreen (llvmpipe when there is no GPU), the finger scrubbing or ironing round and
// round over the garment, so that every frame draws the tool into the paint mask, reads the mask
// back, uploads it and draws the garment with it. Each iteration is one whole frame (events, step,
// drawing waited for, presenting); the median and the 99th percentile are reported with the number
// of cores. A frame at the counter (Decorate, a finger held on the garment's surface) is measured the same
// way, so that the stations' figures can be read against the rest of the game on a busy machine.
// Skipped where no GL ES 3 context can be made.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench/BenchWindow.h"
#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/levelflow/GameManager.h"
#include "game/ui/OverButton.h"

namespace {

using namespace engine;

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

/// Plays the dress's level in the window up to `phase`, then drags `tool` round in circles of
/// `radius` world units about the garment's middle for every iteration.
void stationFrames(benchmark::State& state, thimble::Phases phase, const char* tool, const char* projection,
                   float radius) {
    Runtime rt(3);
    rt.addService<prefs::Store>(std::make_unique<prefs::MemoryStore>());
    rt.addService(std::make_unique<assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    platform::installRecordingServices(rt);
    installFrameServices(rt);
    sdl::SdlRunner window(rt);
    const sdl::WindowOptions o = bench::windowOptions(/*finishEachFrame=*/true);
    if (!window.open(o)) {
        bench::skipNoWindow(state, window.error());
        return;
    }
    std::string error;
    thimble::content::LevelOptions level;
    level.garment = thimble::content::findGarment("Clothes/02_Dress", error);
    thimble::content::registerScenes(rt.scenes(), level);
    rt.scenes().loadSceneNow(thimble::content::kLevelScene);
    window.runFrames(2);
    thimble::GameManager* gm = thimble::GameManager::instance();
    while (gm->currentPhase != phase) gm->CompleteCurrentPhase();
    thimble::OverButton::setIsOver(false);  // as Start releases the menu's guard
    window.runFrames(90);                   // the camera arrives

    GameObject* target =
        bench::require(state, rt.scenes().findObject(tool), std::string("object named ") + tool);
    Collider* grip =
        target ? bench::require(state, target->getComponent<Collider>(), std::string("collider on ") + tool)
               : nullptr;
    GameObject* maskCamera = projection ? bench::require(state, rt.scenes().findObject(projection),
                                                         std::string("object named ") + projection)
                                        : nullptr;
    if (!grip || (projection && !maskCamera)) return;
    Camera* cam = Camera::main();
    auto* in = rt.service<input::Input>();
    const Vec3 centre = grip->bounds().center();
    const Vec3 s = cam->worldToScreenPoint(centre);
    const Vec2 from{s.x, s.y};
    const float pixelsPerUnit = static_cast<float>(window.drawableHeight()) / 9.0f;
    in->press(from);
    window.runFrames(1);
    const Camera* maskView = maskCamera ? maskCamera->getComponent<Camera>() : nullptr;
    const Texture* mask = maskView ? maskView->targetTexture() : nullptr;
    const uint64_t versionBefore = mask ? mask->version() : 0;

    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(frame++) * 0.12f;
        // Round the garment's middle, starting from where the tool was picked up.
        in->move(from + Vec2(-1.6f + radius * std::cos(a), radius * std::sin(a)) * pixelsPerUnit);
        const auto t0 = std::chrono::steady_clock::now();
        window.runFrames(1);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000.0);
    }
    in->release(from);
    // How often the paint mask changed (and so was uploaded) per frame: 1 while the tool moves.
    if (mask)
        state.counters["mask_changes_per_frame"] =
            static_cast<double>(mask->version() - versionBefore) / static_cast<double>(std::max(1, frame));
    state.counters["median_ms"] = quantile(ms, 0.5);
    state.counters["p99_ms"] = quantile(ms, 0.99);
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}

void BM_WindowStainPhaseFrame(benchmark::State& state) {
    stationFrames(state, thimble::Phases::StainRemoval, "Sponge", "StainProjection", 1.2f);
}
BENCHMARK(BM_WindowStainPhaseFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(600));

void BM_WindowIroningPhaseFrame(benchmark::State& state) {
    stationFrames(state, thimble::Phases::Ironing, "Iron", "IronProjection", 1.5f);
}
BENCHMARK(BM_WindowIroningPhaseFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(600));

void BM_WindowCounterPhaseFrame(benchmark::State& state) {
    stationFrames(state, thimble::Phases::Decorate, "GarmentSurface", nullptr, 0.0f);
}
BENCHMARK(BM_WindowCounterPhaseFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(600));

}  // namespace
