// Stain removal: the shader swap (the garment drawn into the paint mask once, then the tool's marks
// adding up without clearing, and the right checker's baseline), the whitening when the phase ends,
// the sponge on its slope, its mark's correction, and the projection fit to its markers.

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/headless/headless.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "game/stations/ironing/CheckIronCompleted.h"
#include "game/stations/masks/CameraProjection.h"
#include "game/stations/masks/ReplaceShader.h"
#include "game/stations/stains/CheckStainCompleted.h"
#include "game/stations/stains/SpongeDrag.h"
#include "game/stations/stains/SpongeSpritePerspectiveCorrection.h"
#include "game/stations/stains/StainManager.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Garment and tool sit on separate layers so that one camera can draw either alone by its culling
// mask. The stain shares the garment's layer and is drawn together with it.
constexpr int kGarmentLayer = 8;
constexpr int kToolLayer = 9;

// A top-down projection camera over 4 × 4 of a garment at y = 0 with one stain on it, a tool on the
// tool layer, both checkers, and the swap for `isStains`.
class StationFixture : public InteractionFixture {
protected:
    // isStains chooses which station the swap serves, while both checkers exist either way. The
    // tests can then see that the right one took its baseline and the other was left alone.
    void build(bool isStains) {
        useLevelContent({}, {"Intro", "StainRemoval", "Ironing", "End"});
        startLevel([&](engine::Scene& s) {
            engine::GameObject* camObj = s.createObject("Projection");
            camObj->transform().setPosition({0, 10, 0});
            camObj->transform().setRotation(engine::euler(90, 0, 0));
            cam = camObj->addComponent<engine::Camera>();
            cam->setOrthographic(true);
            // The size is half the view's height, so the camera sees 4 units across its square
            // target. 64 texels over 4 units make 16 texels a unit, the scale behind maskAt and
            // the shares below.
            cam->setOrthographicSize(2.0f);
            cam->setTargetTexture(&mask);
            // Not clearing between frames lets marks add up in the mask. The culling mask on the
            // next line limits ordinary frames to the tool, as the garment drawn again would paint
            // over them.
            cam->setClearFlags(engine::ClearFlags::Nothing);
            cam->setCullingMask(1 << kToolLayer);

            engine::GameObject* garment = s.createObject("Garment");
            garment->layer = kGarmentLayer;
            auto* mr = garment->addComponent<engine::MeshRenderer>();
            // Slightly larger than the 4 units in view, so the garment covers the mask right to
            // its edge and no border texels upset the shares.
            mr->setSharedMesh(std::make_shared<engine::Mesh>(engine::MeshBuilder::plane(4.2f, 4.2f)));
            engine::GameObject* stains = s.createObject("Stains", garment);
            stain = s.createObject("Stain", stains);
            stain->layer = kGarmentLayer;
            stain->transform().setPosition({-1.0f, 0.1f, -1.0f});
            stain->transform().setRotation(engine::euler(90, 0, 0));  // facing up
            // One unit square out of the 4 by 4 in view is 1/16 of the mask. The stain lies 0.1
            // above the garment, so it is in front of it as seen from above.
            stain->addComponent<engine::SpriteRenderer>()->size = {1.0f, 1.0f};

            tool = s.createObject("Tool");
            tool->layer = kToolLayer;
            // The tool starts away from the stain, covering 0.75 to 1.25 in x and z. Its mark is
            // 0.25 square units out of 16, or 1/64 of the mask, a share that returns in the
            // ironing baseline.
            tool->transform().setPosition({1.0f, 0.5f, 1.0f});
            tool->transform().setRotation(engine::euler(90, 0, 0));
            auto* tr = tool->addComponent<engine::MeshRenderer>();
            tr->setSharedMesh(std::make_shared<engine::Mesh>(engine::MeshBuilder::quad(0.5f, 0.5f)));
            auto paint = std::make_shared<engine::Material>("Mask/Paint");
            paint->setColor(engine::Color::white());
            tr->setSharedMaterial(paint);

            stainChecker = camObj->addComponent<CheckStainCompleted>();
            stainChecker->phase = "StainRemoval";
            stainChecker->paintMask = &mask;
            ironChecker = camObj->addComponent<CheckIronCompleted>();
            ironChecker->phase = "Ironing";
            ironChecker->paintMask = &mask;

            manager = s.createObject("StainManager")->addComponent<StainManager>();
            manager->stainsParent = stains;
            manager->projCam = cam;
            manager->mat = std::make_shared<engine::Material>("sprite");
            // Black is what the stain leaves in the mask, against the white of the garment and of
            // the tool's paint, so scrubbing shows as black turning white.
            manager->mat->setColor("_MaskColor", engine::Color::black());

            swap = camObj->addComponent<ReplaceShader>();
            swap->replacementShader = isStains ? "Mask/Coverage" : "Mask/Untreated";
            swap->jacketMask = 1 << kGarmentLayer;
            swap->ironMask = 1 << kToolLayer;
            swap->phase = isStains ? "StainRemoval" : "Ironing";
            swap->isStains = isStains;
            // The ironing swap gets no manager, so it has no means to change the stains' material
            // or hide them, which the ironing test checks.
            if (isStains) swap->stainManager = manager;
        });
    }
    /// The mask at a world point of the plane y = 0.
    engine::Color maskAt(float x, float z) const {
        // World -2 to 2 becomes texel 0 to 63: x = 0.5 gives 2.5 / 4 * 64 = 40. Both coordinates
        // must stay below 2, since 2 itself gives 64, one past the last texel.
        const int px = static_cast<int>((x + 2.0f) / 4.0f * 64.0f),
                  py = static_cast<int>((z + 2.0f) / 4.0f * 64.0f);
        return mask.getPixel(px, py);
    }
    void frame() { runtime.step(kStep); }

