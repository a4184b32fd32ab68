// The window draws a dyed garment, its lower half wet and part of that still under the dye bath, with
// the content's garment and water shaders: wet, in the bath or out of it, it is the chosen colour
// darker, not another hue nor a muddier colour.

#include <algorithm>
#include <utility>

#include "WindowFixture.h"
#include "engine/math/math.h"
#include "engine/render/render.h"
#include "game/stations/dyeing/DyeCanvas.h"
#include "tests/Hsv.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

const Color kNavy{0.16f, 0.22f, 0.42f, 1.0f};
const Color kPoppy{0.89f, 0.23f, 0.25f, 1.0f};
const Color kClearWater{0.45f, 0.72f, 0.92f, 0.32f};

using thimble::testing::Hsv;
using thimble::testing::hsv;

float hueApart(float a, float b) {
    const float d = std::abs(a - b);
    return std::min(d, 360.0f - d);
}

class DyeBathRenderTest : public WindowTest {
protected:
    RenderTexture dyeTex{4, 4, 0};
};

TEST_F(DyeBathRenderTest, AGarmentDyedAndWetUnderTheBathIsTheChosenColourDarker) {
    dyeTex.fill(kPoppy);
    rt->scenes().loadSceneNow("Bath", [&](Scene& s) {
        addFlatCamera(s, Color{0.5f, 0.5f, 0.5f, 1});

        // A navy garment 4 × 4 about the middle, dyed all over, its lower half wet (the dip).
        ShaderGlobals& g = shaderGlobals();
        g.setColor("_MainColor", kNavy);
        g.setTexture("_DyeTex", TextureRef{{}, &dyeTex});
        g.setFloat("_DyeAmount", 1.0f);
        Mat4 toDye(0.0f);
        toDye[3] = Vec4(0.5f, 0.5f, 0.0f, 1.0f);
        g.setMatrix("_DyeMatrix", toDye);
        g.setFloat("_Cleanliness", 0.9f);
        g.setFloat("_WetHeight", 0.45f);
        g.setFloat("_Dryness", 0.0f);
        GameObject* garment = s.createObject("Garment");
        auto* r = garment->addComponent<MeshRenderer>();
        r->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(4, 4)));
        auto look = std::make_shared<Material>("garment");
        look->setFloat("_Bottom", -2.0f);
        look->setFloat("_Top", 2.0f);
        r->setSharedMaterial(look);

        // The bath in front of the lower left quarter, tinted as the dye station tints it.
        GameObject* water = s.createObject("Water");
        water->transform().setPosition({-1.5f, -1.25f, -0.5f});
        auto* w = water->addComponent<MeshRenderer>();
        w->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(3.0f, 2.5f)));
        auto bath = std::make_shared<Material>("unlit_transparent");
        bath->setRenderQueue(renderqueue::Transparent);
        bath->setColor(DyeCanvas::waterTint(kClearWater, kPoppy));
        w->setSharedMaterial(bath);
    });
    window->runFrames(2);
    keepShot("dye_bath");
    const int cx = window->drawableWidth() / 2, cy = window->drawableHeight() / 2;
    // 160 pixels a unit: the dry upper half, the wet lower half in the bath (left) and out of it.
    const Hsv dry = hsv(pixel(cx, cy + 160));
    EXPECT_GT(dry.saturation, 0.5f) << "the dry garment shows the dye, not navy";
    EXPECT_LT(hueApart(dry.hue, hsv(kPoppy).hue), 6.0f);
    for (const auto& [where, x] : {std::pair{"in the bath", cx - 240}, std::pair{"out of it", cx + 240}}) {
        SCOPED_TRACE(where);
        const Hsv wet = hsv(pixel(x, cy - 240));
        EXPECT_LT(hueApart(wet.hue, dry.hue), 4.0f) << "wet: " << wet.hue << " degrees, dry: " << dry.hue;
        // Wet cloth is as vivid as dry or richer; a white sheen over the darkened colour muddies it.
        EXPECT_GT(wet.saturation, dry.saturation * 0.98f) << "not muddied";
        EXPECT_LT(wet.value, dry.value * 0.92f) << "darker, wet";
    }
}

}  // namespace
}  // namespace thimble::rendertest
