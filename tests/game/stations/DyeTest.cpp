// The dye station: its camera follows the garment, primes its target with a random start colour and
// then keeps what its layers paint; "_CurrentColor" starts as a random trio's colour, and the colour
// buttons credit the order and set it.

#include <algorithm>
#include <map>
#include <string>

#include "engine/render/render.h"
#include "game/economy/ColorTrio.h"
#include "game/levelflow/OrderManager.h"
#include "game/stations/dyeing/CameraMovementDye.h"
#include "game/stations/dyeing/ColorButton.h"
#include "game/stations/dyeing/DyeCanvas.h"
#include "game/stations/dyeing/DyeDips.h"
#include "tests/Hsv.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Renders the dye camera into a small texture and reads single pixels back, to check what is
// cleared, painted and kept. The fixture builds a garment, a camera with the dye component and a
// red brush on the layer that camera draws; the tests then move objects, run frames and compare
// pixels. Colour choice is checked apart from the rendering, through the global "_CurrentColor",
// which both enabling the component and pressing a colour button set. Priming happens at the end
// of a frame, so a test must run one before it looks at the target.
constexpr int kDyeLayer = 9;

class DyeTest : public InteractionFixture {
protected:
    DyeTest() {
        engine::assets::MemoryFiles files = phaseFiles();
        files["Clothes/01_Shirt.json"] = garmentJson({"Intro", "Order", "Cleaning", "End"});
        // Each trio has one pure primary, so a colour read back identifies its trio without doubt.
        files["ColorTrios/00_Red.json"] = R"({"colorPrincipal": [1, 0, 0, 1]})";
        files["ColorTrios/01_Green.json"] = R"({"colorPrincipal": [0, 1, 0, 1]})";
        files["ColorTrios/02_Blue.json"] = R"({"colorPrincipal": [0, 0, 1, 1]})";
        files["Items/flower.json"] = R"({"id": "flower", "unlockedAtStart": true})";
        files["Decorations/flower.json"] = R"({"icon": "Sprites/Deco/flower", "itemInfo": "Items/flower"})";
        useContent(std::move(files));
        startLevel([this](engine::Scene& s) {
            order = s.createObject("Order")->addComponent<OrderManager>();
            order->phase = "Order";
            garment = s.createObject("Garment");
            garment->transform().setPosition({3, 1, 0});
            // The dye camera looks at the garment from 10 units in front, 8 units across.
            engine::GameObject* eye = s.createObject("DyeCamera");
            eye->transform().setPosition({3, 1, -10});
            cam = eye->addComponent<engine::Camera>();
            cam->setOrthographic(true);
            cam->setOrthographicSize(4.0f);
            cam->setClearFlags(engine::ClearFlags::SolidColor);
            cam->setCullingMask(1 << kDyeLayer);
            cam->setTargetTexture(&target);
            dye = eye->addComponent<CameraMovementDye>();
            dye->clothTransform = garment;
            dye->cam = cam;
            // Running from black to white, the gradient can only give greys, which is how the
            // tests recognise a start colour.
            dye->startColors =
                engine::Gradient({{engine::Color::black(), 0.0f}, {engine::Color::white(), 1.0f}}, {});
            // A brush of dye on the dye layer, left of the garment's middle.
            brush = s.createObject("Brush");
            brush->layer = kDyeLayer;
            brush->transform().setPosition({1, 1, 0});
            auto* r = brush->addComponent<engine::MeshRenderer>();
            r->setSharedMesh(std::make_shared<engine::Mesh>(engine::MeshBuilder::quad(2, 2)));
            r->setSharedMaterial(std::make_shared<engine::Material>("unlit"));
            r->sharedMaterial()->setColor(engine::Color::red());
        });
        // The colour buttons made later get only an image and a trio; the order is made reachable
        // here.
        PanelsManager::instance()->orderManager = order;
    }
    engine::Color pixel(int x, int y) const { return target.getPixel(x, y); }
    engine::Color current() const { return engine::shaderGlobals().getColor("_CurrentColor", {}); }

    // Eight pixels over eight units make one pixel per unit. With the camera at x = 3 the view
    // spans -1 to 7, so the brush at x = 1, covering 0 to 2, fills columns 1 and 2.
    engine::RenderTexture target{8, 8};
    OrderManager* order = nullptr;
    engine::GameObject* garment = nullptr;
    engine::GameObject* brush = nullptr;
    engine::Camera* cam = nullptr;
    CameraMovementDye* dye = nullptr;
};

