// What the window leaves undrawn: meshes and sprites wholly outside the camera's view cost no draw
// call, and anything that may show (crossing an edge, around the camera) is still drawn.

#include <glm/gtc/matrix_transform.hpp>

#include "WindowFixture.h"
#include "engine/backend/gles/GlScene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

TEST(CullingTest, ABoxMayShowUnlessWhollyBeyondOneSide) {
    // A GL camera at the origin looking down -z, 90° across, from 0.5 to 50.
    const Mat4 viewProj = glm::perspective(glm::radians(90.0f), 1.0f, 0.5f, 50.0f);
    const Bounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    struct Case {
        const char* what;
        Vec3 at;
        Vec3 scale;
        bool shows;
    } cases[] = {
        {"in front", {0, 0, -5}, Vec3(1), true},
        {"far to the left", {-20, 0, -5}, Vec3(1), false},
        {"above", {0, 20, -5}, Vec3(1), false},
        {"behind the camera", {0, 0, 5}, Vec3(1), false},
        {"past the far plane", {0, 0, -60}, Vec3(1), false},
        {"across the left edge", {-5, 0, -5}, Vec3(1.5f), true},
        {"around the camera", {0, 0, 0}, Vec3(200), true},
        {"a flat one in front", {0, 0, -5}, Vec3(1, 1, 0), true},
    };
    for (const Case& c : cases) {
        const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), c.at), c.scale);
        EXPECT_EQ(gles::mayShow(unit, viewProj * model), c.shows) << c.what;
    }
}

class CullingDrawTest : public WindowTest {
protected:
    GameObject* box(Scene& s, Vec3 at, Color color) {
        GameObject* o = s.createObject("Box");
        o->transform().setPosition(at);
        auto* mr = o->addComponent<MeshRenderer>();
        mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::box({1, 1, 1})));
        auto mat = std::make_shared<Material>("unlit");
        mat->setColor(color);
        mr->setSharedMaterial(mat);
        return o;
    }
};

TEST_F(CullingDrawTest, OnlyWhatMayShowIsDrawn) {
    const Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
    rt->scenes().loadSceneNow("Culling", [&](Scene& s) {
        GameObject* camObj = s.createObject("Camera");
        camObj->transform().setPosition({0, 0, -10});
        auto* cam = camObj->addComponent<Camera>();
        cam->setOrthographic(true);  // 10 units high, centred on the camera
        cam->setClearFlags(ClearFlags::SolidColor);
        cam->setBackgroundColor(Color::black());
        box(s, {0, 0, 0}, red);
        for (int i = 0; i < 30; ++i) box(s, {40.0f + 2.0f * static_cast<float>(i), 0, 0}, red);  // far right
        box(s, {0, -5.0f, 0}, blue);  // half of it over the bottom edge
        auto* sprite = s.createObject("Sprite")->addComponent<SpriteRenderer>();
        sprite->transform().setPosition({0, 40, 0});  // far above
    });
    refresh();
    window->runFrames(1);
    EXPECT_EQ(window->drawCalls(), 2) << "the box in view and the one across the edge";
    const int w = window->drawableWidth(), h = window->drawableHeight();
    EXPECT_TRUE(near(pixel(w / 2, h / 2), red));
    EXPECT_TRUE(near(pixel(w / 2, 2), blue)) << "the part inside the edge shows";
}

}  // namespace
}  // namespace thimble::rendertest
