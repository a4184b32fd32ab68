// Engine core figures: a frame of many components, an event raise, many waiting frame tasks.

#include <benchmark/benchmark.h>

#include "engine/core/core.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void onUpdate() override { ++ticks; }
};

class Waiter : public engine::Component {
public:
    engine::Task loop() {
        for (;;) co_await engine::nextFrame();
    }

protected:
    void onStart() override { startTask(loop()); }
};

// One frame with 1,000 components that each have an every-frame step (fixed step off).
void BM_Frame1000Components(benchmark::State& state) {
    engine::Runtime rt;
    rt.time().fixedDeltaTime = 0;
    rt.scenes().loadSceneNow("bench", [](engine::Scene& s) {
        for (int i = 0; i < 1000; ++i) s.createObject("t")->addComponent<Ticker>();
    });
    rt.step(0.016f);
    for (auto _ : state) rt.step(0.016f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000Components);

struct Listener {
    int sum = 0;
    void on(int v) { sum += v; }
};

void BM_RaiseEvent10Listeners(benchmark::State& state) {
    engine::Event<int> e;
    Listener l[10];
    for (auto& x : l) e.add(&x, &Listener::on);
    for (auto _ : state) e.raise(1);
    benchmark::DoNotOptimize(l[0].sum);
}
BENCHMARK(BM_RaiseEvent10Listeners);

// 1,000 frame tasks, each waiting for the next frame, resumed once per frame.
void BM_Frame1000TasksWaitingNextFrame(benchmark::State& state) {
    engine::Runtime rt;
    rt.time().fixedDeltaTime = 0;
    rt.scenes().loadSceneNow("bench", [](engine::Scene& s) {
        for (int i = 0; i < 1000; ++i) s.createObject("w")->addComponent<Waiter>();
    });
    rt.step(0.016f);
    for (auto _ : state) rt.step(0.016f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000TasksWaitingNextFrame);

}  // namespace
