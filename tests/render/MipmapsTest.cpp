// Mipmap levels made on the CPU: the box filter's arithmetic, and minified art drawn from complete
// levels (an incomplete chain samples black; a missing one aliases to one of the colours).

#include <filesystem>

#include "WindowFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/backend/gles/Mipmaps.h"
#include "engine/backend/sdl/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

TEST(MipmapsTest, HalvingAveragesEachTwoByTwoBlock) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<uint8_t> in;
        std::vector<uint8_t> out;
    } cases[] = {
        {"2 x 2 to 1 x 1, rounded",
         2,
         2,
         {0, 10, 255, 255, 1, 10, 255, 255, 0, 11, 0, 255, 0, 10, 0, 0},
         {0, 10, 128, 191}},
        {"4 x 1: pairs along the row",
         4,
         1,
         {0, 0, 0, 0, 100, 100, 100, 100, 200, 0, 0, 0, 200, 0, 0, 0},
         {50, 50, 50, 50, 200, 0, 0, 0}},
        {"1 x 2: along the column", 1, 2, {10, 20, 30, 40, 30, 40, 50, 60}, {20, 30, 40, 50}},
        {"3 x 1: the odd last pixel is left out",
         3,
         1,
         {0, 0, 0, 0, 100, 0, 0, 0, 255, 255, 255, 255},
         {50, 0, 0, 0}},
        {"1 x 1 stays", 1, 1, {7, 8, 9, 10}, {7, 8, 9, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(gles::halveRgba(c.w, c.h, c.in.data()), c.out) << c.what;
}

class MipmapsDrawTest : public WindowTest {};

TEST_F(MipmapsDrawTest, MinifiedArtShowsTheAverageOfItsPixels) {
    // A 64 × 64 checker of single red and blue pixels, drawn about 13 pixels wide.
    const auto dir = std::filesystem::temp_directory_path() / "thimble_mipmap_resources";
    std::filesystem::create_directories(dir / "Sprites");
    sdl::Image img{64, 64, {}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool red = (x + y) % 2 == 0;
            img.rgba.insert(img.rgba.end(), {static_cast<uint8_t>(red ? 240 : 20), 20,
                                             static_cast<uint8_t>(red ? 20 : 240), 255});
        }
    std::string err;
    ASSERT_TRUE(sdl::writePng((dir / "Sprites" / "Checker.png").string(), img, err)) << err;
    // The window draws what the runtime's asset database holds: this folder.
    rt->addService(std::make_unique<assets::AssetDatabase>(dir));
    window.reset();
    window = std::make_unique<sdl::SdlRunner>(*rt);
    sdl::WindowOptions o;
    o.audio = false;
    o.resourceDir = dir.string();
    ASSERT_TRUE(window->open(o)) << window->error();

    rt->scenes().loadSceneNow("Checker", [](Scene& s) {
        GameObject* camObj = s.createObject("Camera");
        camObj->transform().setPosition({0, 0, -5});
        auto* cam = camObj->addComponent<Camera>();
        cam->setOrthographic(true);
        cam->setClearFlags(ClearFlags::SolidColor);
        cam->setBackgroundColor(Color::black());
        auto* sr = s.createObject("Sprite")->addComponent<SpriteRenderer>();
        sr->sprite = "Sprites/Checker";
        sr->pixelsPerUnit = 640.0f;  // 0.1 units: a fifth of its pixels across on screen
    });
    refresh();
    window->runFrames(1);
    const Color c = pixel(window->drawableWidth() / 2, window->drawableHeight() / 2);
    EXPECT_TRUE(near(c, Color{130 / 255.f, 20 / 255.f, 130 / 255.f, 1}, 0.06f))
        << "got " << c.r << ", " << c.g << ", " << c.b;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace thimble::rendertest
