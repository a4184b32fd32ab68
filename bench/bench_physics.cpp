// Physics figures: a ray cast against a field of 100 colliders, and a fixed step with triggers.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"

namespace {

// 100 colliders, boxes and spheres alternating, turned and scaled, in a 20 × 20 × 40 volume.
void buildField(engine::Runtime& rt, int triggers) {
    rt.scenes().loadSceneNow("bench", [&](engine::Scene& s) {
        engine::Random& rnd = rt.random();
        for (int i = 0; i < 100; ++i) {
            // Not "c" + to_string(i): GCC 12 at -O3 reports a false -Wrestrict for that concatenation.
            engine::GameObject* go = s.createObject(std::string("c").append(std::to_string(i)));
            go->transform().setPosition(
                {rnd.range(-10.0f, 10.0f), rnd.range(-10.0f, 10.0f), rnd.range(5.0f, 45.0f)});
            go->transform().setRotation(
                engine::euler(rnd.range(0.0f, 360.0f), rnd.range(0.0f, 360.0f), 0.0f));
            go->transform().setLocalScale(engine::Vec3(rnd.range(0.5f, 2.0f)));
            engine::Collider* c = nullptr;
            if (i % 2 == 0)
                c = go->addComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(1.0f, 2.0f, 0.5f));
            else
                c = go->addComponent<engine::SphereCollider>(engine::Vec3(0.0f), 0.75f);
            c->setIsTrigger(i < triggers);
        }
    });
}

std::vector<engine::Ray> rays(engine::Random& rnd, int n) {
    std::vector<engine::Ray> out;
    for (int i = 0; i < n; ++i) {
        const engine::Vec3 target{rnd.range(-10.0f, 10.0f), rnd.range(-10.0f, 10.0f), 25.0f};
        out.push_back({{0, 0, -5}, glm::normalize(target - engine::Vec3(0, 0, -5))});
    }
    return out;
}

// The nearest hit of one ray among 100 colliders (what every press does).
void BM_Raycast100Colliders(benchmark::State& state) {
    engine::Runtime rt(7);
    buildField(rt, 0);
    const std::vector<engine::Ray> rs = rays(rt.random(), 64);
    engine::PhysicsWorld& world = engine::physics();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto hit = world.raycast(rs[i++ & 63]);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_Raycast100Colliders);

// One fixed step with 10 triggers among the 100 colliders: every shape placed anew, every pair tested.
void BM_FixedStep10TriggersOf100(benchmark::State& state) {
    engine::Runtime rt(7);
    buildField(rt, 10);
    engine::PhysicsWorld& world = engine::physics();
    for (auto _ : state) world.fixedStep();
    state.counters["pairs"] = double(world.overlapCount());
}
BENCHMARK(BM_FixedStep10TriggersOf100);

}  // namespace
