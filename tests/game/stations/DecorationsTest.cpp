// The decorating station: buttons for the unlocked decorations, spawning in front of the garment
// with a tick of the haptics, the order's decoration star, dragging along the garment's surface
// facing outward, the size slider on the last decoration touched, the projector's size, the trash,
// the phase they can be handled in, and the phase's progress from the decorations placed; on a
// garment that knows its outline, kept whole inside it however it is dragged or grown.

#include <cmath>

#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "game/economy/DecorationInfo.h"
#include "game/levelflow/GarmentShape.h"
#include "game/levelflow/OrderManager.h"
#include "game/stations/common/GarmentLook.h"
#include "game/stations/decorating/DecorationManager.h"
#include "game/stations/decorating/DecorationProgress.h"
#include "game/stations/decorating/InstantiateDecoration.h"
#include "game/stations/decorating/TrashDecoration.h"
#include "game/stations/patterns/ProjectOnMesh.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Used in two forms: as the layer number of the garment's surface and, shifted to 1 << 11, as the
// mask of layers a decoration looks for.
constexpr int kSurface = 11;

// A camera 10 units in front of a garment that is a ball of radius 1 at the origin; three
// decorations (the second locked) and four buttons; new decorations appear 3 units in front of the
// ball facing the camera; the trash is the screen's lower-left 200 × 200 pixels.
class DecorationsTest : public InteractionFixture {
protected:
    // The content and the prefabs are in place before the level starts, because the station draws
    // on them. The managers are wired last, since they exist only once the level is loaded.
    DecorationsTest() {
        // The 0.3 lies below the 0.5 that one placed decoration gives, so a single one is enough
        // to offer Done.
        engine::assets::MemoryFiles files = phaseFiles({{Phases::Decorate, R"("canCompelteIn": 0.3)"}});
        files["Clothes/01_Shirt.json"] = garmentJson({"Intro", "Order", "Patterns", "Decorate", "End"});
        files["Setup/SetupInfo.json"] = "{}";
        files["ColorTrios/00_Red.json"] = R"({"colorPrincipal": [1, 0, 0, 1]})";
        const char* names[] = {"flower", "star", "heart"};
        for (int i = 0; i < 3; ++i) {
            const std::string n = names[i];
            // Only the star (i == 1) goes without `unlockedAtStart` and so stays locked. The
            // numbers in the decorations' file names carry the order flower, star, heart, which
            // the tests rely on when they use 0, 1 and 2 for buttons and catalogue entries alike.
            files["Items/" + n + ".json"] =
                R"({"id": ")" + n + "\"" + (i == 1 ? "" : R"(, "unlockedAtStart": true)") + "}";
            files["Decorations/0" + std::to_string(i) + "_" + n + ".json"] =
                R"({"icon": "Icons/)" + n + R"(", "template": "Prefabs/)" + n + R"(", "itemInfo": "Items/)" +
                n + R"("})";
        }
        useContent(std::move(files));
        engine::installFrameServices(runtime);
        haptics = engine::platform::installRecordingServices(runtime).haptics;
        for (const char* n : names) {
            // The pixels do not matter, but each decoration needs a texture of its own, because
            // the ordered decoration is given as an icon texture.
            engine::textureLibrary().add(std::string("Icons/") + n,
                                         std::make_unique<engine::Texture2D>(4, 4));
            // The builder runs at each spawn, so every decoration gets its own projector and
            // plane. `n` is copied as a pointer to a string literal, which outlives the array it
            // came from.
            runtime.scenes().registerPrefab(std::string("Prefabs/") + n, [n](engine::Scene& s) {
                engine::GameObject* o = s.createObject(std::string("Decoration_") + n);
                o->addComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(0.4f, 0.4f, 0.1f));
                engine::GameObject* eye = s.createObject("Projector", o);
                eye->transform().setLocalPosition({0, 0, 0.2f});
                // The projector sits 0.2 in front of the decoration and is turned half round, so
                // it looks back through it. As a decoration faces away from the garment, that
                // points the projector at the cloth.
                eye->transform().setLocalRotation(engine::euler(0, 180, 0));
                auto* p = eye->addComponent<engine::Projector>();
                // The size at scale 1, from which the expected projector sizes are worked out.
                p->setOrthographicSize(0.25f);
                auto* d = o->addComponent<ProjectOnMesh>();
                d->layer = 1 << kSurface;
                d->proj = p;
                d->plane = s.createObject("Plane", o);
                return o;
            });
        }
        startLevel([this](engine::Scene& s) { build(s); });
        PanelsManager::instance()->orderManager = order;
        // New decorations become children of this object, and the camera set next is the one they
        // are given as `cam`.
        manager->fixedCloth = garment;
        manager->currentCam = camera;
    }

    void build(engine::Scene& s) {
        order = s.createObject("Order")->addComponent<OrderManager>();
        order->phase = "Order";
        engine::GameObject* eye = s.createObject("MainCamera");
        eye->tag = "MainCamera";
        eye->transform().setPosition({0, 0, -10});
        camera = eye->addComponent<engine::Camera>();

        garment = s.createObject("Garment");
        engine::GameObject* surface = s.createObject("Surface", garment);
        surface->layer = kSurface;
        const engine::Mesh ball = engine::MeshBuilder::sphere(1.0f, 48, 24);
        surface->addComponent<engine::MeshCollider>(ball.vertices(), ball.triangles());

        engine::GameObject* canvas = s.createObject("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        station = s.createObject("DecorationStation", canvas);
        station->setActive(false);
        decorations = station->addComponent<DecorationManager>();
        progress = station->addComponent<DecorationProgress>();
        engine::GameObject* sliderObject = s.createObject("Size", station);
        decorations->sizeSlider = sliderObject->addComponent<engine::ui::Slider>();
        decorations->sizeSlider->setMinValue(0.5f);
        decorations->sizeSlider->setMaxValue(2.0f);
        const engine::Ref<DecorationManager> target(decorations);
        decorations->sizeSlider->onValueChanged.add([target](float) {
            if (target) target->ChangeDecoSize();
        });
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* b = s.createObject("Button" + std::to_string(k), station);
            // A tray along the top of the screen, clear of the ball.
            auto& rect = engine::ui::RectTransform::of(*b);
            rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
            rect.sizeDelta = {120, 120};
            rect.anchoredPosition = {20.0f + 140.0f * static_cast<float>(k), -20.0f};
            auto* spawner = b->addComponent<InstantiateDecoration>();
            spawner->icon = b->addComponent<engine::ui::Image>();
            const engine::Ref<InstantiateDecoration> tapped(spawner);
            b->addComponent<engine::ui::Button>()->onClick.add([tapped] {
                if (tapped) tapped->OnClick();
            });
            decorations->decorationButtons.emplace_back(spawner);
        }
        engine::GameObject* spawn = s.createObject("Spawn");
        spawn->transform().setPosition({0, 0, -3});
        spawn->transform().lookAt({0, 0, -10});
        decorations->spawnPoint = spawn;

        engine::GameObject* bin = s.createObject("Trash", station);
        auto& r = engine::ui::RectTransform::of(*bin);
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.sizeDelta = {200, 200};
        bin->addComponent<engine::ui::Image>();
        trash = bin->addComponent<TrashDecoration>();
    }

    // The phase is reached first and the station switched on after it, so its components start
    // inside the phase they work in.
    void begin(Phases phase = Phases::Decorate) {
        advanceTo(phase);
        station->setActive(true);
    }
    InstantiateDecoration& button(int k) const {
        return *decorations->decorationButtons[static_cast<size_t>(k)];
    }
    engine::Vec2 screenOf(engine::Vec3 world) const { return runner.screenPointOf(world); }
    /// Presses on the decoration, drags the finger to `to` in a few frames and lets go there.
    void dragTo(engine::GameObject* deco, engine::Vec2 to) {
        // The press point is worked out from where the decoration is now, so it must be in view
        // with nothing else in front. The extra frame after the last pointer event lets the
        // release take effect.
        runner.pointer().drag(screenOf(deco->transform().position()), to, 4);
        runner.run(runner.pointer().framesLeft() + 1);
    }
    // Counts just the pulses with exactly the strength and sharpness expected of a spawn, so other
    // haptics do not disturb the number.
    int transients() const {
        int n = 0;
        for (const auto& c : haptics->calls())
            n += c.kind == engine::platform::HapticCall::Kind::Transient && c.intensity == 0.1f &&
                 c.sharpness == 0.1f;
        return n;
    }

    engine::headless::HeadlessRunner runner{runtime, kStep};
    engine::platform::RecordingHaptics* haptics = nullptr;
    OrderManager* order = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* garment = nullptr;
    engine::GameObject* station = nullptr;
    DecorationManager* decorations = nullptr;
    DecorationProgress* progress = nullptr;
    TrashDecoration* trash = nullptr;
};

