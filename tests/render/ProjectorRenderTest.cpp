// The window draws a projector's picture on the mesh in front of it, over the mesh's own colour,
// as large as the projector's size says, and only on the layers it projects on.

#include "WindowFixture.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

const Color kWall{0.5f, 0.5f, 0.5f, 1.0f};

// build() must run before any check, as wall and projector stay null until its scene callback
// fills them. The tests then change the projector between frames and compare pixels at fixed
// offsets from the middle.
class ProjectorRenderTest : public WindowTest {
protected:
    void build() {
        rt->scenes().loadSceneNow("Decal", [&](Scene& s) {
            addFlatCamera(s, Color::black());

            wall = s.createObject("Wall");
            // A layer is an index, while the projector takes a bit mask, so index 3 here is
            // matched by 1 << 3 below.
            wall->layer = 3;
            auto* mr = wall->addComponent<MeshRenderer>();
            mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(8, 8)));
            auto mat = std::make_shared<Material>("unlit");
            mat->setColor(kWall);
            mr->setSharedMaterial(mat);

            GameObject* po = s.createObject("Projector");
            po->transform().setPosition({0, 0, -2});
            projector = po->addComponent<Projector>();
            // The size is half the picture's height: 1.0 covers -1 to 1, hence 2 × 2 units.
            projector->setOrthographicSize(1.0f);
            projector->setLayers(1 << 3);
            auto decal = std::make_shared<Material>("Projector/Decal");
            decal->setColor(Color{0.9f, 0.1f, 0.1f, 1.0f});
            projector->setMaterial(decal);
        });
    }
    // The grey wall fails each of the three limits, so a pixel cannot pass as both wall and
    // picture.
    bool red(int x, int y) {
        const Color c = pixel(x, y);
        return c.r > 0.5f && c.g < 0.25f && c.b < 0.25f;
    }

    GameObject* wall = nullptr;
    Projector* projector = nullptr;
};

TEST_F(ProjectorRenderTest, DrawsItsPictureOnTheMeshAsLargeAsItsSize) {
    build();
    window->runFrames(2);
    keepShot("projector");
    const int cx = window->drawableWidth() / 2, cy = window->drawableHeight() / 2;
    EXPECT_TRUE(red(cx, cy)) << "the picture's middle";
    EXPECT_TRUE(red(cx + 150, cy - 150)) << "inside its 2 × 2 units";
    // The picture's edge lies between 150 and 200 pixels from the middle. At size 1.5 it moves out
    // by half, past 200.
    EXPECT_TRUE(near(pixel(cx + 200, cy), kWall)) << "the wall beside it";

    projector->setOrthographicSize(1.5f);
    refresh();
    window->runFrames(1);
    EXPECT_TRUE(red(cx + 200, cy)) << "a larger size covers more of the wall";

    // The mask now holds only bit 4 and the wall is still on layer 3, so even the middle shows
    // plain wall.
    projector->setLayers(1 << 4);
    refresh();
    window->runFrames(1);
    EXPECT_TRUE(near(pixel(cx, cy), kWall)) << "not on a layer it does not project on";
}

}  // namespace
}  // namespace thimble::rendertest
