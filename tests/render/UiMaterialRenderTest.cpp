// Interface elements drawn with a material of their own: a picture in a colour trio, each element
// with its own trio, and a material not made for the interface falling back to the default look.

#include "WindowFixture.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

// Three bands across: pure red, green and blue, the weights of the trio's first, second and third.
std::shared_ptr<Texture2D> bands() {
    std::vector<uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const int band = x / 2;
            px.insert(px.end(), {uint8_t(band == 0 ? 255 : 0), uint8_t(band == 1 ? 255 : 0),
                                 uint8_t(band == 2 ? 255 : 0), 255});
        }
    return std::make_shared<Texture2D>(6, 4, px);
}

TEST_F(WindowTest, AGraphicsOwnMaterialDrawsItsPictureInItsOwnTrio) {
    const Color x{0.9f, 0.2f, 0.3f, 1}, y{1.0f, 0.8f, 0.2f, 1}, z{0.2f, 0.3f, 0.8f, 1},
        x2{0.1f, 0.7f, 0.4f, 1};
    const std::shared_ptr<Texture2D> picture = bands();
    ui::RawImage* images[3] = {};
    rt->scenes().loadSceneNow("Trio", [&](Scene& s) {
        GameObject* camObj = s.createObject("Camera");
        auto* cam = camObj->addComponent<Camera>();
        cam->setClearFlags(ClearFlags::SolidColor);
        cam->setBackgroundColor(Color::black());
        GameObject* canvas = s.createObject("Canvas");
        canvas->addComponent<ui::Canvas>();
        for (int i = 0; i < 3; ++i) {
            GameObject* o = s.createObject("Swatch" + std::to_string(i), canvas);
            auto& r = ui::RectTransform::of(*o);
            r.sizeDelta = {300, 200};
            r.anchoredPosition = {0, 300.0f - 300.0f * static_cast<float>(i)};
            images[i] = o->addComponent<ui::RawImage>();
            images[i]->renderTexture = picture.get();
        }
    });
    auto trio = std::make_shared<Material>("UI/Trio");
    trio->setColor("_ColorX", x);
    trio->setColor("_ColorY", y);
    trio->setColor("_ColorZ", z);
    images[0]->setSharedMaterial(trio);
    images[1]->setSharedMaterial(trio);
    images[1]->instanceMaterial().setColor("_ColorX", x2);
    images[2]->setSharedMaterial(std::make_shared<Material>("lit"));
    window->runFrames(2);
    keepShot("ui_trio");

    const int cx = window->drawableWidth() / 2, cy = window->drawableHeight() / 2;
    EXPECT_TRUE(near(pixel(cx - 100, cy + 300), x)) << "first band, first colour";
    EXPECT_TRUE(near(pixel(cx, cy + 300), y));
    EXPECT_TRUE(near(pixel(cx + 100, cy + 300), z));
    EXPECT_TRUE(near(pixel(cx - 100, cy), x2)) << "the second swatch has its own first colour";
    EXPECT_TRUE(near(pixel(cx, cy), y)) << "and keeps the rest of the copy";
    EXPECT_TRUE(near(pixel(cx - 100, cy - 300), Color::red())) << "not an interface shader: drawn as it is";
}

}  // namespace
}  // namespace thimble::rendertest
