// The sewing and the customers: laying a stitch (a copy of the stitch template), and one frame of
// the shipped level with 200 stitches on the garment and the three customers animated, headless and
// in the window at 720 × 1280 (drawing waited for). The level waits in its Intro under the main menu,
// where the customers idle behind the counter and the garment lies in view, a state it keeps.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BenchWindow.h"
#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/SewingStation.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"

namespace {

using namespace engine;

void services(Runtime& rt) {
    rt.addService<prefs::Store>(std::make_unique<prefs::MemoryStore>());
    rt.addService(std::make_unique<assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    platform::installRecordingServices(rt);
    installFrameServices(rt);
}

void loadShirtLevel(Runtime& rt) {
    std::string error;
    thimble::content::LevelOptions options;
    options.garment = thimble::content::findGarment("Clothes/00_Shirt", error);
    thimble::content::registerScenes(rt.scenes(), options);
    rt.scenes().loadSceneNow(thimble::content::kLevelScene);
}

GameObject* stitchesOfTheFirstPass(Runtime& rt) {
    return rt.scenes().findObject("Stitches_Sewing_1");
}

/// Lays `n` stitches along the first pass's seam, as the sewing station does.
bool layStitches(Runtime& rt, int n) {
    GameObject* parent = stitchesOfTheFirstPass(rt);
    GameObject* start = rt.scenes().findObject("SeamStart_Sewing_1");
    GameObject* end = rt.scenes().findObject("SeamEnd_Sewing_1");
    if (!parent || !start || !end) return false;
    const Vec3 from = start->transform().position();
    const Vec3 to = end->transform().position();
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        GameObject* s = rt.scenes().instantiate(thimble::content::kStitchTemplate, from + (to - from) * k,
                                                quat::identity, parent);
        s->transform().setLocalScale(Vec3(0.13f));
    }
    return true;
}

constexpr const char* kSeam =
    "first sewing pass's stitches and seam ends (Stitches_Sewing_1, SeamStart_Sewing_1, SeamEnd_Sewing_1)";

void BM_InstantiateStitch(benchmark::State& state) {
    Runtime rt(3);
    services(rt);
    loadShirtLevel(rt);
    rt.step(1.0f / 60.0f);
    GameObject* parent = bench::require(state, stitchesOfTheFirstPass(rt), kSeam);
    if (!parent) return;
    const Vec3 at = parent->transform().position();
    int laid = 0;
    for (auto _ : state) {
        GameObject* s =
            rt.scenes().instantiate(thimble::content::kStitchTemplate, at, quat::identity, parent);
        s->transform().setLocalScale(Vec3(0.13f));
        if (++laid == 500) {  // clear them away now and then, off the clock
            state.PauseTiming();
            for (Transform* t : parent->transform().children()) destroy(t->gameObject());
            rt.step(1.0f / 60.0f);
            laid = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_InstantiateStitch)->Unit(benchmark::kMicrosecond);

void BM_SewnGarmentAndCustomersFrameHeadless(benchmark::State& state) {
    Runtime rt(3);
    services(rt);
    loadShirtLevel(rt);
    rt.run(60, 1.0f / 60.0f);
    if (!layStitches(rt, 200)) {
        state.SkipWithError((std::string("the scene has no ") + kSeam).c_str());
        return;
    }
    rt.step(1.0f / 60.0f);
    for (auto _ : state) rt.step(1.0f / 60.0f);
}
BENCHMARK(BM_SewnGarmentAndCustomersFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_SewnGarmentAndCustomersFrameWindow(benchmark::State& state) {
    Runtime rt(3);
    services(rt);
    sdl::SdlRunner window(rt);
    const sdl::WindowOptions o = bench::windowOptions(/*finishEachFrame=*/true);
    if (!window.open(o)) {
        bench::skipNoWindow(state, window.error());
        return;
    }
    loadShirtLevel(rt);
    window.runFrames(60);
    if (!layStitches(rt, 200)) {
        state.SkipWithError((std::string("the scene has no ") + kSeam).c_str());
        return;
    }
    window.runFrames(10);
    for (auto _ : state) window.runFrames(1);
    state.counters["draws"] = window.drawCalls();
    state.counters["cpu_median_ms"] = window.frameMsMedian();
    state.counters["cpu_p99_ms"] = window.frameMsP99();
}
BENCHMARK(BM_SewnGarmentAndCustomersFrameWindow)->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(3.0));

}  // namespace
