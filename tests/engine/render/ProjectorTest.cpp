// Projectors: the box their picture covers, and what the software rasteriser draws of it on the
// meshes in front of them (a picture of an 8 × 8 texture, top row first: '.' black, 'G' green, 'R'
// red, '?' anything else).

#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

using namespace engine;

namespace {

// Rows are stored bottom up, so y runs down from the last row to put the top line first. Colours
// have to match exactly and alpha is ignored: a darker green such as (0, 128, 0) comes out as '?'.
std::string picture(const Texture& t) {
    std::string out;
    for (int y = t.height() - 1; y >= 0; --y) {
        for (int x = 0; x < t.width(); ++x) {
            const uint8_t* p = t.data() + (size_t(y) * size_t(t.width()) + size_t(x)) * 4;
            out += p[0] == 0 && p[1] == 0 && p[2] == 0     ? '.'
                   : p[0] == 0 && p[1] == 255 && p[2] == 0 ? 'G'
                   : p[0] == 255 && p[1] == 0 && p[2] == 0 ? 'R'
                                                           : '?';
        }
        out += '\n';
    }
    return out;
}

/// An orthographic camera 8 units across looking along +z at a green wall (z = 0, facing it), and a
/// projector casting plain red from z = -5 along +z: one texture pixel is one world unit.
class ProjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene& s = scenes().activeScene();
        GameObject* camObject = s.createObject("Camera");
        camObject->transform().setPosition({0, 0, -10});
        cam = camObject->addComponent<Camera>();
        cam->setOrthographic(true);
        cam->setOrthographicSize(4.0f);
        cam->setClearFlags(ClearFlags::SolidColor);
        cam->setBackgroundColor(Color::black());
        cam->setTargetTexture(&tex);

        wall = s.createObject("Wall");
        wall->layer = 3;
        auto* mr = wall->addComponent<MeshRenderer>();
        mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(8, 8)));
        auto mat = std::make_shared<Material>("unlit");
        mat->setColor(Color::green());
        mr->setSharedMaterial(mat);

        GameObject* po = s.createObject("Projector");
        po->transform().setPosition({0, 0, -5});
        projector = po->addComponent<Projector>();
        projector->setOrthographicSize(1.0f);
        projector->setNearClipPlane(0.1f);
        // Measured from the projector at z = -5, the range reaches from z = -4.9 to z = 5, with
        // the wall at z = 0 inside it.
        projector->setFarClipPlane(10.0f);
        auto decal = std::make_shared<Material>("Projector/Decal");
        decal->setColor(Color::red());
        projector->setMaterial(decal);
    }

    std::string frame() {
        rt.step(0.02f);
        return picture(tex);
    }

    Runtime rt;
    RenderTexture tex{8, 8};
    Camera* cam = nullptr;
    GameObject* wall = nullptr;
    Projector* projector = nullptr;
};

// What frame() returns when the projector casts nothing.
constexpr const char* kWall =
    "GGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\n";