    engine::RenderTexture mask{64, 64, 0};
    engine::Camera* cam = nullptr;
    engine::GameObject* stain = nullptr;
    engine::GameObject* tool = nullptr;
    CheckStainCompleted* stainChecker = nullptr;
    CheckIronCompleted* ironChecker = nullptr;
    StainManager* manager = nullptr;
    ReplaceShader* swap = nullptr;
};

TEST_F(StationFixture, TheSwapDrawsTheGarmentOnceThenOnlyTheToolsMarksAddUp) {
    build(true);
    // Counted before the phase begins, so the swap's own render can be recognised as the second
    // one.
    EXPECT_EQ(cam->renderCount(), 1) << "the manager's set-up render over white";
    EXPECT_TRUE(stain->getComponent<engine::SpriteRenderer>()->enabled());
    advanceTo(Phases::StainRemoval);
    EXPECT_EQ(cam->clearFlags(), engine::ClearFlags::SolidColor) << "cleared in the frame the phase begins";
    frame();
    // At that frame's end: the garment (white) and its stain (black, with the mask material) drawn once.
    EXPECT_EQ(cam->renderCount(), 2);
    EXPECT_EQ(maskAt(-1.0f, -1.0f).r, 0.0f) << "the stain, drawn with its mask colour";
    // This point lies outside both the stain and the tool's starting mark, so its white can come
    // only from the garment.
    EXPECT_EQ(maskAt(0.5f, -1.2f).r, 1.0f) << "the garment is clean";
    EXPECT_EQ(stain->getComponent<engine::SpriteRenderer>()->sharedMaterial(), manager->mat);
    // The swap has to put the camera back after its single render. Solid clearing left on would
    // wipe the tool's marks each frame, and the replacement shader would change how the tool
    // draws.
    EXPECT_EQ(cam->clearFlags(), engine::ClearFlags::Nothing);
    EXPECT_EQ(cam->cullingMask(), 1 << kToolLayer);
    EXPECT_TRUE(cam->replacementShader().empty());
    EXPECT_TRUE(stain->getComponent<engine::SpriteRenderer>()->enabled()) << "hidden a frame later";
    frame();
    EXPECT_FALSE(stain->getComponent<engine::SpriteRenderer>()->enabled());
    // The baseline is the white share before any scrubbing, so what is missing to 1 is the stain:
    // 1/16, or about 256 of 4096 texels.
    const float stainShare = 1.0f - stainChecker->offset;
    EXPECT_NEAR(stainShare, 1.0f / 16.0f, 0.01f) << "the baseline: the mask just after the garment";
    EXPECT_EQ(ironChecker->offset, 0.0f) << "the other checker's baseline is left alone";

    // The tool over half the stain, then over the other half: its marks stay and add up.
    tool->transform().setPosition({-1.25f, 0.5f, -1.0f});
    // The tool now covers x from -1.5 to -1 and z from -1.25 to -0.75, a quarter of the stain's
    // area. The first point read lies under it, the second in the part reached by the next move.
    frame();
    EXPECT_EQ(maskAt(-1.3f, -1.0f).r, 1.0f);
    EXPECT_EQ(maskAt(-0.7f, -1.0f).r, 0.0f);
    tool->transform().setPosition({-0.75f, 0.5f, -1.0f});
    frame();
    EXPECT_EQ(maskAt(-1.3f, -1.0f).r, 1.0f) << "not cleared";
    EXPECT_EQ(maskAt(-0.7f, -1.0f).r, 1.0f);
    EXPECT_EQ(cam->renderCount(), 2) << "the tool is drawn by the frame's own rendering";
    // Progress lags the mask by a frame. After the second move the checker has seen just the first
    // mark, 1/64 against a stain of 1/16, which is 0.25; the next frame sees both and gives 0.5.
    // The mark at the tool's starting place fell on white and adds nothing.
    EXPECT_NEAR(running()->amountComplete(), 0.25f, 0.05f) << "read before that frame's drawing";
    frame();
    EXPECT_NEAR(running()->amountComplete(), 0.5f, 0.05f) << "half the stain scrubbed";
}

