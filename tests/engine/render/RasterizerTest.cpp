// The software rasteriser on small render textures: a picture of the texture as letters, top row
// first ('.' black, 'W' white, 'R' red, 'G' green, 'B' blue, '?' anything else).

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

using namespace engine;

namespace {

constexpr const char* kBlank =
    "........\n........\n........\n........\n........\n........\n........\n........\n";

char letter(const Texture& t, int x, int y) {
    const uint8_t* p = t.data() + (size_t(y) * size_t(t.width()) + size_t(x)) * 4;
    struct Named {
        char c;
        uint8_t r, g, b;
    };
    static constexpr Named kNames[] = {
        {'.', 0, 0, 0}, {'W', 255, 255, 255}, {'R', 255, 0, 0}, {'G', 0, 255, 0}, {'B', 0, 0, 255}};
    for (const Named& n : kNames)
        if (p[0] == n.r && p[1] == n.g && p[2] == n.b) return n.c;
    return '?';
}

std::string picture(const Texture& t) {
    std::string out;
    for (int y = t.height() - 1; y >= 0; --y) {
        for (int x = 0; x < t.width(); ++x) out += letter(t, x, y);
        out += '\n';
    }
    return out;
}

/// An 8 × 8 texture seen by an orthographic camera 8 units across: pixel (x, y) has its centre at
/// world (x - 3.5, y - 3.5), looking along +z from z = -10.
class RasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = scenes().activeScene().createObject("Painter");
        go->transform().setPosition({0, 0, -10});
        cam = go->addComponent<Camera>();
        cam->setOrthographic(true);
        cam->setOrthographicSize(4.0f);
        cam->setClearFlags(ClearFlags::SolidColor);
        cam->setBackgroundColor(Color::black());
        cam->setTargetTexture(&tex);
    }

    /// A quad of w × h units centred at (x, y, z), drawn with `shader` in `color`.
    MeshRenderer* quad(float x, float y, float w, float h, const Color& color, float z = 0.0f,
                       const char* shader = "unlit", int layer = 0) {
        GameObject* go = scenes().activeScene().createObject("Quad");
        go->layer = layer;
        go->transform().setPosition({x, y, z});
        auto* mr = go->addComponent<MeshRenderer>();
        mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(w, h)));
        auto mat = std::make_shared<Material>(shader);
        mat->setColor(color);
        mr->setSharedMaterial(mat);
        return mr;
    }

    std::string frame() {
        rt.step(0.02f);
        return picture(tex);
    }

    Runtime rt;
    RenderTexture tex{8, 8};
    Camera* cam = nullptr;
};

TEST_F(RasterTest, ClearFlagsDecideWhatTheLastFrameLeaves) {
    struct Case {
        ClearFlags flags;
        const char* expected;
    };
    // Before each frame: green everywhere with the depth buffer at its nearest, and a red quad in
    // the middle. Clearing the depth lets the quad through; not clearing keeps the old picture.
    const Case cases[] = {
        {ClearFlags::SolidColor,
         "........\n........\n..RRRR..\n..RRRR..\n..RRRR..\n..RRRR..\n........\n........\n"},
        {ClearFlags::Skybox,
         "........\n........\n..RRRR..\n..RRRR..\n..RRRR..\n..RRRR..\n........\n........\n"},
        {ClearFlags::Depth,
         "GGGGGGGG\nGGGGGGGG\nGGRRRRGG\nGGRRRRGG\nGGRRRRGG\nGGRRRRGG\nGGGGGGGG\nGGGGGGGG\n"},
        {ClearFlags::Nothing,
         "GGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\n"},
    };
    quad(0, 0, 4, 4, Color::red());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        tex.fill(Color::green());
        std::fill(tex.depthBuffer().begin(), tex.depthBuffer().end(), 0.0f);
        cam->setClearFlags(c.flags);
        EXPECT_EQ(frame(), c.expected);
    }
}

