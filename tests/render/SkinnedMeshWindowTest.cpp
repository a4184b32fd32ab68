// A skinned mesh renderer whose shared mesh is swapped and whose blend-shape weights move the drawn
// shape, drawn the same by the window and by the software rasteriser (a camera into a texture).

#include <memory>

#include "WindowFixture.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

// A 2 × 2 quad at `at` in one vertex colour, with one shape that moves it by `slide`.
std::shared_ptr<Mesh> slidingQuad(const Vec3& at, const Vec3& slide, const Color& color) {
    Mesh m = MeshBuilder::quad(2, 2);
    std::vector<Vec3> v = m.vertices();
    for (Vec3& p : v) p += at;
    m.setVertices(v);
    m.setColors(std::vector<Color>(m.vertexCount(), color));
    m.addBlendShape({"Slide", std::vector<Vec3>(m.vertexCount(), slide), {}});
    return std::make_shared<Mesh>(std::move(m));
}

class SkinnedMeshWindowTest : public WindowTest {
protected:
    void stage() {
        rt->scenes().loadSceneNow("Skinned", [&](Scene& s) {
            auto camera = [&](const char* name) {
                GameObject* o = s.createObject(name);
                o->transform().setPosition({0, 0, -5});
                auto* c = o->addComponent<Camera>();
                c->setOrthographic(true);
                c->setOrthographicSize(5.0f);
                c->setClearFlags(ClearFlags::SolidColor);
                c->setBackgroundColor(Color::black());
                return c;
            };
            screen = camera("Screen");
            painter = camera("Painter");
            painter->setTargetTexture(&texture);
            renderer = s.createObject("Customer")->addComponent<SkinnedMeshRenderer>();
            renderer->setSharedMaterial(std::make_shared<Material>("unlit"));
        });
    }
    /// What the window and the texture show at a world point.
    Color onScreen(const Vec3& world) {
        const Vec3 p = screen->worldToScreenPoint(world);
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Color inTexture(const Vec3& world) const {
        const Vec3 p = painter->worldToScreenPoint(world);
        return texture.getPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void expectBoth(const Vec3& world, const Color& c) {
        EXPECT_TRUE(near(onScreen(world), c)) << "window at " << world.x << ", " << world.y;
        EXPECT_TRUE(near(inTexture(world), c)) << "texture at " << world.x << ", " << world.y;
    }
    void frame() {
        window->runFrames(1);
        refresh();
    }

    RenderTexture texture{64, 64};
    Camera* screen = nullptr;
    Camera* painter = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMeshWindowTest, WeightsMoveTheShapeAndASwappedMeshDrawsWithTheWeightsItFinds) {
    stage();
    renderer->setSharedMesh(slidingQuad({-2, 0, 0}, {4, 0, 0}, Color::red()));
    frame();
    expectBoth({-2, 0, 0}, Color::red());
    expectBoth({2, 0, 0}, Color::black());

    renderer->setBlendShapeWeight(0, 100.0f);
    frame();
    expectBoth({-2, 0, 0}, Color::black());
    expectBoth({2, 0, 0}, Color::red());
    keepShot("skinned_weighted");

    // Another body, with the weight it has: its own shape moves it down.
    renderer->setSharedMesh(slidingQuad({0, 3, 0}, {0, -6, 0}, Color::green()));
    frame();
    expectBoth({2, 0, 0}, Color::black());
    expectBoth({0, 3, 0}, Color::black());
    expectBoth({0, -3, 0}, Color::green());
    renderer->setBlendShapeWeight(0, 0.0f);
    frame();
    expectBoth({0, 3, 0}, Color::green());
}

}  // namespace
}  // namespace thimble::rendertest
