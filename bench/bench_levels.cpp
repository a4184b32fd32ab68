// A whole level of the shipped scene, headless, as `thimble --headless --levels N` plays it: the
// autoplay's gestures through every phase, the end screen (payout, claim, chests every third
// level) and the way on to the next level's scene.

#include <benchmark/benchmark.h>

#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/LevelSeries.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/levelflow/Playbook.h"

namespace {

void BM_LevelWithEndScreenHeadless(benchmark::State& state) {
    engine::Runtime rt(3);
    rt.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
    rt.addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    engine::platform::installRecordingServices(rt);
    engine::installFrameServices(rt);
    thimble::content::registerScenes(rt.scenes());
    rt.scenes().loadSceneNow(thimble::content::kLevelScene);
    const auto* playbook = engine::assets::database().load<thimble::Playbook>("Autoplay/Playbook");
    engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
    autoplay->addComponent<thimble::GesturePlayer>(playbook, [](const std::string&) {});
    auto* series = autoplay->addComponent<thimble::LevelSeries>([](const std::string&) {});
    rt.scenes().dontDestroyOnLoad(*autoplay);
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        const int target = series->levelsDone() + 1;
        while (series->levelsDone() < target) rt.step(dt);
    }
    state.SetLabel("levels " + std::to_string(series->levelsDone()));
}
BENCHMARK(BM_LevelWithEndScreenHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
