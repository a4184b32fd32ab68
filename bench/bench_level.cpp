// One frame of the shipped level scene, headless: every component, the pointer routing, the
// physics step and the tweens, but no drawing.

#include <benchmark/benchmark.h>

#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"

namespace {

void BM_LevelFrameHeadless(benchmark::State& state) {
    engine::Runtime rt(3);
    rt.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
    rt.addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    engine::platform::installRecordingServices(rt);
    engine::installFrameServices(rt);
    thimble::content::registerScenes(rt.scenes());
    rt.scenes().loadSceneNow(thimble::content::kLevelScene);
    rt.run(120, 1.0f / 60.0f);  // past the first frame and the opening glide
    for (auto _ : state) rt.step(1.0f / 60.0f);
}
BENCHMARK(BM_LevelFrameHeadless);

}  // namespace