TEST_F(DecorationsTest, OnlyUnlockedDecorationsGetAShownButtonAndButtonsBeyondTheCatalogueHide) {
    begin();
    EXPECT_EQ(DecorationManager::instance(), decorations);
    const bool shown[] = {true, false, true, false};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(button(k).gameObject().activeSelf(), shown[k]) << k;
    // Locking hides the button but does not leave it empty: it keeps its place, and the heart
    // stays on button 2 instead of moving up.
    EXPECT_EQ(button(1).decoration.name, "Prefabs/star") << "the locked one still knows its decoration";
    EXPECT_EQ(button(1).icon->sprite, "Icons/star");
    EXPECT_FALSE(button(3).decoration);
}

TEST_F(DecorationsTest, EachTapPutsOneMoreOnTheGarmentBehindTheSpawnPointAndTheSliderTakesTheNewest) {
    begin();
    engine::GameObject* first = button(0).NewDeco();
    engine::GameObject* second = button(0).NewDeco();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (engine::GameObject* d : {first, second}) {
        EXPECT_EQ(d->transform().parent(), &garment->transform());
        // On the ball where the camera sees the spawn point, facing out, as a dragged one sits.
        expectNear(d->transform().position(), {0, 0, -1}, 0.01f);
        EXPECT_GT(glm::dot(d->transform().forward(), engine::Vec3(0, 0, -1)), 0.99f);
        EXPECT_EQ(d->getComponent<ProjectOnMesh>()->cam.get(), camera);
        EXPECT_TRUE(d->getComponent<ProjectOnMesh>()->placed());
        EXPECT_FALSE(d->transform().find("Plane")->gameObject().activeSelf())
            << "its card goes once it is on";
    }
    EXPECT_EQ(transients(), 2);
    EXPECT_EQ(decorations->lastDecoration.get(), second);

    // The slider shows and sets the last one's size, the same on every axis.
    second->transform().setLocalScale({1.5f, 0.7f, 1.0f});
    decorations->SetNewDeco(second);
    EXPECT_EQ(decorations->sizeSlider->value(), 1.5f);
    decorations->sizeSlider->setValue(1.8f);
    EXPECT_EQ(second->transform().localScale(), engine::Vec3(1.8f));
    EXPECT_EQ(first->transform().localScale(), engine::Vec3(1.0f));

    // The projector follows the scale from the size it had when enabled.
    frames(1);
    auto* projector = second->transform().find("Projector")->gameObject().getComponent<engine::Projector>();
    EXPECT_FLOAT_EQ(projector->orthographicSize(), 0.25f * 1.8f);
    decorations->sizeSlider->setValue(1.0f);
    frames(1);
    EXPECT_FLOAT_EQ(projector->orthographicSize(), 0.25f);
}

