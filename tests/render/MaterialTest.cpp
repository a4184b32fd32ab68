// Materials, property blocks, renderers' material slots and the global shader values.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

// Sets values on materials, property blocks, renderers and the global store and reads them back,
// with no window open. A Runtime is built first wherever a scene or shaderGlobals() is used,
// because both live in it. The main distinction is between a shared material, which several slots
// and renderers hold by pointer, and the private copy that material() gives one renderer.
TEST(MaterialTest, ACopyLivesOnItsOwn) {
    Material a("lit");
    a.setColor(Color::red());
    a.setFloat("_Clip", 0.25f);
    Material b = a;
    b.setColor(Color::blue());
    b.setFloat("_Clip", 1.0f);
    EXPECT_EQ(a.color(), Color::red());
    EXPECT_FLOAT_EQ(a.getFloat("_Clip"), 0.25f);
    EXPECT_EQ(b.color(), Color::blue());
    EXPECT_EQ(b.shader(), "lit");
}

TEST(MaterialTest, ValuesOfEachKindAreKeptApartWithFallbacks) {
    Material m;
    m.setFloat("_X", 2.0f);
    // The same name as the float above: each kind has its own store, so neither write replaces the
    // other.
    m.setColor("_X", Color::green());
    m.setTexture("_MainTex", "Patterns/dots");
    EXPECT_FLOAT_EQ(m.getFloat("_X"), 2.0f);
    EXPECT_EQ(m.getColor("_X"), Color::green());
    // A missing float gives the caller's fallback. With none passed, a missing colour is white and
    // a missing texture is empty.
    EXPECT_FLOAT_EQ(m.getFloat("_Missing", -1.0f), -1.0f);
    EXPECT_EQ(m.getColor("_Missing"), Color::white());
    EXPECT_EQ(m.mainTexture().path, "Patterns/dots");
    EXPECT_TRUE(m.getTexture("_Other").empty());
    const uint64_t v = m.version();
    m.setFloat("_X", 3.0f);
    // Only the rise matters, not its size: a changed number is how a holder can tell that values
    // were written.
    EXPECT_GT(m.version(), v);
}

TEST(MaterialTest, QueueFollowsTheShaderUnlessSet) {
    struct Case {
        const char* shader;
        int queue;
    } cases[] = {{"lit", renderqueue::Geometry},
                 {"Standard", renderqueue::Geometry},
                 {"Sprites/Default", renderqueue::Transparent},
                 {"particle", renderqueue::Transparent},
                 {"Unlit/Transparent", renderqueue::Transparent}};
    for (const Case& c : cases) EXPECT_EQ(Material(c.shader).renderQueue(), c.queue) << c.shader;
    Material m("lit");
    // The explicit queue wins over the shader's, and transparent() goes by the queue, so even a
    // "lit" material counts as transparent here.
    m.setRenderQueue(renderqueue::Transparent + 10);
    EXPECT_TRUE(m.transparent());
    // Names become lower case, with slashes and spaces turned into underscores.
    EXPECT_EQ(shaderFileStem("UI/Default"), "ui_default");
    EXPECT_EQ(shaderFileStem("Legacy Shaders/Diffuse"), "legacy_shaders_diffuse");
}

TEST(MaterialTest, GlobalsAreKeptInTheRuntimeWithoutAWindow) {
    Runtime rt;
    shaderGlobals().setColor("_MainColor", Color{0.38f, 0.62f, 0.92f, 1});
    shaderGlobals().setFloat("_Speed", -2.5f);
    // Written through the free function and read through the runtime's service. The extra
    // parentheses stop the macro from splitting the braces at their commas.
    EXPECT_EQ(rt.service<ShaderGlobals>()->getColor("_MainColor"), (Color{0.38f, 0.62f, 0.92f, 1}));
    EXPECT_FLOAT_EQ(shaderGlobals().getFloat("_Speed"), -2.5f);
    EXPECT_EQ(&shaderGlobals(), rt.service<ShaderGlobals>()) << "one store, added on first use";
}

TEST(RendererTest, OwnMaterialIsACopyAndSlotsAreShared) {
    Runtime rt;
    // The scene owns both renderers; these pointers hold only while it stays loaded in rt.
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
    rt.scenes().loadSceneNow("Slots", [&](Scene& s) {
        a = s.createObject("A")->addComponent<MeshRenderer>();
        b = s.createObject("B")->addComponent<MeshRenderer>();
    });
    auto shared = std::make_shared<Material>("lit");
    shared->setColor(Color::white());
    a->setSharedMaterials({shared, shared, shared});
    b->setSharedMaterial(shared);
    // The iron skin's way: copy the slots, swap the third, give them back.
    auto slots = a->sharedMaterials();
    auto skin = std::make_shared<Material>("lit");
    slots[2] = skin;
    // The slots were edited in a copy of the list, so nothing changes on the renderer until they
    // are handed back.
    a->setSharedMaterials(slots);
    EXPECT_EQ(a->sharedMaterials()[2], skin);
    EXPECT_EQ(a->sharedMaterials()[0], shared);

    // B holds the same shared material, so without the private copy this write would turn B red
    // too.
    a->material().setColor(Color::red());
    EXPECT_EQ(shared->color(), Color::white()) << "material() made a private copy";
    EXPECT_EQ(a->material().color(), Color::red()) << "and keeps using it";
    EXPECT_EQ(b->sharedMaterial(), shared);

    MaterialPropertyBlock block;
    a->getPropertyBlock(block);
    EXPECT_TRUE(block.empty());
    block.setFloat("_Clip", 0.5f);
    a->setPropertyBlock(block);
    // A second block, so that the value must have come back from the renderer and not from the
    // block it was set with.
    MaterialPropertyBlock back;
    a->getPropertyBlock(back);
    EXPECT_FLOAT_EQ(back.getFloat("_Clip"), 0.5f);

    // Writing index 1 grows the list to two, with index 0 filled as 0. Reading index 7 gives 0
    // without growing it, and the size check at the end confirms that.
    a->setBlendShapeWeight(1, 40.0f);
    EXPECT_FLOAT_EQ(a->blendShapeWeight(0), 0.0f);
    EXPECT_FLOAT_EQ(a->blendShapeWeight(1), 40.0f);
    EXPECT_FLOAT_EQ(a->blendShapeWeight(7), 0.0f);
    EXPECT_TRUE(a->blendShapesActive());
    a->setBlendShapeWeight(-1, 5.0f);  // ignored
    EXPECT_EQ(a->blendShapeWeights().size(), 2u);
}

TEST(SpriteRendererTest, WorldSizeComesFromThePixelsUnlessSet) {
    SpriteRenderer s;
    // At the default 100 pixels a unit, 200 x 50 pixels give 2 x 0.5 units.
    EXPECT_EQ(s.worldSize(200, 50), Vec2(2.0f, 0.5f));
    EXPECT_EQ(s.worldSize(0, 0), Vec2(1.0f, 1.0f)) << "unknown art: one unit square";
    s.size = {3, 4};
    EXPECT_EQ(s.worldSize(200, 50), Vec2(3, 4));
}

}  // namespace
}  // namespace thimble::rendertest
