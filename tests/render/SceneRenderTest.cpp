// The window draws a tiny scene: a camera's solid background, a lit rounded box, and an interface
// with a coloured button (no art: a rounded shape) and a text.

#include <cstdlib>
#include <filesystem>

#include "WindowFixture.h"
#include "engine/backend/sdl/Png.h"
#include "engine/math/math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ui.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

const Color kBackground{0.20f, 0.45f, 0.30f, 1.0f};
const Color kButton{0.95f, 0.55f, 0.20f, 1.0f};
const Color kBox{0.30f, 0.50f, 0.90f, 1.0f};

// buildScene() serves the first and the last test; the one between them loads a scene of its own.
// The checks use canvas units as pixels, measured from the centre of a 720 × 1280 window, with y
// growing upwards as in pixel().
class SceneRenderTest : public WindowTest {
protected:
    void buildScene() {
        rt->scenes().loadSceneNow("Render", [&](Scene& s) {
            GameObject* camObj = s.createObject("Camera");
            camObj->tag = "MainCamera";
            camObj->transform().setPosition({0, 0, -6});
            auto* cam = camObj->addComponent<Camera>();
            cam->setClearFlags(ClearFlags::SolidColor);
            cam->setBackgroundColor(kBackground);

            GameObject* box = s.createObject("Box");
            box->transform().setRotation(euler(20, 35, 0));
            auto* mr = box->addComponent<MeshRenderer>();
            mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::roundedBox({2, 2, 2}, 0.3f, 4)));
            auto mat = std::make_shared<Material>("lit");
            mat->setColor(kBox);
            mr->setSharedMaterial(mat);

            GameObject* canvasObj = s.createObject("Canvas");
            canvasObj->addComponent<ui::Canvas>();
            ui::RectTransform::of(*canvasObj);

            GameObject* buttonObj = s.createObject("Button", canvasObj);
            auto& brt = ui::RectTransform::of(*buttonObj);
            brt.sizeDelta = {400, 120};
            brt.anchoredPosition = {0, -450};
            auto* img = buttonObj->addComponent<ui::Image>();
            // The name leads to no art, so the button is drawn as a plain rounded shape in its own
            // colour. The check on the cut corner depends on that.
            img->sprite = "Sprites/NoSuchButtonArt";
            img->color = kButton;
            buttonObj->addComponent<ui::Button>()->targetGraphic = img;

            GameObject* textObj = s.createObject("Title", canvasObj);
            auto& trt = ui::RectTransform::of(*textObj);
            trt.sizeDelta = {600, 120};
            trt.anchoredPosition = {0, 450};
            auto* text = textObj->addComponent<ui::Text>();
            text->text = "Thimble";
            text->fontSize = 72;
            text->alignment = ui::TextAnchor::MiddleCenter;
            text->color = Color{1, 1, 1, 1};
        });
    }
};

TEST_F(SceneRenderTest, DrawsBackgroundLitBoxButtonAndText) {
    buildScene();
    window->runFrames(3);
    keepShot("scene");
    const int w = window->drawableWidth(), h = window->drawableHeight();
    // The offsets below are fixed numbers for this size, so the test stops here if the window has
    // another one.
    ASSERT_EQ(w, 720);
    ASSERT_EQ(h, 1280);

    EXPECT_TRUE(near(pixel(10, 10), kBackground)) << "corner shows the camera's background";
    // The box sits in the middle, lit: bluish, and not flat (the light varies across it).
    const Color mid = pixel(w / 2, h / 2);
    // The background also has more blue than red (0.30 against 0.20), so it is this check, not the
    // next, that notices a missing box.
    EXPECT_FALSE(near(mid, kBackground, 0.1f));
    EXPECT_GT(mid.b, mid.r);
    // The button: 400 × 120 canvas units, centred 450 below the middle; away from its corners it
    // has its colour, at its very corner the rounding lets the background through.
    const int bx = w / 2, by = h / 2 - 450;
    // The button is centred at (360, 190) and spans x 160 to 560 and y 130 to 250. The two inside
    // points are (210, 190) and (510, 230); the corner point (161, 249) lies one pixel in from the
    // corner, where a square shape would still be orange.
    EXPECT_TRUE(near(pixel(bx - 150, by), kButton, 0.04f)) << "inside the button";
    EXPECT_TRUE(near(pixel(bx + 150, by + 40), kButton, 0.04f)) << "inside the button";
    EXPECT_FALSE(near(pixel(bx - 199, by + 59), kButton, 0.2f)) << "the rounded corner is cut";
    // The text: some pixels in its box are (nearly) white, unlike the background there.
    int inked = 0;
    // The title's box spans 390 to 510 above the middle and 300 to each side, so the samples stay
    // within it. They number 40 × 200 = 8000, of which the glyphs need to ink just over 100.
    for (int y = h / 2 + 410; y < h / 2 + 490; y += 2)
        for (int x = w / 2 - 200; x < w / 2 + 200; x += 2)
            if (pixel(x, y).r > 0.8f && pixel(x, y).g > 0.8f) ++inked;
    EXPECT_GT(inked, 100) << "the title's glyphs are drawn";
    // And outside it, above, only background.
    EXPECT_TRUE(near(pixel(w / 2, h - 40), kBackground));
}