TEST_F(RasterTest, BackgroundColourAndCullingMask) {
    cam->setBackgroundColor(Color::blue());
    quad(-2, 0, 4, 8, Color::red(), 0, "unlit", 3);
    quad(2, 0, 4, 8, Color::green(), 0, "unlit", 5);
    struct Case {
        int mask;
        const char* row;  // every row is the same
    };
    const Case cases[] = {{-1, "RRRRGGGG"}, {1 << 3, "RRRRBBBB"}, {1 << 5, "BBBBGGGG"}, {0, "BBBBBBBB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        cam->setCullingMask(c.mask);
        std::string expected;
        for (int i = 0; i < 8; ++i) expected += std::string(c.row) + "\n";
        EXPECT_EQ(frame(), expected);
    }
}

TEST_F(RasterTest, TheDepthBufferKeepsTheNearerWhateverTheOrder) {
    // Overlapping opaque quads: the nearer one (smaller z) shows, in either creation order.
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst);
        scenes().loadSceneNow("Fresh", [](Scene&) {});
        SetUp();
        if (nearFirst) quad(-1, 0, 4, 2, Color::red(), 1.0f);
        quad(1, 0, 4, 2, Color::green(), 2.0f);
        if (!nearFirst) quad(-1, 0, 4, 2, Color::red(), 1.0f);
        EXPECT_EQ(frame(),
                  "........\n........\n........\n.RRRRGG.\n.RRRRGG.\n........\n........\n........\n");
    }
    // Behind the camera or past its far plane, nothing is drawn.
    scenes().loadSceneNow("Fresh", [](Scene&) {});
    SetUp();
    quad(0, 0, 8, 8, Color::red(), -11.0f);
    quad(0, 0, 8, 8, Color::green(), 995.0f);
    EXPECT_EQ(frame(), kBlank);
}

TEST_F(RasterTest, AProjectionOverrideMapsItsVolumeOntoTheTexture) {
    // The volume x -4..0, y 0..4 fills the texture: the quad at (-1, 1) sits in its right half.
    quad(-1, 1, 2, 2, Color::red());
    cam->setProjectionMatrix(glm::orthoLH_NO(-4.0f, 0.0f, 0.0f, 4.0f, 5.0f, 15.0f));
    EXPECT_EQ(frame(), "........\n........\n........\n........\n....RRRR\n....RRRR\n....RRRR\n....RRRR\n");
    // All four sides swapped turn the picture half round (and keep its front faces).
    cam->setProjectionMatrix(glm::orthoLH_NO(0.0f, -4.0f, 4.0f, 0.0f, 5.0f, 15.0f));
    EXPECT_EQ(frame(), "RRRR....\nRRRR....\nRRRR....\nRRRR....\n........\n........\n........\n........\n");
    // Its near and far planes hold: z = 0 is 10 units away, outside a volume of 11..15.
    cam->setProjectionMatrix(glm::orthoLH_NO(-4.0f, 0.0f, 0.0f, 4.0f, 11.0f, 15.0f));
    EXPECT_EQ(frame(), kBlank);
    cam->resetProjectionMatrix();
    EXPECT_EQ(frame(), "........\n........\n..RR....\n..RR....\n........\n........\n........\n........\n");
}

TEST_F(RasterTest, TheWorldToTextureMatrixFindsWhatWasPaintedAtAPoint) {
    // How a garment's material finds its spot in a paint mask: through the painting camera's matrix.
    quad(-2, 2, 3, 3, Color::red());
    quad(2, -2, 3, 3, Color::green(), 3.0f);
    auto lookUp = [&](const Vec3& world) {
        const Vec4 t = cam->worldToTextureMatrix() * Vec4(world, 1.0f);
        return letter(tex, int(std::floor(t.x / t.w * 8.0f)), int(std::floor(t.y / t.w * 8.0f)));
    };
    for (const bool perspective : {false, true}) {
        SCOPED_TRACE(perspective);
        cam->setOrthographic(!perspective);
        if (!perspective)
            cam->setProjectionMatrix(glm::orthoLH_NO(4.0f, -4.0f, 4.0f, -4.0f, 5.0f, 15.0f));
        else
            cam->resetProjectionMatrix();
        frame();
        EXPECT_EQ(lookUp({-2.0f, 2.0f, 0.0f}), 'R');
        EXPECT_EQ(lookUp({2.0f, -2.0f, 3.0f}), 'G');
        EXPECT_EQ(lookUp({-2.0f, -2.0f, 0.0f}), '.');
        EXPECT_EQ(lookUp({2.0f, 2.0f, 0.0f}), '.');
    }
}

