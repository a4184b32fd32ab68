/*
 * Checks how a camera maps between world, viewport and screen space, which camera counts as the
 * main one, when cameras draw, and how a render texture stores its pixels. The camera cases create
 * a Runtime first, because addCamera puts its objects into the active scene. Without an Input
 * service or a target texture the screen is 720 by 1280, and many expected numbers rest on that.
 * The mapping cases either compare with results worked out by hand or send a point there and back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

using namespace engine;

namespace {

// Compares each component with an absolute tolerance, so callers working with distant points pass
// a larger one.
void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Needs a live Runtime, since the object goes into the active scene. The default tag makes the
// camera a candidate for Camera::main(); pass another tag to keep it out.
Camera* addCamera(const char* name, const Vec3& at, const Quat& rot, const char* tag = "MainCamera") {
    GameObject* go = scenes().activeScene().createObject(name);
    go->tag = tag;
    go->transform().setPosition(at);
    go->transform().setRotation(rot);
    return go->addComponent<Camera>();
}

}  // namespace

TEST(Camera, WorldToScreenFollowsTheLeftHandedFrameAndTheScreenSize) {
    Runtime rt;
    Camera* cam = addCamera("cam", Vec3(0.0f), Quat(1, 0, 0, 0));
    // No Input service: the phone portrait screen.
    EXPECT_EQ(cam->pixelWidth(), 720);
    EXPECT_EQ(cam->pixelHeight(), 1280);

    // Straight ahead is the screen's centre, z the distance along forward; +x is to the right.
    expectNear(cam->worldToScreenPoint({0, 0, 10}), {360, 640, 10});
    EXPECT_GT(cam->worldToScreenPoint({1, 0, 10}).x, 360.0f);
    EXPECT_GT(cam->worldToScreenPoint({0, 1, 10}).y, 640.0f);
    // The vertical field of view reaches the top edge; the aspect the right edge.
    const float halfH = 10.0f * std::tan(30.0f * kDeg2Rad);
    // At distance 10 the half height is 10 * tan(30°), about 5.77, and the half width is that
    // times 720/1280, about 3.25. The point is therefore the top right corner of the view.
    expectNear(cam->worldToScreenPoint({halfH * 720.0f / 1280.0f, halfH, 10}), {720, 1280, 10});

    // Turned to look along +x, the right-hand side is -z.
    cam->transform().setRotation(euler(0, 90, 0));
    expectNear(cam->worldToScreenPoint({5, 0, 0}), {360, 640, 5});
    EXPECT_GT(cam->worldToScreenPoint({5, 0, -1}).x, 360.0f);

    // The Input service's screen, then a target texture, give the size.
    auto& in = rt.addService(std::make_unique<input::Input>(1000, 500));
    // 1000 / 500 = 2. The camera existed before the service was added, so the size is looked up
    // when asked for and not fixed at creation.
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    RenderTexture tex(64, 32);
    cam->setTargetTexture(&tex);
    // The target texture takes precedence over the Input service's 1000 by 500 screen for as long
    // as it is set.
    EXPECT_EQ(cam->pixelWidth(), 64);
    EXPECT_EQ(cam->pixelHeight(), 32);
    cam->setTargetTexture(nullptr);
    in.setScreenSize(300, 600);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    struct Setup {
        const char* name;
        bool orthographic;
        Vec3 position;
        Vec3 eulerDegrees;
    };
    const Setup setups[] = {
        {"perspective, identity", false, {0, 0, 0}, {0, 0, 0}},
        {"perspective, placed and turned", false, {3, 12, -20}, {25, -40, 10}},
        {"orthographic, identity", true, {0, 0, 0}, {0, 0, 0}},
        {"orthographic, placed and turned", true, {-4, 2, 7}, {90, 0, 0}},
    };
    // In camera-local terms (right, up, forward distance), so every point is in front.
    const Vec3 localPoints[] = {{0, 0, 5}, {1, 2, 3}, {-3, -1, 40}, {0.5f, -4, 0.6f}, {10, 10, 200}};

    for (const Setup& s : setups) {
        SCOPED_TRACE(s.name);
        // A new Runtime per setup keeps the cameras of earlier rounds out of the scene.
        Runtime rt;
        Camera* cam = addCamera("cam", s.position, euler(s.eulerDegrees));
        cam->setOrthographic(s.orthographic);
        cam->setOrthographicSize(4.0f);
        for (const Vec3& local : localPoints) {
            const Vec3 world = cam->transform().transformPoint(local);
            const Vec3 screen = cam->worldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            // The allowed error grows with the distance, as float rounding does: about 0.003 at
            // depth 0.6 and about 0.4 at depth 200.
            expectNear(cam->screenToWorldPoint(screen), world, 2e-3f * (1.0f + local.z));
            const Vec3 viewport = cam->worldToViewportPoint(world);
            // Viewport coordinates run from 0 to 1 across the screen, so scaling by 720 and 1280
            // must give the screen point; the depth is the same in both.
            expectNear(Vec3(viewport.x * 720.0f, viewport.y * 1280.0f, viewport.z), screen, 1e-2f);
            expectNear(cam->viewportToWorldPoint(viewport), world, 2e-3f * (1.0f + local.z));
        }
    }
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
    Runtime rt;
    rt.addService(std::make_unique<input::Input>(800, 400));
    Camera* cam = addCamera("cam", {0, 0, -10}, Quat(1, 0, 0, 0));
    cam->setOrthographic(true);
    cam->setOrthographicSize(3.0f);
    // With size 3 the view reaches 3 up and, at aspect 800/400 = 2, 6 to the side, so this is the
    // top right corner. The depth is 0 - (-10) = 10.
    expectNear(cam->worldToScreenPoint({6, 3, 0}), {800, 400, 10});
    // The opposite corner, 5 further away: in an orthographic view depth does not move a point on
    // the screen.
    expectNear(cam->worldToScreenPoint({-6, -3, 5}), {0, 0, 15});
    expectNear(cam->screenToWorldPoint({400, 200, 2}), {0, 0, -8});
}

TEST(Camera, ScreenPointToRayStartsOnTheNearPlaneAndPointsThroughThePixel) {
    Runtime rt;
    Camera* cam = addCamera("cam", {1, 2, 3}, euler(0, 90, 0));
    cam->setNearClipPlane(0.5f);

    const Ray centre = cam->screenPointToRay({360, 640});
    // The camera stands at x = 1 and looks along +x, so the near plane at 0.5 puts the origin at x
    // = 1.5.
    expectNear(centre.origin, Vec3(1.5f, 2, 3));
    expectNear(centre.direction, Vec3(1, 0, 0));

    // Any pixel: the ray passes through the world point the pixel shows at any depth.
    for (const Vec2 px : {Vec2(0, 0), Vec2(720, 1280), Vec2(100, 900)}) {
        const Ray r = cam->screenPointToRay(px);
        EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-5f);
        const Vec3 far = cam->screenToWorldPoint({px.x, px.y, 30});
        expectNear(glm::normalize(far - r.origin), r.direction, 1e-4f);
        // The origin's depth along forward is 0.5 for slanted rays too: it lies on the near plane,
        // not half a unit along the ray.
        EXPECT_NEAR(cam->worldToScreenPoint(r.origin).z, 0.5f, 1e-3f);
    }

    // Orthographic rays are parallel to forward.
    cam->setOrthographic(true);
    const Ray corner = cam->screenPointToRay({0, 1280});
    expectNear(corner.direction, Vec3(1, 0, 0));
    // The top left pixel, with a half height of 5: y is 2 + 5 = 7. Looking along +x, left is +z,
    // so z is 3 + 5 * 0.5625 = 5.8125.
    expectNear(corner.origin, Vec3(1.5f, 2 + 5.0f, 3 + 5.0f * 720.0f / 1280.0f));
}

TEST(Camera, ProjectionOverrideHoldsUntilReset) {
    Runtime rt;
    Camera* cam = addCamera("cam", Vec3(0.0f), Quat(1, 0, 0, 0));
    const Mat4 computed = cam->projectionMatrix();
    const Mat4 custom = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 100.0f);

    cam->setProjectionMatrix(custom);
    cam->setFieldOfView(90.0f);  // ignored while the override stands
    EXPECT_EQ(cam->projectionMatrix(), custom);
    // The custom box spans -1 to 1, so (1, 1) is its top right corner. The z result is still the
    // distance along forward, 50, and not a depth scaled by the matrix.
    expectNear(cam->worldToScreenPoint({1, 1, 50}), {720, 1280, 50});
    expectNear(cam->screenToWorldPoint({0, 0, 7}), {-1, -1, 7});

    cam->resetProjectionMatrix();
    EXPECT_FALSE(cam->hasProjectionOverride());
    EXPECT_NE(cam->projectionMatrix(), computed);  // the new field of view applies now
    cam->setFieldOfView(60.0f);
    // Setting 60 brings back exactly the first matrix, so 60 degrees is also the field of view a
    // new camera starts with.
    EXPECT_EQ(cam->projectionMatrix(), computed);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Runtime rt;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* side = addCamera("side", Vec3(0.0f), Quat(1, 0, 0, 0), "Untagged");
    side->setDepth(5);
    Camera* a = addCamera("a", Vec3(0.0f), Quat(1, 0, 0, 0));
    a->setDepth(1);
    Camera* b = addCamera("b", Vec3(0.0f), Quat(1, 0, 0, 0));
    b->setDepth(-1);

    // b has the lower depth, yet a, created earlier, is chosen: depth does not decide which camera
    // is main. It does order allCameras(), here -1, 1, 5.
    EXPECT_EQ(Camera::main(), a);
    const std::vector<Camera*> order{b, a, side};
    EXPECT_EQ(Camera::allCameras(), order);

    a->setEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->setEnabled(true);
    EXPECT_EQ(Camera::main(), b);  // cached while it stays valid
    b->gameObject().tag = "Untagged";
    // Losing its tag makes the cached b invalid, so the search runs again and finds a, which is
    // enabled once more.
    EXPECT_EQ(Camera::main(), a);
    destroy(a->gameObject());
    // The step lets the destruction go through before the checks. The two cameras left, b and
    // side, are both untagged, so they are listed but neither is main.
    rt.step(0.01f);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

TEST(Camera, RenderIsCountedAndTargetCamerasDrawEachFrame) {
    Runtime rt;
    RenderTexture tex(8, 8);
    Camera* screen = addCamera("screen", Vec3(0.0f), Quat(1, 0, 0, 0));
    Camera* painter = addCamera("painter", Vec3(0.0f), Quat(1, 0, 0, 0), "Untagged");
    painter->setTargetTexture(&tex);
    painter->Render();
    rt.run(3, 0.01f);
    // The direct Render() call and the three frames are counted apart: renderCount() stays at 1
    // while targetFrames() reaches 3. The screen camera has no target texture, so its
    // targetFrames() stays 0.
    EXPECT_EQ(painter->renderCount(), 1);
    EXPECT_EQ(painter->targetFrames(), 3);
    EXPECT_EQ(screen->targetFrames(), 0);
    painter->setEnabled(false);
    rt.step(0.01f);
    EXPECT_EQ(painter->targetFrames(), 3);
}

TEST(RenderTexture, PixelsAreRgba8RowsFromTheBottom) {
    RenderTexture tex(4, 2);
    // 4 * 2 pixels at 4 bytes each.
    ASSERT_EQ(tex.pixels().size(), 32u);
    tex.setPixel(1, 1, Color{1.0f, 0.5f, 2.0f, 0.0f});
    // Pixel (1, 1) is the sixth in a texture 4 wide, so its four channels are bytes 20 to 23.
    EXPECT_EQ(tex.pixels()[(1 * 4 + 1) * 4 + 0], 255);
    // 0.5 * 255 = 127.5 is rounded up to 128, which is why getPixel gives back 128/255 and not
    // 0.5.
    EXPECT_EQ(tex.pixels()[(1 * 4 + 1) * 4 + 1], 128);
    EXPECT_EQ(tex.pixels()[(1 * 4 + 1) * 4 + 2], 255);  // clamped
    EXPECT_EQ(tex.getPixel(1, 1), (Color{1.0f, 128 / 255.0f, 1.0f, 0.0f}));
    // x = 9 is beyond the width of 4; such a read gives the clear colour and does not run on into
    // another row.
    EXPECT_EQ(tex.getPixel(9, 0), Color::clear());
    tex.fill(Color::red());
    EXPECT_EQ(tex.getPixel(3, 0), Color::red());
}