TEST_F(DecorationsTest, TheOrderedDecorationEarnsItsStarWhenOneIsOnTheGarmentAsTheDecoratingEnds) {
    const struct {
        const char* what;
        std::vector<int> tapped;  // buttons tapped, in order
        bool trashOrdered;        // the ordered one (the last of them) dropped on the trash after
        bool star;
    } cases[] = {
        {"the ordered one tapped on", {0, 2}, false, true},
        {"the ordered one tapped on twice", {2, 2}, false, true},
        {"only another", {0}, false, false},
        {"the ordered one thrown away", {0, 2}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager->InitGame();
        advanceTo(Phases::Order);
        const int before = manager->currentStars;
        order->gameObject().setActive(false);  // a new order
        order->gameObject().setActive(true);
        order->decorationOrdered = DecorationInfo::decorations()[2]->iconTexture();
        ASSERT_NE(order->decorationOrdered, nullptr);
        for (engine::Transform* t : garment->transform().children())
            if (t->gameObject().getComponent<ProjectOnMesh>()) runtime.scenes().destroy(t->gameObject());
        begin();
        engine::GameObject* last = nullptr;
        for (int k : c.tapped) last = button(k).NewDeco();
        frames(1);
        if (c.trashOrdered) {
            runner.pointer().drag(screenOf(last->transform().position()), {100, 100}, 4);
            runner.run(runner.pointer().framesLeft() + 1);
        }
        EXPECT_FALSE(order->decorationCorrect) << "not while the decorating goes on";
        EXPECT_EQ(manager->currentStars, before);
        manager->CompleteCurrentPhase();
        EXPECT_EQ(order->decorationCorrect, c.star);
        EXPECT_EQ(manager->currentStars, before + (c.star ? 1 : 0));
        station->setActive(false);
    }
}

TEST_F(DecorationsTest, DraggingSlidesItAlongTheSurfaceFacingOutwardAndAMissLeavesIt) {
    begin();
    engine::GameObject* deco = button(2).NewDeco();
    frames(1);
    // A point on the half of the ball that faces the camera, about (0.42, 0.34, -0.84), so the ray
    // through its screen position meets the ball there first.
    const engine::Vec3 aim = glm::normalize(engine::Vec3(0.5f, 0.4f, -1.0f));
    dragTo(deco, screenOf(aim));
    const engine::Vec3 at = deco->transform().position();
    EXPECT_NEAR(glm::length(at), 1.0f, 0.01f) << "on the ball's surface";
    EXPECT_GT(glm::dot(glm::normalize(at), aim), 0.999f) << "under the finger";
    EXPECT_GT(glm::dot(deco->transform().forward(), glm::normalize(at)), 0.99f) << "facing out of it";
    // The surface leans back here, with a height of 0.34 in its outward direction, so an upright
    // decoration has an up.y of about 0.94 and not 1.
    EXPECT_GT(deco->transform().up().y, 0.8f) << "its top to the top of the screen";
    EXPECT_FALSE(deco->transform().find("Plane")->gameObject().activeSelf())
        << "the card goes at the first touch";
    EXPECT_TRUE(deco->getComponent<ProjectOnMesh>()->placed());

    // A drag whose ray misses the ball leaves it where it was.
    runner.pointer().drag(screenOf(at), {700.0f, 1200.0f}, 1);
    // The drag takes a single step, because points in between would still lie over the ball and
    // slide the decoration along before the finger left it.
    runner.run(runner.pointer().framesLeft() + 1);
    expectNear(deco->transform().position(), at);
}

TEST_F(DecorationsTest, PressingPicksItForTheSliderButNotThroughAButtonOrOutsideItsPhase) {
    begin();
    engine::GameObject* a = button(0).NewDeco();
    engine::GameObject* b = button(2).NewDeco();
    b->transform().setPosition({1.5f, 0, -3});
    b->transform().find("Plane")->gameObject().setActive(true);  // as one not yet put on
    frames(1);
    runner.pointer().tap(screenOf(a->transform().position()));
    runner.run(2);
    EXPECT_EQ(decorations->lastDecoration.get(), a);
    EXPECT_FALSE(a->transform().find("Plane")->gameObject().activeSelf());

    // A press meant for a button over the decoration leaves it alone.
    OverButton::setIsOver(true);
    runner.pointer().drag(screenOf(b->transform().position()), screenOf({0.6f, 0.0f, -0.8f}), 4);
    runner.run(runner.pointer().framesLeft() + 1);
    OverButton::setIsOver(false);
    EXPECT_EQ(decorations->lastDecoration.get(), a);
    expectNear(b->transform().position(), {1.5f, 0, -3});

    // Outside the decorating phase nothing can be picked, moved or thrown away.
    manager->CompleteCurrentPhase();
    ASSERT_EQ(manager->currentPhase, Phases::End);
    runner.pointer().drag(screenOf(b->transform().position()), {100, 100}, 4);
    runner.run(runner.pointer().framesLeft() + 2);
    EXPECT_EQ(decorations->lastDecoration.get(), a);
    EXPECT_TRUE(b->transform().find("Plane")->gameObject().activeSelf());
    expectNear(b->transform().position(), {1.5f, 0, -3});
}

TEST_F(DecorationsTest, LetGoOverTheTrashItIsThrownAwayAndElsewhereItStays) {
    begin();
    engine::GameObject* kept = button(0).NewDeco();
    frames(1);
    dragTo(kept, screenOf({0.0f, 0.3f, -0.95f}));
    engine::GameObject* thrown = button(2).NewDeco();
    // The plain pointer `thrown` is invalid once the trash has taken the decoration, so afterwards
    // the test asks the reference.
    const engine::Ref<engine::GameObject> thrownRef(thrown), keptRef(kept);
    frames(1);
    EXPECT_EQ(trash->currentDeco.get(), nullptr);
    const engine::Vec2 from = screenOf(thrown->transform().position());
    runner.pointer().press(from);
    // Equal sixths of the way, one a frame: i = 3 is half way and i = 6 is exactly (100, 100). No
    // release is queued, so the state can be examined while the finger is still down.
    for (int i = 1; i <= 6; ++i)
        runner.pointer().move(from + (engine::Vec2(100, 100) - from) * (i / 6.0f), i);
    runner.run(runner.pointer().framesLeft() + 1);
    EXPECT_EQ(trash->currentDeco.get(), thrown) << "handled while the finger is down";
    EXPECT_TRUE(trash->mouseIsOver);
    runner.pointer().release({100, 100});
    runner.run(2);
    EXPECT_FALSE(thrownRef) << "gone";
    EXPECT_EQ(trash->currentDeco.get(), nullptr);
    // The pointer has not left the rectangle, so this must be reset by the throw itself, not by
    // the pointer moving away.
    EXPECT_FALSE(trash->mouseIsOver);
    EXPECT_TRUE(keptRef);
    // The slider's decoration has gone: moving it changes nothing and breaks nothing.
    decorations->sizeSlider->setValue(1.7f);
    // The slider does not fall back to another decoration when its own has gone.
    EXPECT_EQ(kept->transform().localScale(), engine::Vec3(1.0f));
}

TEST_F(DecorationsTest, OneDraggedStraightOutOfTheTrayIsPutWhereTheFingerLetsGo) {
    begin();
    frames(1);
    const engine::Vec2 tray{80.0f + 140.0f * 2, 1200.0f};  // the third button's middle
    const engine::Vec3 aim = glm::normalize(engine::Vec3(-0.3f, 0.2f, -1.0f));
    runner.pointer().press(tray);
    for (int i = 1; i <= 8; ++i) runner.pointer().move(tray + (screenOf(aim) - tray) * (i / 8.0f), i);
    runner.pointer().release(screenOf(aim), 9);
    runner.run(runner.pointer().framesLeft() + 1);
    ASSERT_EQ(progress->placedCount(), 1) << "one, placed";
    const engine::GameObject* deco = decorations->lastDecoration.get();
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->getComponent<ProjectOnMesh>()->kind, DecorationInfo::decorations()[2]->iconTexture());
    EXPECT_GT(glm::dot(glm::normalize(deco->transform().position()), aim), 0.999f) << "under the finger";

    // Out and back onto its own button: still one decoration, not a second from the button's click.
    runner.pointer().press(tray).move(tray + engine::Vec2(0, -300), 1).move(tray, 3).release(tray, 4);
    runner.run(runner.pointer().framesLeft() + 1);
    frames(1);  // a sticker thrown away goes at the frame's end
    int n = 0;
    for (engine::Transform* t : garment->transform().children())
        n += t->gameObject().getComponent<ProjectOnMesh>() != nullptr;
    EXPECT_EQ(n, 2);
    // And a plain tap on it still puts one on.
    runner.pointer().tap(tray);
    runner.run(2);
    EXPECT_EQ(progress->placedCount(), 3);
}