TEST_F(RasterTest, AReplacementShaderDrawsEveryItemWithTheItemsOwnValues) {
    cam->setBackgroundColor(Color::white());
    quad(0, 0, 6, 6, Color{0.3f, 0.5f, 0.9f, 1}, 1.0f);  // the garment, with no mask colour
    MeshRenderer* stain = quad(1, 1, 2, 2, Color{0.6f, 0.4f, 0.2f, 1}, 0.5f);
    stain->sharedMaterial()->setColor("_MaskColor", Color::black());
    frame();
    EXPECT_EQ(tex.getPixel(1, 1), (Color{77 / 255.f, 128 / 255.f, 230 / 255.f, 1})) << "its own shading";

    cam->setReplacementShader("Mask/Coverage", "");
    EXPECT_EQ(frame(), "WWWWWWWW\nWWWWWWWW\nWWWW..WW\nWWWW..WW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWW\n");
    cam->setReplacementShader("Mask/Untreated", "");
    EXPECT_EQ(frame(), "WWWWWWWW\nW......W\nW......W\nW......W\nW......W\nW......W\nW......W\nWWWWWWWW\n");
    cam->resetReplacementShader();
    frame();
    EXPECT_EQ(tex.getPixel(1, 1), (Color{77 / 255.f, 128 / 255.f, 230 / 255.f, 1}))
        << "its own shading again";
    EXPECT_EQ(tex.getPixel(4, 4), (Color{153 / 255.f, 102 / 255.f, 51 / 255.f, 1}));
}

TEST_F(RasterTest, BlendShapeWeightsMoveTheDrawnMesh) {
    MeshRenderer* mr = quad(-3, 0, 2, 2, Color::red());
    auto mesh = std::make_shared<Mesh>(MeshBuilder::quad(2, 2));
    ASSERT_TRUE(mesh->addBlendShape({"Slide", std::vector<Vec3>(mesh->vertexCount(), Vec3(4, 0, 0)), {}}));
    mr->setSharedMesh(mesh);
    EXPECT_EQ(frame(), "........\n........\n........\nRR......\nRR......\n........\n........\n........\n");
    mr->setBlendShapeWeight(0, 50.0f);
    EXPECT_EQ(frame(), "........\n........\n........\n..RR....\n..RR....\n........\n........\n........\n");
    mr->setBlendShapeWeight(0, 100.0f);
    EXPECT_EQ(frame(), "........\n........\n........\n....RR..\n....RR..\n........\n........\n........\n");
}

TEST_F(RasterTest, WithoutClearingTheToolsMarksAccumulate) {
    // The paint-mask scheme: drawn once over white, then only the tool, every frame, never cleared.
    cam->setBackgroundColor(Color::white());
    quad(0, 0, 8, 4, Color::black(), 0.0f, "unlit", 1);
    cam->setCullingMask(1 << 1);
    cam->Render();
    EXPECT_EQ(picture(tex),
              "WWWWWWWW\nWWWWWWWW\n........\n........\n........\n........\nWWWWWWWW\nWWWWWWWW\n");
    EXPECT_EQ(cam->renderCount(), 1);

    MeshRenderer* tool = quad(-3, 1, 2, 2, Color::red(), 0.0f, "Mask/Paint", 2);
    cam->setClearFlags(ClearFlags::Nothing);
    cam->setCullingMask(1 << 2);
    for (int step = 0; step < 3; ++step) {
        tool->transform().setPosition({-3.0f + 2.0f * float(step), 1.0f, 0.0f});
        frame();
    }
    EXPECT_EQ(picture(tex),
              "WWWWWWWW\nWWWWWWWW\nRRRRRR..\nRRRRRR..\n........\n........\nWWWWWWWW\nWWWWWWWW\n");
}

