// Interface figures: routing the pointer through a canvas of 200 elements.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/ui/ui.h"

namespace {

// A shop-like screen: 20 rows (each an image) of 9 buttons (each an image and a button): 200 elements.
struct UiScreen {
    engine::Runtime rt;
    engine::input::Input& input = rt.addService(std::make_unique<engine::input::Input>(1080, 1920));
    engine::ui::EventSystem& events = engine::ui::eventSystem();
    int clicks = 0;

    UiScreen() {
        rt.time().fixedDeltaTime = 0;
        rt.scenes().loadSceneNow("bench", [&](engine::Scene& s) {
            engine::GameObject* canvas = s.createObject("Canvas");
            canvas->addComponent<engine::ui::Canvas>();
            for (int row = 0; row < 20; ++row) {
                engine::GameObject* r = s.createObject("row", canvas);
                auto& rr = engine::ui::RectTransform::of(*r);
                rr.anchorMin = rr.anchorMax = rr.pivot = {0, 0};
                rr.anchoredPosition = {0, 60.0f * static_cast<float>(row)};
                rr.sizeDelta = {720, 60};
                r->addComponent<engine::ui::Image>();
                for (int col = 0; col < 9; ++col) {
                    engine::GameObject* b = s.createObject("button", r);
                    auto& br = engine::ui::RectTransform::of(*b);
                    br.anchorMin = br.anchorMax = br.pivot = {0, 0};
                    br.anchoredPosition = {80.0f * static_cast<float>(col), 5};
                    br.sizeDelta = {70, 50};
                    b->addComponent<engine::ui::Image>();
                    b->addComponent<engine::ui::Button>()->onClick.add([this] { ++clicks; });
                }
            }
        });
        rt.step(0.016f);
    }
};

// One frame in which the finger goes down and up on a button of the middle row: enter, down, up,
// click and exit are routed.
void BM_TapFrame200Elements(benchmark::State& state) {
    UiScreen ui;
    // Canvas scale 1.5 on this screen: row 10, button 4 is at (4 × 80 + 35, 600 + 30) canvas units.
    const engine::Vec2 p{355.0f * 1.5f, 630.0f * 1.5f};
    for (auto _ : state) {
        ui.input.press(p);
        ui.input.release(p);
        ui.rt.step(0.016f);
    }
    if (ui.clicks != static_cast<int>(state.iterations())) state.SkipWithError("the tap did not click");
}
BENCHMARK(BM_TapFrame200Elements);

// Finding the element under a point alone, over a button and over empty space (the full walk).
void BM_Raycast200Elements(benchmark::State& state) {
    UiScreen ui;
    const engine::Vec2 points[] = {{355.0f * 1.5f, 630.0f * 1.5f}, {1000.0f, 1900.0f}};
    const engine::Vec2 p = points[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(ui.events.raycast(p));
}
BENCHMARK(BM_Raycast200Elements)->Arg(0)->Arg(1);

}  // namespace