TEST_F(DecorationsTest, ASidewaysDragOnTheTrayScrollsItAndBringsNoDecoration) {
    begin();
    // The shown buttons in a scrolling row along the top, wider than its 150-pixel view.
    engine::Scene& s = runtime.scenes().activeScene();
    engine::GameObject* view = s.createObject("Tray", station);
    auto& vr = engine::ui::RectTransform::of(*view);
    vr.anchorMin = vr.anchorMax = vr.pivot = {0, 1};
    vr.sizeDelta = {150, 140};
    view->addComponent<engine::ui::Image>();
    auto* scroll = view->addComponent<engine::ui::ScrollRect>();
    scroll->vertical = false;
    engine::GameObject* content = s.createObject("TrayContent", view);
    auto& cr = engine::ui::RectTransform::of(*content);
    cr.anchorMin = {0, 0};
    cr.anchorMax = {0, 1};
    cr.sizeDelta = {0, 0};
    content->addComponent<engine::ui::LayoutGroup>()->spacing = 20;
    scroll->content = &cr;
    for (int k = 0; k < 4; ++k) button(k).transform().setParent(&content->transform(), false);
    frames(2);
    const engine::Vec2 at = engine::ui::RectTransform::of(button(2).gameObject()).screenRect().center();
    const float before = cr.screenRect().x;

    runner.pointer().drag(at, at + engine::Vec2(-150.0f, 10.0f), 5);
    runner.run(runner.pointer().framesLeft() + 2);
    EXPECT_LT(cr.screenRect().x, before - 50.0f) << "the row scrolled";
    EXPECT_EQ(decorations->lastDecoration.get(), nullptr) << "and nothing came out of it";
}