TEST_F(StationFixture, AtTheIroningStationTheSwapLeavesTheStainsAndBaselinesTheIronChecker) {
    build(false);
    advanceTo(Phases::Ironing);
    frame();
    EXPECT_EQ(maskAt(0.5f, -1.2f).r, 0.0f) << "all of the garment is still to iron";
    EXPECT_NE(stain->getComponent<engine::SpriteRenderer>()->sharedMaterial(), manager->mat);
    frame();
    EXPECT_TRUE(stain->getComponent<engine::SpriteRenderer>()->enabled()) << "the manager is not the swap's";
    // White is the finished colour here too, but the garment starts black. The 1/64 already white
    // is the tool's mark of half a unit square, about 64 texels, and the tolerance allows for
    // about four.
    EXPECT_NEAR(ironChecker->offset, 1.0f / 64.0f, 1e-3f)
        << "the garment all over the mask, but for the tool's mark";
    // The flag is checked as well as the offset, because an offset of 0 could also be a baseline
    // taken from an all-black mask.
    EXPECT_FALSE(stainChecker->initialized);
    EXPECT_EQ(stainChecker->offset, 0.0f);
    EXPECT_EQ(cam->cullingMask(), 1 << kToolLayer);
}

TEST_F(StationFixture, EndingTheStainPhaseWhitensTheMaskOnlyAboveNineTenths) {
    build(true);
    // The first two cases sit on either side of the limit, with 0.9 itself still too little. The
    // third has a full bar but the wrong phase. They follow the level's order, as one level runs
    // through all of them.
    const struct {
        Phases phase;
        float progress;
        bool whitened;
    } cases[] = {{Phases::StainRemoval, 0.9f, false},
                 {Phases::StainRemoval, 0.91f, true},
                 {Phases::Ironing, 1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(PhasesName(c.phase)) + " at " + std::to_string(c.progress));
        advanceTo(c.phase);
        // Starting from black makes whitening visible and keeps the white of an earlier case from
        // being mistaken for this one's.
        mask.fill(engine::Color::black());
        running()->FillTo(c.progress);
        // The event is raised by hand, so the handler is tested at exactly the progress set above,
        // without having to play the phase to its end.
        GameManager::OnEndPhase.raise(c.phase);
        EXPECT_EQ(maskAt(0.5f, 0.5f).r, c.whitened ? 1.0f : 0.0f);
        // Called directly with a phase that is neither the running one nor the stains', this must
        // leave the mask as it is, whether black or white.
        manager->ClearTexture(Phases::Order);
        EXPECT_EQ(maskAt(0.5f, 0.5f).r, c.whitened ? 1.0f : 0.0f) << "another phase's end changes nothing";
    }
}