/// A square image of `size` canvas units at `pos` (from the canvas centre) under `parent`.
ui::Image* square(GameObject* parent, Vec2 pos, Vec2 size, Color c, Scene& s, const char* name) {
    GameObject* o = s.createObject(name, parent);
    // This rt is the new object's rectangle, not the rt that the fixture's tests load scenes with.
    auto& rt = ui::RectTransform::of(*o);
    rt.sizeDelta = size;
    rt.anchoredPosition = pos;
    auto* img = o->addComponent<ui::Image>();
    img->color = c;
    // The caller goes on with the returned image to set its fill, or to reach its object and add a
    // mask or a group.
    return img;
}

TEST_F(SceneRenderTest, DrawsSkyFillsMasksGroupsSpritesAndParticles) {
    const Color red{0.9f, 0.1f, 0.1f, 1}, teal{0.1f, 0.7f, 0.7f, 1}, violet{0.5f, 0.2f, 0.8f, 1};
    rt->scenes().loadSceneNow("Kinds", [&](Scene& s) {
        GameObject* camObj = s.createObject("Camera");
        camObj->transform().setPosition({0, 0, -10});
        camObj->addComponent<Camera>();  // clears to the sky by default

        GameObject* sprite = s.createObject("Sprite");
        sprite->transform().setPosition({-2.5f, 3.0f, 0});
        auto* sr = sprite->addComponent<SpriteRenderer>();
        sr->color = violet;
        sr->size = {2, 2};

        GameObject* fx = s.createObject("Sparks");
        fx->transform().setPosition({2.5f, 3.0f, 0});
        fx->transform().setRotation(euler(-90, 0, 0));  // emit upwards
        auto* ps = fx->addComponent<ParticleSystem>();
        ps->setEmissionRate(200);
        // A spark covers about one unit in its one second of life, so the point half a unit above
        // the emitter, checked at the end, lies midway along its path.
        ps->main().startSpeed = 1.0f;
        ps->main().startLifetime = 1.0f;
        ps->main().startSize = 0.4f;
        ps->main().startColor = Color{1.0f, 0.9f, 0.3f, 1};

        GameObject* canvasObj = s.createObject("Canvas");
        canvasObj->addComponent<ui::Canvas>();
        ui::RectTransform::of(*canvasObj);

        ui::Image* dial = square(canvasObj, {-180, -100}, {200, 200}, red, s, "Dial");
        dial->type = ui::Image::Type::Filled;
        dial->fillMethod = ui::Image::FillMethod::Radial360;
        dial->fillOrigin = 2;  // from the top, clockwise: the right half
        dial->setFillAmount(0.5f);

        ui::Image* bar = square(canvasObj, {180, -100}, {120, 200}, teal, s, "Bar");
        bar->type = ui::Image::Type::Filled;
        bar->fillMethod = ui::Image::FillMethod::Vertical;
        // A quarter of 200 units fills the lowest 50, from 200 to 150 below the middle of the
        // canvas.
        bar->setFillAmount(0.25f);

        ui::Image* viewport = square(canvasObj, {0, -400}, {300, 100}, Color{1, 1, 1, 1}, s, "Viewport");
        viewport->gameObject().addComponent<ui::RectMask>();
        // Twice as wide as the viewport: without the mask it would reach 300 units to each side
        // instead of 150.
        square(&viewport->gameObject(), {0, 0}, {600, 60}, red, s, "Wide");

        ui::Image* faded = square(canvasObj, {0, 150}, {120, 120}, Color{0, 0, 0, 1}, s, "Faded");
        faded->gameObject().addComponent<ui::CanvasGroup>()->setAlpha(0.5f);

        ui::Image* turned = square(canvasObj, {0, -600}, {100, 100}, violet, s, "Turned");
        turned->transform().setLocalRotation(euler(0, 0, 45));
    });
    // The thirty frames give the emitter time to put enough sparks in the air for the count at the
    // end.
    window->runFrames(30);
    keepShot("kinds");
    // The size is taken as given here, and the offsets below count on it.
    const int w = 720, h = 1280, cx = w / 2, cy = h / 2;

    const Color top = pixel(cx, h - 5), horizon = pixel(cx + 300, cy + 300);
    EXPECT_GT(top.b, top.r) << "a blue sky overhead";
    EXPECT_FALSE(near(top, horizon, 0.05f)) << "fading towards the horizon";

    EXPECT_TRUE(near(pixel(cx - 180 + 50, cy - 100), red)) << "radial fill covers the right half";
    // In a check that must fail to match, the wider tolerance is the stricter one: the pixel has
    // to differ from red by more than 0.2.
    EXPECT_FALSE(near(pixel(cx - 180 - 50, cy - 100), red, 0.2f)) << "and not the left";
    // 180 below the middle is inside the filled strip; 80 below, checked next, is inside the bar's
    // rectangle but above the strip.
    EXPECT_TRUE(near(pixel(cx + 180, cy - 100 - 80), teal)) << "vertical fill: the bottom quarter";
    EXPECT_FALSE(near(pixel(cx + 180, cy - 100 + 20), teal, 0.2f));

    // 140 is just inside the viewport's edge at 150. The point at 200 is past it, yet still within
    // the unmasked width of the child.
    EXPECT_TRUE(near(pixel(cx + 140, cy - 400), red)) << "the wide child shows inside the mask";
    EXPECT_FALSE(near(pixel(cx + 200, cy - 400), red, 0.2f)) << "and is cut outside it";

    // Both points are at the same height because the sky changes with height. Black at alpha 0.5
    // adds nothing and leaves half of the sky's own colour.
    const Color half = pixel(cx, cy + 150), beside = pixel(cx + 100, cy + 150);
    EXPECT_NEAR(half.r, beside.r * 0.5f, 0.03f) << "half faded black over the sky";

    // Half the diagonal of a 100 unit square is about 70.7, so 65 straight up is inside the turned
    // square but outside an unturned one, which ends at 50.
    EXPECT_TRUE(near(pixel(cx, cy - 600 + 65), violet))
        << "a square turned 45 degrees reaches up to its corner";
    // The reverse case: (45, 45) is inside the unturned square, but 45 + 45 = 90 is more than
    // 70.7, so the turned one leaves it bare.
    EXPECT_FALSE(near(pixel(cx + 45, cy - 600 + 45), violet, 0.2f));

    // The sprite: 2 units square, 3 up and 2.5 left of the middle, seen from 10 units away.
    auto* cam = rt->scenes().findObjectOfType<Camera>();
    // The camera itself projects the point, and the result goes straight into pixel(), as both
    // count in the same screen coordinates.
    const Vec3 at = cam->worldToScreenPoint({-2.5f, 3.0f, 0});
    EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), violet)) << "the sprite";
    const Vec3 fxAt = cam->worldToScreenPoint({2.5f, 3.5f, 0});
    // The start colour, with red 1.0 and blue 0.3, passes this test, while the violet sprite with
    // red 0.5 does not. The window searched is 80 × 80 pixels.
    int warm = 0;
    for (int y = static_cast<int>(fxAt.y) - 40; y < static_cast<int>(fxAt.y) + 40; ++y)
        for (int x = static_cast<int>(fxAt.x) - 40; x < static_cast<int>(fxAt.x) + 40; ++x)
            if (pixel(x, y).r > 0.8f && pixel(x, y).b < 0.6f) ++warm;
    EXPECT_GT(warm, 50) << "sparks above the emitter";
}

TEST_F(SceneRenderTest, ScreenshotWritesTheFrameAsPng) {
    buildScene();
    window->runFrames(2);
    const auto path = std::filesystem::temp_directory_path() / "thimble_render_test_shot.png";
    ASSERT_TRUE(window->screenshot(path.string())) << window->error();
    sdl::Image img;
    std::string error;
    ASSERT_TRUE(sdl::readPng(path.string(), img, error)) << error;
    EXPECT_EQ(img.width, 720);
    EXPECT_EQ(img.height, 1280);
    // Rows come back bottom-up: the button is in the lower part of the picture.
    const size_t i = (static_cast<size_t>(1280 / 2 - 450) * 720 + 720 / 2 - 150) * 4;
    // The index is row 190, column 210, four bytes a pixel: (190 × 720 + 210) × 4 = 548040. This
    // is the point inside the button that the first test reads from the screen. In a picture
    // stored top-down, row 190 would fall in the title's box, where nothing is orange, so the
    // check also guards the row order.
    EXPECT_TRUE(
        near({img.rgba[i] / 255.0f, img.rgba[i + 1] / 255.0f, img.rgba[i + 2] / 255.0f, 1}, kButton, 0.04f));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace thimble::rendertest