TEST_F(DecorationsTest, DraggedPastTheEdgeItStaysWholeOnTheGarment) {
    begin();
    engine::GameObject* deco = button(0).NewDeco();
    frames(1);
    const auto* placed = deco->getComponent<ProjectOnMesh>();
    const float r = placed->proj->orthographicSize();
    // Towards a point right on the ball's rim, where half the sticker would hang in the air.
    const engine::Vec2 rim = screenOf({0.999f, 0.0f, -0.04f});
    dragTo(deco, rim);
    const engine::Vec3 at = deco->transform().position();
    EXPECT_NEAR(glm::length(at), 1.0f, 0.01f) << "on the ball";
    EXPECT_GT(at.x, 0.6f) << "it went most of the way";
    // Every point of its rim, as the camera sees it, lies on the ball.
    for (int k = 0; k < 16; ++k) {
        const float a = glm::radians(22.5f * static_cast<float>(k));
        const engine::Vec3 p = at + engine::Vec3(std::cos(a), std::sin(a), 0.0f) * (0.97f * r);
        EXPECT_TRUE(engine::physics().raycast(camera->screenPointToRay(screenOf(p)), 100.0f, 1 << kSurface))
            << k;
    }
    // Beyond the rim the ray misses: it stays.
    dragTo(deco, screenOf({1.6f, 0.0f, 0.0f}));
    expectNear(deco->transform().position(), at);
}