// The sponge on the stain station's slope, seen by a camera 60 degrees down onto it.
class SpongeTest : public InteractionFixture {
protected:
    SpongeTest() {
        useContentWithSetup();
        startLevel([this](engine::Scene& s) {
            engine::GameObject* eye = s.createObject("MainCamera");
            eye->tag = "MainCamera";
            const engine::Vec3 look{0.0f, 18.0f, 8.0f};
            const float pitch = glm::radians(60.0f);
            // At 60 degrees and a distance of 8.5 the offset is about (0, 7.36, -4.25), which puts
            // the eye near (0, 25.36, 3.75).
            eye->transform().setPosition(look + engine::Vec3(0.0f, std::sin(pitch), -std::cos(pitch)) * 8.5f);
            eye->transform().lookAt(look);
            eye->addComponent<engine::Camera>()->setFieldOfView(52.0f);
            spongeObject = s.createObject("Sponge");
            spongeObject->transform().setPosition({1.0f, 18.0f, 8.0f});
            spongeObject->addComponent<engine::BoxCollider>(engine::Vec3(0.0f),
                                                            engine::Vec3(1.0f, 0.4f, 0.7f));
            sponge = spongeObject->addComponent<SpongeDrag>();
            mark = s.createObject("Mark")->addComponent<SpongeSpritePerspectiveCorrection>();
            // The mark is a separate object rather than a child, so its place comes from the
            // correction alone and not from an inherited transform.
            mark->parent = spongeObject;
        });
        // The three events write into one string, so a single comparison checks their order as
        // well as their number.
        sponge->OnInitDrag.add([this] { events += "init "; });
        sponge->OnDrag.add([this] { events += "drag "; });
        sponge->OnEndDrag.add([this] { events += "end "; });
    }
    engine::Vec3 at() const { return spongeObject->transform().position(); }
    engine::Vec2 onScreen() const { return runner.screenPointOf(at()); }

    engine::headless::HeadlessRunner runner{runtime, kStep};
    engine::GameObject* spongeObject = nullptr;
    SpongeDrag* sponge = nullptr;
    SpongeSpritePerspectiveCorrection* mark = nullptr;
    std::string events;
};

TEST_F(SpongeTest, AFingerPointIsTakenOntoTheSlope) {
    // The incoming z of 55 leaves no trace in the result. The height's distance from 18 is halved,
    // 10 becoming 14, and z is 8 plus four times what remains: 8 + 4 * (14 - 18) = -8.
    expectNear(SpongeDrag::OnSlope({3.0f, 10.0f, 55.0f}), {3.0f, 14.0f, -8.0f});
    expectNear(SpongeDrag::OnSlope({-1.0f, 18.0f, 0.0f}), {-1.0f, 18.0f, 8.0f});  // its fixed point
}

TEST_F(SpongeTest, PickedUpOnTheFixedPointItDoesNotJumpAndFollowsTheFingerOnScreen) {
    const engine::Vec2 from = onScreen();
    // The finger moves to the point where it already is, which makes a drag without any travel. It
    // accounts for the first of the two drags in the log, and a sponge that snapped to the
    // finger's raw point would be caught here.
    runner.pointer().press(from).move(from, 1);
    runner.run(2);
    expectNear(at(), {1.0f, 18.0f, 8.0f}, 1e-3f);
    // A finger 150 pixels up and 60 to the left: the sponge comes along within a tenth.
    runner.pointer().move(from + engine::Vec2(-60.0f, 150.0f));
    runner.run(1);
    const engine::Vec2 moved = onScreen() - from;
    // The tolerances are a tenth of the travel on each axis. An exact match is not expected,
    // because the point under the finger is remapped onto the slope before the sponge goes there.
    EXPECT_NEAR(moved.x, -60.0f, 6.0f);
    EXPECT_NEAR(moved.y, 150.0f, 15.0f);
    EXPECT_NEAR(at().y - 18.0f, (at().z - 8.0f) / 4.0f, 1e-4f) << "on the slope";
    EXPECT_GT(sponge->height, 0.0f);
    runner.pointer().release(from + engine::Vec2(-60.0f, 150.0f));
    runner.run(1);
    EXPECT_EQ(events, "init drag drag end ");
}

TEST_F(SpongeTest, ASpongeThatCannotMoveIgnoresDragsButItsReleaseStillEndsTheDrag) {
    const engine::Vec2 from = onScreen();
    runner.pointer().press(from);
    runner.run(1);
    // The sponge is locked after the drag has begun. Its collider goes off with it, so the release
    // must reach it as the held object and not through a new hit; otherwise listeners would wait
    // for an end that never comes.
    sponge->setCanMove(false);
    EXPECT_FALSE(sponge->collider->enabled());
    runner.pointer().move(from + engine::Vec2(0.0f, 200.0f));
    runner.run(1);
    expectNear(at(), {1.0f, 18.0f, 8.0f});
    runner.pointer().release(from + engine::Vec2(0.0f, 200.0f));
    runner.run(1);
    EXPECT_EQ(events, "init end ");
}