TEST(ProjectorBox, MapsItsPictureAndDepthRangeOntoTheUnitCubeIgnoringScale) {
    Runtime rt;
    GameObject* o = scenes().activeScene().createObject("Projector");
    o->transform().setPosition({1, 2, 3});
    o->transform().setRotation(euler(90, 0, 0));  // looking straight down
    // Has to make no difference: applied to the box, it would turn the half height of 0.5 into 2
    // and miss the values expected below.
    o->transform().setLocalScale(Vec3(4.0f));
    auto* p = o->addComponent<Projector>();
    p->setOrthographicSize(0.5f);
    p->setAspectRatio(2.0f);
    p->setNearClipPlane(0.5f);
    p->setFarClipPlane(2.5f);
    const Mat4 m = p->worldToProjectorMatrix();
    // Drops the fourth component without dividing by it, which holds only while the matrix leaves
    // it at 1, as it does for a box without perspective.
    auto box = [&](const Vec3& world) { return Vec3(m * Vec4(world, 1.0f)); };
    const Vec3 fwd = o->transform().forward(), right = o->transform().right(), up = o->transform().up();
    EXPECT_NEAR(fwd.y, -1.0f, 1e-5f);
    // The points are built from the projector's own axes, so they follow its rotation. At a
    // distance of 1.5 the depth is (1.5 - 0.5) / (2.5 - 0.5) = 0.5, and a step of 0.5 down, the
    // whole half height, takes y from 0.5 to 0.
    const struct {
        Vec3 world;
        Vec3 expected;
    } cases[] = {
        {Vec3(1, 2, 3) + fwd * 0.5f, {0.5f, 0.5f, 0.0f}},                 // on its axis, at the near plane
        {Vec3(1, 2, 3) + fwd * 2.5f, {0.5f, 0.5f, 1.0f}},                 // at the far plane
        {Vec3(1, 2, 3) + fwd * 1.5f + right * 1.0f, {1.0f, 0.5f, 0.5f}},  // half the width is 0.5 × 2
        {Vec3(1, 2, 3) + fwd * 1.5f - up * 0.5f, {0.5f, 0.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        const Vec3 b = box(c.world);
        EXPECT_NEAR(b.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(b.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(b.z, c.expected.z, 1e-5f);
    }
}

TEST_F(ProjectorTest, CastsItsPictureOverTheSizeItIsGivenWhateverTheObjectsScale) {
    EXPECT_EQ(frame(), "GGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGRRGGG\nGGGRRGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\n");
    // The size is half the height, so 2 covers 4 × 4 pixels. If the scale of 0.25 counted, the
    // square would shrink to a single one.
    projector->setOrthographicSize(2.0f);
    projector->transform().setLocalScale(Vec3(0.25f));
    EXPECT_EQ(frame(), "GGGGGGGG\nGGGGGGGG\nGGRRRRGG\nGGRRRRGG\nGGRRRRGG\nGGRRRRGG\nGGGGGGGG\nGGGGGGGG\n");
    // The aspect ratio changes only the width: 4 × 0.5 = 2 units wide, still 4 tall.
    projector->setAspectRatio(0.5f);
    EXPECT_EQ(frame(), "GGGGGGGG\nGGGGGGGG\nGGGRRGGG\nGGGRRGGG\nGGGRRGGG\nGGGRRGGG\nGGGGGGGG\nGGGGGGGG\n");
    // The picture is now centred on (2, -2), covering x from 1 to 3 and y from -4 to 0: columns 5
    // and 6 of the four lowest rows.
    projector->transform().setPosition({2, -2, -5});
    EXPECT_EQ(frame(), "GGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGGGG\nGGGGGRRG\nGGGGGRRG\nGGGGGRRG\nGGGGGRRG\n");
}

TEST_F(ProjectorTest, OnlyMeshesOfItsLayersWithinItsDepthAndTurnedTowardsItReceiveIt) {
    struct Case {
        const char* what;
        int layers;
        float far;
        Vec3 position;
        Vec3 euler;
        bool cast;
    };
    // A mask has one bit for each layer, and -1 sets them all, so the last three cases turn on
    // placement alone. A far plane of 4 ends at z = -1, short of the wall; from z = 5, turned
    // round, the wall is within range but shows its back.
    const Case cases[] = {
        {"its layer", 1 << 3, 10.0f, {0, 0, -5}, {0, 0, 0}, true},
        {"another layer", 1 << 4, 10.0f, {0, 0, -5}, {0, 0, 0}, false},
        {"the wall beyond its far plane", -1, 4.0f, {0, 0, -5}, {0, 0, 0}, false},
        {"the wall behind it", -1, 10.0f, {0, 0, 1}, {0, 0, 0}, false},
        {"the wall's back, seen from behind", -1, 10.0f, {0, 0, 5}, {0, 180, 0}, false},
    };
    for (const Case& c : cases) {
        projector->setLayers(c.layers);
        projector->setFarClipPlane(c.far);
        projector->transform().setPosition(c.position);
        projector->transform().setRotation(euler(c.euler.x, c.euler.y, c.euler.z));
        const std::string got = frame();
        EXPECT_EQ(got != kWall, c.cast) << c.what << "\n" << got;
    }
    // Back to a state that casts: the last case left the projector behind the wall, where a
    // missing 'R' would prove nothing about the shader.
    projector->setLayers(-1);
    projector->setFarClipPlane(10.0f);
    projector->transform().setPosition({0, 0, -5});
    projector->transform().setRotation(Quat(1, 0, 0, 0));
    cam->setReplacementShader("Mask/Coverage", "");
    EXPECT_EQ(frame().find('R'), std::string::npos) << "a paint mask has no decals";
    cam->resetReplacementShader();
    projector->setEnabled(false);
    EXPECT_EQ(frame(), kWall);
}

}  // namespace
