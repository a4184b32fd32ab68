// Software rasteriser figures on a 512 × 512 paint mask: a frame that draws the tool into it, the
// garment drawn into it once, and the coverage read (scaled blit to 128 × 128, read back, mean red).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchWindow.h"
#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/render/render.h"
#include "game/stations/stains/CheckStainCompleted.h"

namespace {

using namespace engine;

constexpr int kMaskSize = 512;
constexpr int kGarmentLayer = 8;
constexpr int kToolLayer = 9;

/// A top-down projection camera over a 10 × 10 area at y = 0, drawing into `mask`; 150 other
/// renderers on the default layer stand for the rest of the shop.
Camera* buildStation(Runtime& rt, RenderTexture& mask) {
    Camera* cam = nullptr;
    rt.scenes().loadSceneNow("bench", [&](Scene& s) {
        GameObject* camObj = s.createObject("Projection");
        camObj->transform().setPosition({0, 10, 0});
        camObj->transform().setRotation(euler(90, 0, 0));  // looking down
        cam = camObj->addComponent<Camera>();
        cam->setOrthographic(true);
        cam->setOrthographicSize(5.0f);
        cam->setTargetTexture(&mask);

        auto box = std::make_shared<Mesh>(MeshBuilder::box({1, 1, 1}));
        auto lit = std::make_shared<Material>("lit");
        for (int i = 0; i < 150; ++i) {
            GameObject* go = s.createObject("Prop");
            go->transform().setPosition({float(i % 15) - 7.0f, 0.0f, float(i / 15) - 5.0f});
            auto* mr = go->addComponent<MeshRenderer>();
            mr->setSharedMesh(box);
            mr->setSharedMaterial(lit);
        }

        // The garment: a cloth of 32 × 32 cells over most of the area, a little wavy.
        GameObject* garment = s.createObject("Garment");
        garment->layer = kGarmentLayer;
        Mesh cloth = MeshBuilder::plane(8.0f, 7.0f, 32);
        std::vector<Vec3> v = cloth.vertices();
        for (Vec3& p : v) p.y = 0.1f * std::sin(p.x * 2.0f) * std::cos(p.z * 1.5f);
        cloth.setVertices(std::move(v));
        auto* mr = garment->addComponent<MeshRenderer>();
        mr->setSharedMesh(std::make_shared<Mesh>(std::move(cloth)));
        mr->setSharedMaterial(std::make_shared<Material>("lit"));

        // The tool's footprint: a quad of about 64 × 64 texels facing up.
        GameObject* tool = s.createObject("Sponge");
        tool->layer = kToolLayer;
        tool->transform().setPosition({0, 0.5f, 0});
        tool->transform().setRotation(euler(90, 0, 0));
        auto* tr = tool->addComponent<MeshRenderer>();
        tr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(1.25f, 1.25f)));
        auto paint = std::make_shared<Material>("Mask/Paint");
        paint->setColor(Color::red());
        tr->setSharedMaterial(paint);
    });
    return cam;
}

// One headless frame of the stain station: the projection camera draws the tool into the mask
// without clearing, the tool moving across the garment.
void BM_StainStationFrame(benchmark::State& state) {
    Runtime rt(7);
    RenderTexture mask(kMaskSize, kMaskSize);
    Camera* cam = buildStation(rt, mask);
    cam->setClearFlags(ClearFlags::Nothing);
    cam->setCullingMask(1 << kToolLayer);
    GameObject* sponge = bench::require(state, scenes().findObject("Sponge"), "object named Sponge");
    if (!sponge) return;
    Transform& tool = sponge->transform();
    int frame = 0;
    for (auto _ : state) {
        const float t = float(frame++ % 240) / 240.0f;
        tool.setPosition({-3.5f + 7.0f * t, 0.5f, 2.0f * std::sin(t * 12.0f)});
        rt.step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(mask.data());
}
BENCHMARK(BM_StainStationFrame)->Unit(benchmark::kMicrosecond);

// The garment drawn into the mask once over white with a replacement shader (the phase's start).
void BM_GarmentIntoMask(benchmark::State& state) {
    Runtime rt(7);
    RenderTexture mask(kMaskSize, kMaskSize);
    Camera* cam = buildStation(rt, mask);
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor(Color::white());
    cam->setCullingMask(1 << kGarmentLayer);
    cam->setReplacementShader("Mask/Untreated", "");
    cam->setEnabled(false);  // only the explicit renders
    for (auto _ : state) cam->Render();
    benchmark::DoNotOptimize(mask.data());
}
BENCHMARK(BM_GarmentIntoMask)->Unit(benchmark::kMicrosecond);

// The coverage read of the stain checker: the 512 × 512 mask blitted to 128 × 128 (bilinear), read
// back from the active render texture, and the mean of the red channel. The checker keeps its last
// reading while the mask is unchanged, so each read follows a change: of the whole mask (argument 0),
// or of a tool's band of rows (the argument's count), of which only the copy's rows it feeds are
// blitted again.
void BM_CoverageRead512(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Runtime rt(7);
    RenderTexture mask(kMaskSize, kMaskSize);
    for (int i = 0; i < kMaskSize * kMaskSize; ++i) mask.data()[i * 4] = uint8_t(i * 7);
    thimble::CheckStainCompleted* checker = nullptr;
    rt.scenes().loadSceneNow("bench", [&](Scene& s) {
        checker = s.createObject("Checker")->addComponent<thimble::CheckStainCompleted>();
    });
    checker->paintMask = &mask;
    benchmark::DoNotOptimize(checker->CalculateCompleted());
    int band = 0;
    for (auto _ : state) {
        if (rows == 0) {
            mask.markChanged();
        } else {
            const int first = (band++ * rows) % (kMaskSize - rows);
            mask.markRowsChanged(first, first + rows - 1);
        }
        benchmark::DoNotOptimize(checker->CalculateCompleted());
    }
}
BENCHMARK(BM_CoverageRead512)->ArgName("rows")->Arg(0)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