TEST_F(RasterTest, SpritesDrawTheirPictureTintedAndBlended) {
    // A 2 × 1 picture: opaque white on the left, half-transparent white on the right.
    auto art = std::make_unique<Texture2D>(2, 1);
    art->setPixel(0, 0, Color::white());
    art->setPixel(1, 0, Color{1, 1, 1, 0.5f});
    textureLibrary().add("Sprites/Test", std::move(art));

    GameObject* go = scenes().activeScene().createObject("Sprite");
    auto* sr = go->addComponent<SpriteRenderer>();
    sr->sprite = "Sprites/Test";
    sr->pixelsPerUnit = 0.25f;  // 2 × 1 pixels → 8 × 4 units
    sr->color = Color::red();
    frame();
    EXPECT_EQ(tex.getPixel(0, 4), Color::red()) << "the opaque end, tinted";
    EXPECT_EQ(tex.getPixel(7, 4), (Color{128 / 255.f, 0, 0, 1})) << "the transparent end, blended";
    EXPECT_EQ(tex.getPixel(0, 1), Color::black()) << "4 units tall";
    sr->flipX = true;
    frame();
    EXPECT_EQ(tex.getPixel(7, 4), Color::red());

    // With the paint shading the picture's alpha cuts the mark out, at exactly the colour.
    auto paint = std::make_shared<Material>("Mask/Paint");
    paint->setColor(Color::red());
    sr->setSharedMaterial(paint);
    sr->color = Color::white();
    sr->flipX = false;
    art = std::make_unique<Texture2D>(2, 1);
    art->setPixel(0, 0, Color{1, 1, 1, 0.6f});
    art->setPixel(1, 0, Color{1, 1, 1, 0.4f});
    textureLibrary().add("Sprites/Test", std::move(art));
    EXPECT_EQ(frame(), "........\n........\nRRRR....\nRRRR....\nRRRR....\nRRRR....\n........\n........\n");
}

TEST_F(RasterTest, TrianglesSharingAnEdgeDrawEachPixelOnce) {
    // A half-transparent quad over black: a pixel drawn twice would come out lighter than once.
    // The quad's diagonal runs exactly through pixel centres.
    quad(0, 0, 6, 6, Color{1, 1, 1, 0.5f}, 0.0f, "unlit_transparent");
    frame();
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x) EXPECT_EQ(tex.data()[(y * 8 + x) * 4], 128) << x << ", " << y;
    EXPECT_EQ(tex.data()[0], 0);
}

TEST_F(RasterTest, BackFacesAreCulledAndAMirroredObjectKeepsItsFront) {
    MeshRenderer* mr = quad(0, 0, 4, 4, Color::red());
    mr->transform().setRotation(euler(0, 180, 0));  // faces away
    EXPECT_EQ(frame(), kBlank);
    // A negative scale turns the corners' order round on the screen; it still faces the camera.
    mr->transform().setRotation(quat::identity);
    mr->transform().setLocalScale({-1, 1, 1});
    EXPECT_EQ(frame(), "........\n........\n..RRRR..\n..RRRR..\n..RRRR..\n..RRRR..\n........\n........\n");
}

TEST_F(RasterTest, PerspectiveCamerasClipAtTheNearPlane) {
    // A floor that runs from behind the camera to far in front: only what is in front is drawn,
    // the lower half of the view, with nothing drawn above the horizon.
    cam->setOrthographic(false);
    cam->setFieldOfView(90.0f);
    GameObject* go = scenes().activeScene().createObject("Floor");
    go->transform().setPosition({0, -1, 0});
    auto* mr = go->addComponent<MeshRenderer>();
    mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::plane(400, 400)));
    auto mat = std::make_shared<Material>("unlit");
    mat->setColor(Color::green());
    mr->setSharedMaterial(mat);
    EXPECT_EQ(frame(), "........\n........\n........\n........\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\n");
}

}  // namespace
