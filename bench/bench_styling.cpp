// The decorating station: one drag step of a placed decoration (the ray cast on the garment's mesh
// and the turn to face outward), and one frame of the decorating phase with ten decorations on the
// garment over three printed layers (and, to compare, with none), in the window at 720 × 1280
// (drawing waited for).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "bench/BenchWindow.h"
#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render.h"
#include "game/levelflow/GameManager.h"
#include "game/stations/decorating/InstantiateDecoration.h"
#include "game/stations/patterns/PatternSprite.h"
#include "game/stations/patterns/ProjectOnMesh.h"

namespace {

using namespace engine;

void services(Runtime& rt) {
    rt.addService<prefs::Store>(std::make_unique<prefs::MemoryStore>());
    rt.addService(std::make_unique<assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    platform::installRecordingServices(rt);
    installFrameServices(rt);
}

/// The dress's level, on to its decorating phase with the camera arrived.
void toDecorating(Runtime& rt, const std::function<void(int)>& frames) {
    std::string error;
    thimble::content::LevelOptions options;
    options.garment = thimble::content::findGarment("Clothes/02_Dress", error);
    thimble::content::registerScenes(rt.scenes(), options);
    rt.scenes().loadSceneNow(thimble::content::kLevelScene);
    frames(2);
    thimble::GameManager* gm = thimble::GameManager::instance();
    for (int guard = 0; gm->currentPhase != thimble::Phases::Decorate && guard < 30; ++guard)
        gm->CompleteCurrentPhase();
    frames(120);  // the camera's glide
}

/// A new decoration from the first button there is.
thimble::ProjectOnMesh* spawn() {
    for (auto* button : scenes().findObjectsOfType<thimble::InstantiateDecoration>())
        if (GameObject* d = button->NewDeco()) return d->getComponent<thimble::ProjectOnMesh>();
    return nullptr;
}

Vec2 onScreen(const Vec3& world) {
    const Vec3 s = Camera::main()->worldToScreenPoint(world);
    return {s.x, s.y};
}

void BM_DecorationDragStep(benchmark::State& state) {
    Runtime rt(3);
    services(rt);
    toDecorating(rt, [&](int n) { rt.run(n, 1.0f / 60.0f); });
    thimble::ProjectOnMesh* deco = spawn();
    if (!deco) {
        state.SkipWithError("no decoration to drag");
        return;
    }
    const Vec3 garment = thimble::GameManager::instance()->fixedCloth->transform().position();
    const Vec2 a = onScreen(garment + Vec3(-0.3f, 0.0f, 0.2f)),
               b = onScreen(garment + Vec3(0.3f, 0.0f, -0.3f));
    bool odd = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deco->DragTo(odd ? a : b));
        odd = !odd;
    }
}
BENCHMARK(BM_DecorationDragStep)->Unit(benchmark::kMicrosecond);

void BM_DecoratingFrameWindow(benchmark::State& state) {
    Runtime rt(3);
    services(rt);
    sdl::SdlRunner window(rt);
    const sdl::WindowOptions o = bench::windowOptions(/*finishEachFrame=*/true);
    if (!window.open(o)) {
        bench::skipNoWindow(state, window.error());
        return;
    }
    toDecorating(rt, [&](int n) { window.runFrames(n); });
    // Three printed layers under the decorations, spread over the garment.
    for (auto* layer : scenes().findObjectsOfType<thimble::PatternSprite>(true)) {
        layer->gameObject().transform().parent()->gameObject().setActive(true);
        layer->texture = "Sprites/Patterns/dots";
        layer->clip = 1.0f;
    }
    const Vec3 garment = thimble::GameManager::instance()->fixedCloth->transform().position();
    for (int i = 0; i < state.range(0); ++i) {
        thimble::ProjectOnMesh* deco = spawn();
        if (!deco) break;
        const Vec3 at = garment + Vec3(-0.5f + 0.25f * static_cast<float>(i % 5), 0.0f, i < 5 ? 0.3f : -0.4f);
        deco->DragTo(onScreen(at));
        if (deco->plane) deco->plane->setActive(false);
    }
    window.runFrames(10);
    for (auto _ : state) window.runFrames(1);
    state.counters["cpu_median_ms"] = window.frameMsMedian();
    state.counters["cpu_p99_ms"] = window.frameMsP99();
}
BENCHMARK(BM_DecoratingFrameWindow)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(bench::minTime(3.0));

}  // namespace