TEST_F(DecorationsTest, ThePhaseFillsWithTheDecorationsPlacedOnTheGarment) {
    begin();
    frames(1);
    EXPECT_EQ(running()->amountComplete(), 0.0f);
    engine::GameObject* a = button(0).NewDeco();
    frames(2);
    EXPECT_FLOAT_EQ(running()->amountComplete(), 0.5f) << "tapped on counts as dragged on";
    dragTo(a, screenOf({0.0f, 0.3f, -0.95f}));
    EXPECT_EQ(progress->placedCount(), 1);
    EXPECT_FLOAT_EQ(running()->amountComplete(), 0.5f);
    EXPECT_TRUE(running()->canDone()) << "one decoration offers Done";
    engine::GameObject* b = button(2).NewDeco();
    frames(1);
    dragTo(b, screenOf({0.3f, -0.3f, -0.9f}));
    EXPECT_FLOAT_EQ(running()->amountComplete(), 1.0f);
    dragTo(b, {100, 100});
    frames(1);
    EXPECT_EQ(progress->placedCount(), 1) << "the trashed one no longer counts";
}

TEST_F(DecorationsTest, OnAGarmentWithItsOutlineItIsHeldInsideAndASizeThatFitsNowhereIsRefused) {
    // The ball's front given the outline of a square 0.9 across: the sticker's disc (0.25 at the
    // scale of 1) fits only within 0.2 of its middle.
    GarmentShape square;
    square.outline = {{-0.45f, -0.45f}, {0.45f, -0.45f}, {0.45f, 0.45f}, {-0.45f, 0.45f}};
    garment->addComponent<GarmentLook>()->shape = &square;
    begin();
    engine::GameObject* deco = button(0).NewDeco();
    frames(1);
    auto local = [&] { return engine::Vec2(deco->transform().position()); };
    EXPECT_NEAR(glm::length(local()), 0.0f, 0.01f) << "tapped on, in the middle";

    const struct {
        const char* where;
        engine::Vec3 finger;
        engine::Vec2 lands;
    } drags[] = {
        {"inside", {0.1f, -0.1f, -0.99f}, {0.1f, -0.1f}},
        {"past the right side, on the ball", {0.8f, 0.0f, -0.6f}, {0.2f, 0.0f}},
        {"off the ball, up and left", {-1.5f, 1.5f, 0.0f}, {-0.2f, 0.2f}},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.where);
        dragTo(deco, screenOf(d.finger));
        EXPECT_NEAR(local().x, d.lands.x, 0.02f);
        EXPECT_NEAR(local().y, d.lands.y, 0.02f);
        EXPECT_TRUE(square.holdsDisc(local(), 0.25f * 0.99f));
    }

    // Grown, it moves in as far as it must; at a size that fits nowhere, it keeps the last.
    decorations->sizeSlider->setValue(1.6f);
    frames(1);
    EXPECT_FLOAT_EQ(deco->transform().localScale().x, 1.6f);
    EXPECT_TRUE(square.holdsDisc(local(), 0.4f * 0.99f)) << local().x << ", " << local().y;
    decorations->sizeSlider->setValue(2.0f);
    frames(1);
    EXPECT_FLOAT_EQ(deco->transform().localScale().x, 1.6f);
    EXPECT_FLOAT_EQ(decorations->sizeSlider->value(), 1.6f) << "the slider shows the size it kept";
}

}  // namespace
}  // namespace thimble::testing