TEST_F(SpongeTest, ItsMarkSitsOffItInProportionToItsDistanceFromTheOrigin) {
    spongeObject->transform().setPosition({2.0f, 4.0f, 5.0f});
    mark->amount = 0.5f;
    mark->amountY = -0.25f;
    frames(1);
    // Each axis is shifted by its own share of the sponge's position: 2 + 0.5 * 2 = 3 and 4 - 0.25
    // * 4 = 3, while z stays at 5.
    expectNear(mark->transform().position(), {3.0f, 3.0f, 5.0f});
}

class ProjectionFitTest : public InteractionFixture {
protected:
    ProjectionFitTest() {
        useContentWithSetup();
        startLevel([this](engine::Scene& s) {
            topLeft = s.createObject("TopLeft");
            topLeft->transform().setPosition({2.0f, 10.0f, -1.5f});
            bottomRight = s.createObject("BottomRight");
            bottomRight->transform().setPosition({-3.0f, 7.0f, 2.5f});
            engine::GameObject* o = s.createObject("Projection");
            cam = o->addComponent<engine::Camera>();
            // The mask is set before the fit is added to the camera, so these are the layers it
            // remembers and later restores.
            cam->setCullingMask(1 << 9);
            fit = o->addComponent<CameraProjection>();
            fit->topLeft = topLeft;
            fit->bottomRight = bottomRight;
        });
    }
    engine::GameObject* topLeft = nullptr;
    engine::GameObject* bottomRight = nullptr;
    engine::Camera* cam = nullptr;
    CameraProjection* fit = nullptr;
};

TEST_F(ProjectionFitTest, TheVolumeComesFromTheMarkersWhenEnabledAndOnlyThen) {
    // Depth comes from the top left marker alone, half a unit to either side of its height of 10;
    // the other marker's 7 plays no part. The sides are the markers' x, top and bottom their z.
    EXPECT_EQ(fit->far, 10.5f);
    EXPECT_EQ(fit->near, 9.5f);
    EXPECT_EQ(fit->left, 2.0f);
    EXPECT_EQ(fit->right, -3.0f);
    EXPECT_EQ(fit->top, -1.5f);
    EXPECT_EQ(fit->bottom, 2.5f);
    EXPECT_EQ(fit->cullingMask, 1 << 9);
    // The arguments run left, right, bottom, top, near, far, so 2 and -3 become -2 and 3, and 2.5
    // and -1.5 become -2.5 and 1.5. Near and far keep their signs.
    const engine::Mat4 expected = glm::orthoLH_NO(-2.0f, 3.0f, -2.5f, 1.5f, 9.5f, 10.5f);
    EXPECT_EQ(cam->projectionMatrix(), expected) << "the sides negated";

    topLeft->transform().setPosition({5.0f, 3.0f, 5.0f});
    frames(3);
    EXPECT_EQ(cam->projectionMatrix(), expected) << "moving a marker later changes nothing";
    // Switching the fit off and on makes it read the markers again: the moved one now gives -5 for
    // left and for top, and a depth of 3 with half a unit either way.
    fit->setEnabled(false);
    fit->setEnabled(true);
    EXPECT_EQ(cam->projectionMatrix(), glm::orthoLH_NO(-5.0f, 3.0f, -2.5f, -5.0f, 2.5f, 3.5f));
}

TEST_F(ProjectionFitTest, ClearingTheTargetDrawsNothingForAFrameThenTheRememberedLayers) {
    // The request takes effect on the camera at once, and the next frame does the clearing with no
    // layers drawn. Both settings must then come back, or later frames would keep wiping the
    // target and leave it empty.
    fit->ClearRenderTexture();
    EXPECT_EQ(cam->cullingMask(), 0);
    EXPECT_EQ(cam->clearFlags(), engine::ClearFlags::SolidColor);
    frames(1);
    EXPECT_EQ(cam->cullingMask(), 1 << 9);
    EXPECT_EQ(cam->clearFlags(), engine::ClearFlags::Nothing);
}

}  // namespace
}  // namespace thimble::testing
