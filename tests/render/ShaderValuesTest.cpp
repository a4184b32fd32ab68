// What a shader reads, as drawn: the renderer's property block over its material over the global
// values; textures from render textures (uploaded again when their pixels change) and PNG files,
// each on its own sampler; blend shapes moving the drawn mesh.

#include <filesystem>
#include <fstream>

#include "WindowFixture.h"
#include "engine/assets/AssetDatabase.h"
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

// Each test takes its object from stage(), gives it a material or mesh, then draws frames and
// reads pixels back. Two tests first replace the window, because their shader or resource folder
// is handed over when it opens.
class ShaderValuesTest : public WindowTest {
protected:
    /// An orthographic camera 10 units high over a black background, and one renderer object.
    GameObject* stage(float quadWidth = 20.0f) {
        // Filled in by the callback below through its reference capture. Returning it works
        // because loadSceneNow runs the callback before it returns.
        GameObject* object = nullptr;
        rt->scenes().loadSceneNow("Values", [&](Scene& s) {
            GameObject* camObj = s.createObject("Camera");
            camObj->transform().setPosition({0, 0, -5});
            auto* cam = camObj->addComponent<Camera>();
            // No orthographic size is set, so the 10 units of height come from the camera's
            // default. The tests that turn units into pixels divide the drawable height by 10 and
            // depend on it.
            cam->setOrthographic(true);
            cam->setClearFlags(ClearFlags::SolidColor);
            cam->setBackgroundColor(Color::black());
            object = s.createObject("Quad");
            auto* mr = object->addComponent<MeshRenderer>();
            // At 20 units the quad is taller than the view, so no background shows above or below
            // it. A narrow width leaves black on both sides, which the blend shape test needs.
            mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(quadWidth, 20.0f)));
        });
        return object;
    }
    // Draws a new frame on every call, so a value changed just before the call is already in the
    // colour returned.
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
    // The material has no colour of its own yet, so the lookup falls through to this global value.
    shaderGlobals().setColor("_Color", Color{0.8f, 0.2f, 0.2f, 1});
    EXPECT_TRUE(near(centre(), Color{0.8f, 0.2f, 0.2f, 1})) << "the global, when nothing nearer sets it";
    // The global stays set from here on, so seeing this colour shows that the material wins over
    // it and not merely that it is the last one left.
    mat->setColor(Color{0.2f, 0.3f, 0.9f, 1});
    EXPECT_TRUE(near(centre(), Color{0.2f, 0.3f, 0.9f, 1})) << "the material's own";
    MaterialPropertyBlock block;
    block.setColor("_Color", Color{0.1f, 0.9f, 0.4f, 1});
    mr->setPropertyBlock(block);
    EXPECT_TRUE(near(centre(), Color{0.1f, 0.9f, 0.4f, 1})) << "the renderer's block";
    // Setting a block replaces the previous one as a whole; nothing is merged. The colour falls
    // back to the material's, the next level down, not to the global.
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
    // The material still names the same texture object at the same size. Only the pixels differ,
    // so a copy kept from the first frame would show the old orange.
    mask.fill(Color{0.1f, 0.4f, 0.8f, 1});  // the game paints on it
    EXPECT_TRUE(near(centre(), Color{0.1f, 0.4f, 0.8f, 1}));
}