TEST_F(DyeTest, PrimesItsTargetOnceWithAStartColourAndThenKeepsWhatIsPainted) {
    // The load's first frame has ended: the target holds one grey of the start gradient all over.
    const engine::Color start = pixel(0, 0);
    EXPECT_EQ(start.r, start.g);
    EXPECT_EQ(start.g, start.b);
    EXPECT_EQ(pixel(1, 4), start) << "nothing of the dye layer was drawn while priming";
    // Depth clearing leaves the colour buffer alone, which is what lets paint build up from frame
    // to frame.
    EXPECT_EQ(cam->clearFlags(), engine::ClearFlags::Depth);
    EXPECT_EQ(cam->cullingMask(), 1 << kDyeLayer);
    EXPECT_EQ(dye->cameraCulling, 1 << kDyeLayer);

    frames(1);
    EXPECT_EQ(pixel(1, 4), engine::Color::red()) << "the brush paints";
    brush->transform().setPosition({5, 1, 0});
    frames(1);
    EXPECT_EQ(pixel(1, 4), engine::Color::red()) << "and what it painted stays";
    EXPECT_EQ(pixel(5, 4), engine::Color::red());
    // Column 3 spans x = 2 to 3, between the brush's two places (0 to 2 and 4 to 6), so it still
    // shows the start colour.
    EXPECT_EQ(pixel(3, 7), start);
}

TEST_F(DyeTest, FollowsTheGarmentAtTheOffsetItHadWhenEnabled) {
    EXPECT_EQ(dye->offsetPos, engine::Vec3(0, 0, -10));
    garment->transform().setPosition({-2, -4, 1});
    frames(1);
    // The offset is added on all three axes: (-2, -4, 1) + (0, 0, -10) = (-2, -4, -9).
    expectNear(cam->transform().position(), {-2, -4, -9});
    garment->transform().setPosition({0, 0, 0});
    frames(1);
    expectNear(cam->transform().position(), {0, 0, -10});
    EXPECT_EQ(dye->offsetPos, engine::Vec3(0, 0, -10));
}

TEST_F(DyeTest, TheStartColourIsEachTriosAlikeAndEnablingAgainPrimesAgain) {
    std::map<float, int> counts;  // by red + 2 green + 4 blue
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        runtime.random().seed(seed);
        dye->gameObject().setActive(false);
        dye->gameObject().setActive(true);
        const engine::Color c = current();
        ++counts[c.r + 2 * c.g + 4 * c.b];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [key, n] : counts) {
        EXPECT_GT(n, 70) << key;
        EXPECT_LT(n, 130) << key;
    }
    // Primed again at the end of the frame, with a new random start colour over all the old paint.
    target.fill(engine::Color::green());
    frames(1);
    EXPECT_NE(pixel(3, 7), engine::Color::green());
    EXPECT_EQ(pixel(3, 7), pixel(0, 0)) << "one start colour all over where nothing paints";
    EXPECT_EQ(cam->clearFlags(), engine::ClearFlags::Depth);
}

// The colour buttons only choose the dye; the order hears of the colour the garment was last under
// the dye's surface in, when the dyeing ends.
class DyeWishTest : public DyeTest {
protected:
    DyeWishTest() {
        engine::Scene& s = runtime.scenes().activeScene();
        engine::GameObject* root = s.createObject("DyeStation");
        root->setActive(false);
        cloth = s.createObject("Cloth");
        auto* r = cloth->addComponent<engine::MeshRenderer>();
        r->setSharedMesh(std::make_shared<engine::Mesh>(engine::MeshBuilder::quad(2, 2)));
        dips = root->addComponent<DyeDips>();
        dips->cloth = cloth;
        dips->surface = s.createObject("Surface");
        lift(true);
        for (const ColorTrio* t : ColorTrio::colorTrios()) {
            engine::GameObject* o = s.createObject("ColorButton", root);
            auto* b = o->addComponent<ColorButton>();
            b->image = s.createObject("Face", o)->addComponent<engine::ui::Image>();
            b->colorTrio = t;
            buttons.push_back(b);
        }
        order->reminderBubbles.push_back(s.createObject("Reminder")->addComponent<BubbleColor>());
        order->reminderBubbles.back()->check = s.createObject("Check");
        root->setActive(true);
    }
    /// A new level whose customer asks for green, at its dyeing.
    void newLevel() {
        manager->InitGame();
        order->gameObject().setActive(false);  // a new order, and its bubbles found again
        order->gameObject().setActive(true);
        order->colorOrdered = ColorTrio::colorTrios()[1]->colorPrincipal;
        advanceTo(Phases::Cleaning);
        dips->gameObject().setActive(false);
        dips->gameObject().setActive(true);
    }
    /// The cloth well above, or its lowest part below, the surface (y = 0).
    void lift(bool out) { cloth->transform().setPosition({0, out ? 1.5f : -0.5f, 0}); }
    void pick(int trio) { buttons[static_cast<size_t>(trio)]->OnPress(); }
    bool checked() const { return order->reminderBubbles.back()->check->activeSelf(); }

