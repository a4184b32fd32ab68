// One level as `thimble --headless --seed 1` plays it: the shipped content on a 720 x 1280 screen,
// the level scene built, then the autoplay's gestures through every station (sewing, washing,
// stains, ironing, printing, stickers) to the level's end, the paint masks drawn and read on the
// CPU each frame. Each iteration starts from a fresh runtime with the same seed, so every one plays
// the same level; setting the runtime up and tearing it down are not timed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/LevelTrace.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/levelflow/Playbook.h"

namespace {

void BM_HeadlessLevel(benchmark::State& state) {
    constexpr float kDt = 1.0f / 60.0f;
    constexpr long kMostFrames = 60L * 600;  // the headless run's own limit of ten minutes
    long frames = 0;
    int phases = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<engine::Runtime>(1);
        rt->addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        rt->addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
        engine::platform::installRecordingServices(*rt);
        engine::installFrameServices(*rt);
        rt->service<engine::input::Input>()->setScreenSize(720, 1280);
        thimble::content::registerScenes(rt->scenes());
        const auto* playbook = engine::assets::database().load<thimble::Playbook>("Autoplay/Playbook");
        state.ResumeTiming();

        rt->scenes().loadSceneNow(thimble::content::kLevelScene);
        engine::GameObject* autoplay = rt->scenes().activeScene().createObject("Autoplay");
        auto* trace = autoplay->addComponent<thimble::LevelTrace>([](const std::string&) {});
        autoplay->addComponent<thimble::GesturePlayer>(playbook, [](const std::string&) {});
        frames = 0;
        while (!trace->gameEnded() && frames < kMostFrames) {
            rt->step(kDt);
            ++frames;
        }
        phases = trace->phasesEnded();

        state.PauseTiming();
        const bool ended = trace->gameEnded();
        rt.reset();
        state.ResumeTiming();
        if (!ended) {
            state.SkipWithError("the level did not end within ten minutes of game time");
            return;
        }
    }
    state.SetLabel(std::to_string(frames) + " frames, " + std::to_string(phases) + " phases");
}
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond);

}  // namespace