TEST_F(ShaderValuesTest, TexturesUploadedWhileADrawSetsItsSamplersStayOnTheirOwn) {
    // A shader folder of our own: the shipped shaders plus one that shows _A on the left and _B on
    // the right.
    const auto dir = std::filesystem::temp_directory_path() / "thimble_render_two_samplers";
    // A run that stopped at an ASSERT leaves its folder behind, and the copy below reports an
    // error when a target file already exists.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(THIMBLE_SHADER_DIR, dir);
    // The two files share the stem two_samplers, the name the material below asks for. Position is
    // read from location 0 and the texture coordinate from location 2.
    std::ofstream(dir / "two_samplers.vert")
        << "#version 300 es\n"
           "layout(location = 0) in vec3 a_position;\n"
           "layout(location = 2) in vec2 a_uv;\n"
           "uniform mat4 u_model;\nuniform mat4 u_viewProj;\nout vec2 v_uv;\n"
           "void main() { v_uv = a_uv; gl_Position = u_viewProj * u_model * "
           "vec4(a_position, 1.0); }\n";
    // The split at 0.5 falls in the middle of the screen, because the quad is centred in the view.
    // Both samplers are used, so neither uniform can be dropped when the program is linked.
    std::ofstream(dir / "two_samplers.frag")
        << "#version 300 es\nprecision mediump float;\nin vec2 v_uv;\n"
           "uniform sampler2D _A;\nuniform sampler2D _B;\nout vec4 fragColor;\n"
           "void main() { fragColor = v_uv.x < 0.5 ? texture(_A, v_uv) : "
           "texture(_B, v_uv); }\n";
    // The old window is destroyed before its successor is made. A new one is needed because the
    // shader folder is an option of open().
    window.reset();
    window = std::make_unique<sdl::SdlRunner>(*rt);
    sdl::WindowOptions o;
    o.audio = false;
    o.shaderDir = dir.string();
    ASSERT_TRUE(window->open(o)) << window->error();

    auto* mr = stage()->getComponent<MeshRenderer>();
    RenderTexture a(8, 8), b(8, 8);
    auto mat = std::make_shared<Material>("two_samplers");
    mat->setTexture("_A", &a);
    mat->setTexture("_B", &b);
    mr->setSharedMaterial(mat);
    // What each frame itself drew, with both textures painted anew before it (so both are uploaded
    // in the middle of setting the samplers), not a second drawing of it.
    Color left, right;
    // The hook captures left and right by reference and writes them while runFrames is under way,
    // so they hold that frame's colours once it returns.
    window->setFrameDrawnHook([&] {
        int w = 0, h = 0;
        const std::vector<uint8_t> px = window->readDrawnPixels(w, h);
        auto at = [&](int x) {
            // Four bytes per pixel, row by row: with w = 800, h = 600 and x = 200 the index is
            // (300 * 800 + 200) * 4 = 960800. The middle row serves because the picture does not
            // change from top to bottom.
            const size_t i =
                (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            return Color{px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, 1};
        };
        left = at(w / 4);
        right = at(3 * w / 4);
    });
    const Color reds[] = {{0.9f, 0.1f, 0.1f, 1}, {0.7f, 0.2f, 0.1f, 1}};
    const Color blues[] = {{0.1f, 0.2f, 0.9f, 1}, {0.1f, 0.4f, 0.8f, 1}};
    // The second round repaints textures that have already been drawn once, in other shades, so
    // both the first upload and a later one are covered.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        a.fill(reds[frame]);
        b.fill(blues[frame]);
        window->runFrames(1);
        EXPECT_TRUE(near(left, reds[frame])) << left.r << " " << left.g << " " << left.b;
        EXPECT_TRUE(near(right, blues[frame])) << right.r << " " << right.g << " " << right.b;
    }
    // Taken off before the locals it refers to go out of scope.
    window->setFrameDrawnHook(nullptr);
    window.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(ShaderValuesTest, PngSpriteArtIsDrawnFromTheResourceFolder) {
    // A resource folder of our own with one 2 × 1 sprite: left half red, right half blue.
    const auto dir = std::filesystem::temp_directory_path() / "thimble_render_resources";
    std::filesystem::create_directories(dir / "Sprites");
    // Two RGBA pixels in one row, four bytes each: red first, then blue, both opaque.
    sdl::Image img{2, 1, {220, 30, 30, 255, 30, 30, 220, 255}};
    std::string err;
    ASSERT_TRUE(sdl::writePng((dir / "Sprites" / "Halves.png").string(), img, err)) << err;
    // The window draws what the runtime's asset database holds: this folder.
    rt->addService(std::make_unique<assets::AssetDatabase>(dir));
    // Opened again only after the asset database for this folder has been added to the runtime.
    window.reset();
    window = std::make_unique<sdl::SdlRunner>(*rt);
    sdl::WindowOptions o;
    o.audio = false;
    o.resourceDir = dir.string();
    ASSERT_TRUE(window->open(o)) << window->error();

    GameObject* object = stage();
    // The stage's own quad would fill the view in white, hiding the black that the two size checks
    // look for around the sprite.
    object->getComponent<MeshRenderer>()->setEnabled(false);
    auto* sr = object->addComponent<SpriteRenderer>();
    // Named relative to the resource folder and without the .png ending of the file written above.
    sr->sprite = "Sprites/Halves";
    sr->pixelsPerUnit = 0.5f;  // 2 × 1 pixels → 4 × 2 units
    refresh();
    window->runFrames(1);
    const int cx = window->drawableWidth() / 2, cy = window->drawableHeight() / 2;
    // Pixels per world unit: a drawable 720 pixels high gives 72.
    const float unit = static_cast<float>(window->drawableHeight()) / 10.0f;
    // Sampled between the two texel centres the colours blend; near the ends they are pure.
    EXPECT_TRUE(near(pixel(cx - static_cast<int>(1.8f * unit), cy),
                     Color{220 / 255.f, 30 / 255.f, 30 / 255.f, 1}, 0.05f));
    EXPECT_TRUE(near(pixel(cx + static_cast<int>(1.8f * unit), cy),
                     Color{30 / 255.f, 30 / 255.f, 220 / 255.f, 1}, 0.05f));
    // The sprite reaches 1 unit up and down and 2 units to each side, so 1.2 here and 2.2 below
    // both lie 0.2 units outside it.
    EXPECT_TRUE(near(pixel(cx, cy + static_cast<int>(1.2f * unit)), Color::black()))
        << "2 units tall, no more";
    EXPECT_TRUE(near(pixel(cx + static_cast<int>(2.2f * unit), cy), Color::black()))
        << "4 units wide, no more";
    std::filesystem::remove_all(dir);
}

TEST_F(ShaderValuesTest, BlendShapeWeightsMoveTheDrawnMesh) {
    auto* mr = stage(2.0f)->getComponent<MeshRenderer>();
    // Replaces the stage's mesh with one of the same size that the test holds itself, so that a
    // blend shape can be added to it.
    auto mesh = std::make_shared<Mesh>(MeshBuilder::quad(2.0f, 20.0f));
    // One offset for each vertex, all equal, so the shape slides the whole quad without bending
    // it.
    ASSERT_TRUE(mesh->addBlendShape({"Slide", std::vector<Vec3>(mesh->vertexCount(), Vec3(2, 0, 0)), {}}));
    mr->setSharedMesh(mesh);
    auto mat = std::make_shared<Material>("unlit");
    mr->setSharedMaterial(mat);
    const int cy = window->drawableHeight() / 2;
    const int cx = window->drawableWidth() / 2;
    // Two world units in pixels: 144 when the drawable is 720 high.
    const int two = static_cast<int>(2.0f * static_cast<float>(window->drawableHeight()) / 10.0f);
    refresh();
    window->runFrames(1);
    EXPECT_TRUE(near(pixel(cx, cy), Color::white()));
    // The quad spans -1 to 1, so a point 2 units to the right is background.
    EXPECT_TRUE(near(pixel(cx + two, cy), Color::black()));
    // Weights run to 100 for the full offset: the quad now spans 1 to 3, leaving the centre and
    // covering the point at 2.
    mr->setBlendShapeWeight(0, 100.0f);
    refresh();
    window->runFrames(1);
    EXPECT_TRUE(near(pixel(cx, cy), Color::black())) << "slid 2 units right";
    EXPECT_TRUE(near(pixel(cx + two, cy), Color::white()));
    // Half of the 2 units is 1, so the quad spans 0 to 2 and the point checked at 1 is its middle.
    mr->setBlendShapeWeight(0, 50.0f);
    refresh();
    window->runFrames(1);
    EXPECT_TRUE(near(pixel(cx + two / 2, cy), Color::white())) << "half the weight, half the way";
}

}  // namespace
}  // namespace thimble::rendertest