    engine::GameObject* cloth = nullptr;
    DyeDips* dips = nullptr;
    std::vector<ColorButton*> buttons;
};

TEST_F(DyeTest, AColourButtonTintsItselfAndSetsTheColourPaintedAndCreditsNothing) {
    advanceTo(Phases::Order);
    engine::GameObject* o = runtime.scenes().activeScene().createObject("ColorButton");
    o->setActive(false);
    auto* button = o->addComponent<ColorButton>();
    button->image = runtime.scenes().activeScene().createObject("Face", o)->addComponent<engine::ui::Image>();
    button->colorTrio = order->colorTrioOrdered;
    o->setActive(true);
    EXPECT_EQ(button->image->color, order->colorOrdered) << "tinted when enabled";
    button->OnPress();
    EXPECT_EQ(current(), order->colorOrdered);
    EXPECT_FALSE(order->colorCorrect) << "a pick alone meets no wish";
    EXPECT_EQ(manager->currentStars, 1);
}

TEST_F(DyeWishTest, TheColourOfTheLastDipWhenTheDyeingEndsIsWhatTheOrderHears) {
    const struct {
        const char* what;
        std::vector<int> dips;  // the trio picked before each dip; -1: only a pick, no dip
        bool star;
    } cases[] = {
        {"dipped in the ordered colour", {1}, true},
        {"the ordered colour picked, then another, then dipped", {-1, 1, 2}, false},
        {"dipped in the ordered colour, then dipped again in another", {1, 0}, false},
        {"dipped in another, then in the ordered colour", {0, 1}, true},
        {"the ordered colour picked, never dipped", {-1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newLevel();
        for (size_t i = 0; i < c.dips.size(); ++i) {
            if (c.dips[i] == -1) {
                pick(c.dips[++i]);
                continue;
            }
            pick(c.dips[i]);
            lift(false);
            frames(3);
            lift(true);
            frames(2);
            EXPECT_FALSE(order->colorCorrect) << "not while the dyeing goes on";
        }
        EXPECT_EQ(manager->currentStars, 1);
        manager->CompleteCurrentPhase();
        EXPECT_EQ(order->colorCorrect, c.star);
        EXPECT_EQ(manager->currentStars, c.star ? 2 : 1);
        EXPECT_EQ(checked(), c.star) << "the reminder's check mark follows the wish";
    }
}

TEST(DyeWaterTest, TheTankTakesTheDyesOwnHueWhateverTheClearWatersColour) {
    // Seen through a tank tinted half-way to its clear blue, a red garment showed as maroon; the
    // water in the dye's own hue keeps a dipped garment the chosen colour, only darker.
    const engine::Color clear{0.45f, 0.72f, 0.92f, 0.32f};
    const engine::Color dyes[] = {
        {0.89f, 0.23f, 0.25f, 1}, {0.97f, 0.55f, 0.2f, 1}, {0.98f, 0.82f, 0.25f, 1}, {0.4f, 0.82f, 0.62f, 1},
        {0.18f, 0.42f, 0.78f, 1}, {0.62f, 0.5f, 0.86f, 1}, {0.12f, 0.2f, 0.42f, 1}};
    for (const engine::Color& dye : dyes) {
        const engine::Color tint = DyeCanvas::waterTint(clear, dye);
        const Hsv want = hsv(dye), got = hsv(tint);
        SCOPED_TRACE(std::to_string(dye.r) + ", " + std::to_string(dye.g) + ", " + std::to_string(dye.b));
        EXPECT_NEAR(got.hue, want.hue, 1.0f);
        EXPECT_NEAR(got.saturation, want.saturation, 0.02f) << "as vivid as the dye, not washed out";
        EXPECT_LT(got.value, want.value) << "a shade deeper than the dye";
        EXPECT_GT(got.value, want.value * 0.6f);
        EXPECT_NEAR(tint.a, clear.a + 0.15f, 1e-6f) << "as see-through as the clear water, a little less";
    }
    // A grey dye makes grey water, not blue.
    EXPECT_EQ(hsv(DyeCanvas::waterTint(clear, {0.3f, 0.3f, 0.3f, 1})).saturation, 0.0f);
}

}  // namespace
}  // namespace thimble::testing
