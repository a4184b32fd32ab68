// What the builders' helpers make when a builder says no more than it must: interface elements that
// let the pointer through unless they are controls or say they catch it, props lit unless they say
// otherwise, and the paint-mask rig wired the same way for each kind of work.

#include <gtest/gtest.h>

#include "content/scenes/PaintMaskRig.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopSet.h"
#include "content/scenes/StationLayers.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/GarmentShape.h"
#include "game/stations/common/GarmentLook.h"
#include "game/stations/ironing/CameraProjIroning.h"
#include "game/stations/ironing/CheckIronCompleted.h"
#include "game/stations/masks/CameraProjection.h"
#include "game/stations/masks/PaintMask.h"
#include "game/stations/masks/ReplaceShader.h"
#include "game/stations/stains/CheckStainCompleted.h"
#include "tests/content/ContentFixture.h"

namespace thimble::testing {
namespace {

using namespace content;

// Each test lets a builder lambda make the scene "Kit", keeps pointers to what it made, and checks
// them once the load returns. The scene stays loaded meanwhile, so those pointers remain good, and
// since no frame is stepped the values are those the helpers set.
class SceneKitTest : public ContentFixture {
protected:
    SceneKitTest() : ContentFixture(1) {}
    /// Builds a scene of what `build` makes, outside a frame.
    void build(const std::function<void(engine::Scene&)>& build) { rt.scenes().loadSceneNow("Kit", build); }
};

TEST_F(SceneKitTest, InterfaceElementsLetThePointerThroughUnlessTheyAreControlsOrSaySo) {
    // One element with the raycastTarget expected of it; the text names it in a failure.
    struct Made {
        const char* what;
        engine::ui::Graphic* graphic;
        bool catches;
    };
    std::vector<Made> made;
    build([&](engine::Scene& s) {
        engine::GameObject* canvas = uiObject(s, "Canvas", nullptr, Layout::fill());
        const Layout at = Layout::at(0.5f, 0.5f, {0, 0}, {100, 100});
        made.push_back({"image", uiImage(s, "Image", canvas, at, palette::white), false});
        made.push_back({"panel", uiPanel(s, "Panel", canvas, at, palette::white), false});
        made.push_back({"raw image", uiRawImage(s, "Raw", canvas, at), false});
        made.push_back({"text", uiText(s, "Text", canvas, at, "Hello", 40, palette::ink), false});
        engine::ui::Button* button = uiButton(s, "Button", canvas, at, palette::coral, "Go");
        made.push_back({"button face", button->gameObject().getComponent<engine::ui::Graphic>(), true});
        // The caption is looked up by the button's name with "Caption" added, so renaming "Button"
        // above means changing this string too. It must not catch the pointer, though the face
        // beneath it does.
        made.push_back({"button caption",
                        button->gameObject()
                            .transform()
                            .find("ButtonCaption")
                            ->gameObject()
                            .getComponent<engine::ui::Graphic>(),
                        false});
        engine::ui::Button* icon = uiIconButton(s, "Round", canvas, at, palette::sky, sprites::star);
        made.push_back({"icon button face", icon->gameObject().getComponent<engine::ui::Graphic>(), true});
        // Found the same way: the name "Round" with "Icon" added.
        made.push_back({"icon button icon",
                        icon->gameObject()
                            .transform()
                            .find("RoundIcon")
                            ->gameObject()
                            .getComponent<engine::ui::Graphic>(),
                        false});
        // Starts as a plain image, which the first entry shows lets the pointer through, so a true
        // here can only come from makeButton.
        engine::ui::Image* face = uiImage(s, "Face", canvas, at, palette::white);
        makeButton(face->gameObject());
        made.push_back({"image made a button", face, true});
        made.push_back(
            {"panel that says so", catchesPointer(uiPanel(s, "Shade", canvas, at, palette::shade)), true});
    });
    for (const Made& m : made) {
        // A missing component stops the test here, before the next line reads through the pointer.
        ASSERT_NE(m.graphic, nullptr) << m.what;
        EXPECT_EQ(m.graphic->raycastTarget, m.catches) << m.what;
    }
}

TEST_F(SceneKitTest, APropIsLitUnlessItsDefinitionSaysOtherwise) {
    engine::GameObject* lit = nullptr;
    engine::GameObject* unlit = nullptr;
    build([&](engine::Scene& s) {
        auto box = share(engine::MeshBuilder::box({1, 1, 1}));
        // No shader is named here, which is the case under test; the unlit prop shares the same
        // mesh and differs by asking for its own.
        lit = prop(s, "Lit", nullptr, box, palette::coral, {1, 2, 3}, {0, 90, 0}, engine::Vec3(2.0f));
        unlit = createProp(s, {.name = "Unlit", .mesh = box, .color = palette::mint, .shader = "unlit"});
    });
    const engine::Material& litMaterial = lit->getComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(litMaterial.shader(), "lit");
    EXPECT_EQ(litMaterial.color(), palette::coral);
    // The 2 is the middle of {1, 2, 3}, while the scale's 2 on the next line comes from
    // Vec3(2.0f).
    EXPECT_FLOAT_EQ(lit->transform().localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(lit->transform().localScale().x, 2.0f);
    EXPECT_EQ(unlit->getComponent<engine::MeshRenderer>()->material().shader(), "unlit");
}

TEST_F(SceneKitTest, EachWorksRigPaintsItsToolsMarkIntoTheMaskItsCheckerAndGarmentRead) {
    // One kind of work: the preset that describes its rig, and the phase and layers the finished
    // rig must carry.
    struct Case {
        const char* what;
        PaintMaskRigDef (*preset)(engine::GameObject*, engine::GameObject*, const GarmentShape&);
        bool stains;
        const char* phase;
        int garmentLayer, markLayer;
    };
    for (const Case& c : {Case{"stains", &PaintMaskRigDef::stains, true, "StainRemoval",
                               layers::kStainGarment, layers::kSpongeMark},
                          Case{"ironing", &PaintMaskRigDef::ironing, false, "Ironing", layers::kIronGarment,
                               layers::kIronMark}}) {
        SCOPED_TRACE(c.what);
        // Declared outside the lambda so that the checks can read it after the build; each case
        // loads the scene anew and gets its own.
        PaintMaskRig rig;
        engine::GameObject* footprint = nullptr;
        build([&](engine::Scene& s) {
            engine::GameObject* root = s.createObject("Root");
            engine::GameObject* garment = prop(s, "Garment", root, share(engine::MeshBuilder::box({1, 1, 1})),
                                               palette::sky, engine::Vec3(0.0f));
            PaintMaskRigDef def = c.preset(root, garment, GarmentShape::tShirt());
            // Scale and depth must be set before createPaintMaskRig reads the definition. Values
            // other than 1 and 0 show up in the volume checks at the end, so a rig ignoring them
            // fails.
            def.garmentScale = 2.0f;
            def.depth = 10.0f;
            rig = createPaintMaskRig(s, def);
            footprint = s.createObject("Footprint", root);
            // Puts the footprint on the mark layer, the one layer the rig's camera draws.
            paintsMask(rig, *footprint, *footprint->addComponent<engine::MeshRenderer>());
        });
        // The camera's target and the checker's paintMask are both compared with this one texture:
        // if they differed, the tool would paint where nobody counts.
        engine::RenderTexture* mask = rig.mask->texture();
        EXPECT_EQ(rig.camera->targetTexture(), mask);
        // Equality, not just a set bit: one more layer in the culling mask would let other objects
        // paint into the mask.
        EXPECT_EQ(rig.camera->cullingMask(), layers::bit(c.markLayer));
        EXPECT_EQ(footprint->layer, c.markLayer);

        // Each work has its own checker type, so the wrong one on the projection gives null and
        // stops at the assert; the cast gives both branches the common base type.
        CoverageChecker* checker =
            c.stains ? static_cast<CoverageChecker*>(rig.projection->getComponent<CheckStainCompleted>())
                     : rig.projection->getComponent<CheckIronCompleted>();
        ASSERT_NE(checker, nullptr);
        EXPECT_EQ(checker->paintMask.get(), mask);
        EXPECT_EQ(checker->phase.text(), c.phase);
        // Only ironing has this component, so its presence must be the opposite of c.stains.
        EXPECT_EQ(rig.projection->getComponent<CameraProjIroning>() != nullptr, !c.stains);

        EXPECT_EQ(rig.swap->phase.text(), c.phase);
        EXPECT_EQ(rig.swap->isStains, c.stains);
        // The swap takes layer masks, not layer numbers, hence the bit() round each.
        EXPECT_EQ(rig.swap->jacketMask, layers::bit(c.garmentLayer));
        EXPECT_EQ(rig.swap->ironMask, layers::bit(c.markLayer));
        // The garment's look reads the mask of its own work through the rig's camera; the other
        // slot must stay empty, as the next line checks.
        EXPECT_EQ((c.stains ? rig.look->stainMask : rig.look->ironMask).get(), rig.camera);
        EXPECT_EQ((c.stains ? rig.look->ironMask : rig.look->stainMask).get(), nullptr);

        // The volume is the outline at the garment's scale with the margin round it.
        const CameraProjection* fit = rig.projection->getComponent<CameraProjection>();
        // Both corners are read through below, so an unset one must end the test first.
        ASSERT_TRUE(fit->topLeft && fit->bottomRight);
        // 0.88 * 2 + 0.04 = 1.80: the outline's half width is scaled but the margin is not. The
        // left corner has the positive x, and the right one mirrors it at -1.80.
        EXPECT_FLOAT_EQ(fit->topLeft->transform().position().x, 0.88f * 2.0f + 0.04f);
        EXPECT_FLOAT_EQ(fit->bottomRight->transform().position().x, -(0.88f * 2.0f + 0.04f));
        // The outline reaches 0.86 one way and 0.80 the other, so the depth is 1.66 * 2 plus 0.04
        // at each end, 3.40. It is negative because the top corner has the smaller z.
        EXPECT_FLOAT_EQ(fit->topLeft->transform().position().z - fit->bottomRight->transform().position().z,
                        -((0.86f + 0.80f) * 2.0f + 0.08f));
        // The corner's height is the depth set in the definition, unaffected by the garment's
        // scale.
        EXPECT_FLOAT_EQ(fit->topLeft->transform().position().y, 10.0f);
    }
}

}  // namespace
}  // namespace thimble::testing
