// What a shader reads, as drawn: the renderer's property block over its material over the global
// values; textures from render textures (uploaded again when their pixels change) and PNG files;
// blend shapes moving the drawn mesh.

#include <filesystem>

#include "WindowFixture.h"
#include "engine/backend/sdl/Png.h"
#include "engine/math/math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

class ShaderValuesTest : public WindowTest {
protected:
    /// An orthographic camera 10 units high over a black background, and one renderer object.
    GameObject* stage(float quadWidth = 20.0f) {
        GameObject* object = nullptr;
        rt->scenes().loadSceneNow("Values", [&](Scene& s) {
            GameObject* camObj = s.createObject("Camera");
            camObj->transform().setPosition({0, 0, -5});
            auto* cam = camObj->addComponent<Camera>();
            cam->setOrthographic(true);
            cam->setClearFlags(ClearFlags::SolidColor);
            cam->setBackgroundColor(Color::black());
            object = s.createObject("Quad");
            auto* mr = object->addComponent<MeshRenderer>();
            mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(quadWidth, 20.0f)));
        });
        return object;
    }
    Color centre() {
        refresh();
        window->runFrames(1);
        return pixel(window->drawableWidth() / 2, window->drawableHeight() / 2);
    }
};

TEST_F(ShaderValuesTest, BlockOverMaterialOverGlobals) {
    auto* mr = stage()->getComponent<MeshRenderer>();
    auto mat = std::make_shared<Material>("unlit");
    mr->setSharedMaterial(mat);
    shaderGlobals().setColor("_Color", Color{0.8f, 0.2f, 0.2f, 1});
    EXPECT_TRUE(near(centre(), Color{0.8f, 0.2f, 0.2f, 1})) << "the global, when nothing nearer sets it";
    mat->setColor(Color{0.2f, 0.3f, 0.9f, 1});
    EXPECT_TRUE(near(centre(), Color{0.2f, 0.3f, 0.9f, 1})) << "the material's own";
    MaterialPropertyBlock block;
    block.setColor("_Color", Color{0.1f, 0.9f, 0.4f, 1});
    mr->setPropertyBlock(block);
    EXPECT_TRUE(near(centre(), Color{0.1f, 0.9f, 0.4f, 1})) << "the renderer's block";
    mr->setPropertyBlock(MaterialPropertyBlock{});
    EXPECT_TRUE(near(centre(), Color{0.2f, 0.3f, 0.9f, 1})) << "an empty block removes the override";
}

TEST_F(ShaderValuesTest, RenderTextureIsShownAndUploadedAgainWhenItChanges) {
    auto* mr = stage()->getComponent<MeshRenderer>();
    RenderTexture mask(8, 8);
    mask.fill(Color{0.9f, 0.6f, 0.1f, 1});
    auto mat = std::make_shared<Material>("unlit");
    mat->setMainTexture(TextureRef{{}, &mask});
    mr->setSharedMaterial(mat);
    EXPECT_TRUE(near(centre(), Color{0.9f, 0.6f, 0.1f, 1}));
    mask.fill(Color{0.1f, 0.4f, 0.8f, 1});  // the game paints on it
    EXPECT_TRUE(near(centre(), Color{0.1f, 0.4f, 0.8f, 1}));
}

TEST_F(ShaderValuesTest, PngSpriteArtIsDrawnFromTheResourceFolder) {
    // A resource folder of our own with one 2 × 1 sprite: left half red, right half blue.
    const auto dir = std::filesystem::temp_directory_path() / "thimble_render_resources";
    std::filesystem::create_directories(dir / "Sprites");
    sdl::Image img{2, 1, {220, 30, 30, 255, 30, 30, 220, 255}};
    std::string err;
    ASSERT_TRUE(sdl::writePng((dir / "Sprites" / "Halves.png").string(), img, err)) << err;
    window.reset();
    window = std::make_unique<sdl::SdlRunner>(*rt);
    sdl::WindowOptions o;
    o.audio = false;
    o.resourceDir = dir.string();
    ASSERT_TRUE(window->open(o)) << window->error();

    GameObject* object = stage();
    object->getComponent<MeshRenderer>()->setEnabled(false);
    auto* sr = object->addComponent<SpriteRenderer>();
    sr->sprite = "Sprites/Halves";
    sr->pixelsPerUnit = 0.5f;  // 2 × 1 pixels → 4 × 2 units
    refresh();
    window->runFrames(1);
    const int cx = window->drawableWidth() / 2, cy = window->drawableHeight() / 2;
    const float unit = static_cast<float>(window->drawableHeight()) / 10.0f;
    // Sampled between the two texel centres the colours blend; near the ends they are pure.
    EXPECT_TRUE(near(pixel(cx - static_cast<int>(1.8f * unit), cy),
                     Color{220 / 255.f, 30 / 255.f, 30 / 255.f, 1}, 0.05f));
    EXPECT_TRUE(near(pixel(cx + static_cast<int>(1.8f * unit), cy),
                     Color{30 / 255.f, 30 / 255.f, 220 / 255.f, 1}, 0.05f));
    EXPECT_TRUE(near(pixel(cx, cy + static_cast<int>(1.2f * unit)), Color::black()))
        << "2 units tall, no more";
    EXPECT_TRUE(near(pixel(cx + static_cast<int>(2.2f * unit), cy), Color::black()))
        << "4 units wide, no more";
    std::filesystem::remove_all(dir);
}

TEST_F(ShaderValuesTest, BlendShapeWeightsMoveTheDrawnMesh) {
    auto* mr = stage(2.0f)->getComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>(MeshBuilder::quad(2.0f, 20.0f));
    ASSERT_TRUE(mesh->addBlendShape({"Slide", std::vector<Vec3>(mesh->vertexCount(), Vec3(2, 0, 0)), {}}));
    mr->setSharedMesh(mesh);
    auto mat = std::make_shared<Material>("unlit");
    mr->setSharedMaterial(mat);
    const int cy = window->drawableHeight() / 2;
    const int cx = window->drawableWidth() / 2;
    const int two = static_cast<int>(2.0f * static_cast<float>(window->drawableHeight()) / 10.0f);
    refresh();
    window->runFrames(1);
    EXPECT_TRUE(near(pixel(cx, cy), Color::white()));
    EXPECT_TRUE(near(pixel(cx + two, cy), Color::black()));
    mr->setBlendShapeWeight(0, 100.0f);
    refresh();
    window->runFrames(1);
    EXPECT_TRUE(near(pixel(cx, cy), Color::black())) << "slid 2 units right";
    EXPECT_TRUE(near(pixel(cx + two, cy), Color::white()));
    mr->setBlendShapeWeight(0, 50.0f);
    refresh();
    window->runFrames(1);
    EXPECT_TRUE(near(pixel(cx + two / 2, cy), Color::white())) << "half the weight, half the way";
}

}  // namespace
}  // namespace thimble::rendertest
