// Sewing: while the finger holds the seam, the cloth's two blend shapes run one after the other, the
// needle bobs and ticks once per downward stroke, "_Speed" scrolls the cloth, and stitches are laid
// along the seam where the phase's progress puts the needle. Also the trigger zone that fills its
// phase while a tagged collider stays inside and breaks after its contact time, and the height
// publisher.

#include <algorithm>
#include <cmath>

#include "engine/backend/headless/headless.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/stations/sewing/ContactZone.h"
#include "game/stations/sewing/SewingController.h"
#include "game/stations/sewing/SewingStitch.h"
#include "game/stations/washing/HeightCheck.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// A seam from (0, 0, 0) to (1, 0, 0) on the ground, a camera above it, the press input's pad on
// it, a cloth with two blend shapes, and a needle standing up at the seam's start.
class SewingTest : public InteractionFixture {
protected:
    // The first argument reaches the level as the phase's fill time in the content, the other two
    // go straight onto the controller. Tests call this from their bodies, and it ends with
    // Sewing_1 running and no finger down, so a test decides when held time starts.
    void build(float fillTime, float blendSpeed = 1.0f, float stitchesDistance = 1.0f) {
        useContentWithSetup({{Phases::Sewing_1, "\"fillTime\": " + std::to_string(fillTime)}});
        // The factory is registered under the same path the controller's stitchTemplate names
        // further down, and before the level starts, so the path can be resolved when the first
        // stitch is spawned.
        runtime.scenes().registerPrefab("Prefabs/TestStitch", [](engine::Scene& s) {
            engine::GameObject* stitch = s.createObject("Stitch");
            stitch->addComponent<SewingStitch>();
            return stitch;
        });
        startLevel([&](engine::Scene& s) {
            engine::GameObject* eye = s.createObject("MainCamera");
            eye->tag = "MainCamera";
            eye->transform().setPosition({0.5f, 5.0f, 0.0f});
            // The camera looks straight down, so an up vector along y would be parallel to the
            // view and leave the roll undefined. Passing +z keeps the orientation definite, and
            // with it the screen point that the press is aimed at.
            eye->transform().lookAt({0.5f, 0.0f, 0.0f}, {0, 0, 1});
            eye->addComponent<engine::Camera>();
            engine::GameObject* pad = s.createObject("Pad");
            pad->transform().setPosition({0.5f, 0.0f, 0.0f});
            // The box is longer than the seam's one unit and centred on its middle, so it reaches
            // past both ends. The finger presses that middle and never has to follow the needle.
            pad->addComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(1.2f, 0.1f, 0.3f));
            input = pad->addComponent<PressInput>();
            input->phase = "Sewing_1";

            cloth = s.createObject("Cloth")->addComponent<engine::SkinnedMeshRenderer>();
            auto mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::quad(1, 1));
            // Each shape needs one offset per vertex, hence the size taken from the mesh. The
            // offsets themselves are arbitrary, because the tests read the shapes' weights and not
            // the deformed cloth.
            for (int i = 0; i < 2; ++i)
                mesh->addBlendShape({"Shape" + std::to_string(i),
                                     std::vector<engine::Vec3>(mesh->vertexCount(), engine::Vec3(0, 0, 0.1f)),
                                     {}});
            cloth->setSharedMesh(mesh);

            sewing = s.createObject("Sewing")->addComponent<SewingController>();
            sewing->cloth = &cloth->gameObject();
            sewing->stitches = s.createObject("Stitches");
            sewing->stitchTemplate = {"Prefabs/TestStitch"};
            // stitchInit is the point that travels and where stitches appear. SeamStart stays at
            // the origin and SeamEnd sits one unit along x, so the x of a stitch reads directly as
            // its share of the seam.
            sewing->stitchInit = s.createObject("StitchInit");
            sewing->stitchInitLimit = s.createObject("SeamStart");
            engine::GameObject* end = s.createObject("SeamEnd");
            end->transform().setPosition({1.0f, 0.0f, 0.0f});
            sewing->stitchLimit = end;
            needle = s.createObject("Needle");
            needle->transform().setPosition({0.0f, 1.0f, 0.0f});
            sewing->needle = needle;
            // With a straight curve from 0 to 1, progress is passed through unchanged: at 0.22 of
            // the phase the spawn point stands at x = 0.22. The stitch test relies on this when it
            // compares positions with progress.
            sewing->animationCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
            sewing->blendSpeed = blendSpeed;
            sewing->stitchesDistance = stitchesDistance;
            sewing->input = input;
        });
        // The recorder goes in before the phase begins, so it is in place for the needle's first
        // stroke.
        haptics = engine::platform::installRecordingServices(runtime).haptics;
        at = runner.screenPointOf({0.5f, 0.0f, 0.0f});
        advanceTo(Phases::Sewing_1);
    }
    // The frame run here already counts as held time. A test that wants one second at 0.02 s a
    // frame therefore calls this and then runs 49 more, not 50.
    void press() {
        runner.pointer().press(at);
        runner.run(1);
    }
    void release() {
        runner.pointer().release(at);
        runner.run(1);
    }
    // Stitches are found as children of the object given to the controller. The stitch test pairs
    // this list by index with progress values noted over time, so it depends on children being in
    // the order they were laid.
    std::vector<engine::GameObject*> laid() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : sewing->stitches->transform().children()) out.push_back(&t->gameObject());
        return out;
    }
    // The fallback of -99 is a value no test expects, so a global that was never written cannot
    // pass for the 0 of a stopped cloth.
    float speed() const { return engine::shaderGlobals().getFloat("_Speed", -99.0f); }

    engine::headless::HeadlessRunner runner{runtime, kFrame};
    PressInput* input = nullptr;
    engine::SkinnedMeshRenderer* cloth = nullptr;
    SewingController* sewing = nullptr;
    engine::GameObject* needle = nullptr;
    engine::platform::RecordingHaptics* haptics = nullptr;
    engine::Vec2 at{0.0f};
};

TEST_F(SewingTest, ShapeZeroRisesForTenSecondsThenHandsOverToShapeOne) {
    // Both blend stages take about 20 s at this speed, so a 60 s fill keeps the phase's bar well
    // short of full while they run.
    build(60.0f);
    press();
    // Together with the press this makes 100 frames. At 0.2 a frame blendOne has risen to about
    // 20, while the shape still shows the 19.8 written before the last rise.
    runner.run(99);
    EXPECT_NEAR(cloth->blendShapeWeight(0), sewing->blendOne - 0.2f, 1e-3f)
        << "shape 0 is set to its value before the frame's rise";
    int held = 100;  // frames of 0.02 s, at 0.2 weight each
    // The cap turns a stage that never finishes into a failed count instead of an endless loop.
    // The second loop has one for the same reason.
    while (!sewing->blendOneFinished && held < 600) {
        runner.run(1);
        ++held;
    }
    EXPECT_NEAR(held, 500, 1) << "ten seconds";
    // The two expected weights add up to 100 here and again at the end, where shape 1 goes to
    // 100.6, the first step of 0.2 past 100.5, and leaves shape 0 at 100 - 100.6 = -0.6.
    EXPECT_NEAR(cloth->blendShapeWeight(0), 99.8f, 1e-3f) << "the second stage starts in the same frame";
    EXPECT_NEAR(cloth->blendShapeWeight(1), 0.2f, 1e-3f);

    int more = 0;
    while (!sewing->blendTotalFinished && more < 600) {
        runner.run(1);
        ++more;
    }
    EXPECT_NEAR(more, 504, 2) << "about ten more seconds, to pass 100.5";
    EXPECT_NEAR(cloth->blendShapeWeight(0), -0.6f, 0.25f);
    EXPECT_NEAR(cloth->blendShapeWeight(1), 100.6f, 0.25f);
    const float last = cloth->blendShapeWeight(1);
    // The finger is still down for this further second, so an exact match shows that the finished
    // flag, not a release, holds the shapes.
    runner.run(50);
    EXPECT_EQ(cloth->blendShapeWeight(1), last) << "finished: the shapes rest";
}

TEST_F(SewingTest, LiftingTheFingerStopsEverythingInThatFrameAndHoldingAgainResumes) {
    build(60.0f);
    sewing->textureSpeed = 2.0f;
    press();
    runner.run(49);  // one second held
    // The global is the negated textureSpeed while the finger holds. The release below must bring
    // it to 0 within its own single frame, or the cloth would go on scrolling under a resting
    // needle.
    EXPECT_EQ(speed(), -2.0f);
    const float weight = sewing->blendOne;
    const engine::Vec3 needleAt = needle->transform().position();
    release();
    EXPECT_EQ(speed(), 0.0f);
    runner.run(30);
    // Weight and needle are compared exactly because nothing may move them while the finger is up.
    // The clock gets a tolerance, being a sum of fifty small steps.
    EXPECT_EQ(sewing->blendOne, weight);
    EXPECT_EQ(needle->transform().position(), needleAt);
    EXPECT_NEAR(sewing->time, 1.0f, 1e-4f);
    press();
    EXPECT_NEAR(sewing->time, 1.02f, 1e-4f) << "the sewing clock carries on";
    EXPECT_GT(sewing->blendOne, weight);
}

TEST_F(SewingTest, StitchesAreLaidAlongTheSeamAsTheProgressGoesAndStopAtItsEnd) {
    build(10.0f);  // with the default spacing a stitch comes every 2.2 s: four in ten seconds
    press();
    std::vector<float> progressWhenLaid;
    size_t seen = 0;
    // 600 frames are 12 s, two more than the fill takes, so the loop also covers the time after
    // the seam's end. With stitches about 2.2 s apart at most one comes per frame, which keeps one
    // progress value for each stitch.
    for (int i = 0; i < 600; ++i) {
        runner.run(1);
        if (laid().size() > seen) {
            seen = laid().size();
            progressWhenLaid.push_back(running()->amountComplete());
        }
    }
    EXPECT_FALSE(sewing->sewing) << "the curve gave 1: the seam is done";
    const auto stitches = laid();
    // An assertion rather than an expectation, since the loop below uses the same index in both
    // lists.
    ASSERT_EQ(stitches.size(), 4u);
    for (size_t i = 0; i < stitches.size(); ++i) {
        // One frame of fill is 0.02 / 10 = 0.002 of the seam, so the tolerance of 0.003 admits the
        // one-frame lag but not a second frame.
        const engine::Transform& t = stitches[i]->transform();
        // Where the curve put the spawn point at that progress (one frame of fill earlier).
        EXPECT_NEAR(t.position().x, progressWhenLaid[i], 0.003f) << i;
        EXPECT_NEAR(t.position().y, 0.0f, 1e-5f);
        EXPECT_EQ(t.localScale(), engine::Vec3(0.13f));
        // Turned to (270, 0, 0), then twisted about its own up by whole degrees from -10 to 9.
        const engine::Quat twist = glm::inverse(engine::euler(270.0f, 0.0f, 0.0f)) * t.localRotation();
        // Multiplying by the inverse of the base turn on the left removes it and leaves the twist
        // alone. A twist purely about up must leave up where it was, and without that the angle
        // measured next would mean nothing.
        expectNear(twist * engine::vec3::up, engine::vec3::up);  // about its own up
        const engine::Vec3 x = twist * engine::vec3::right;
        // Turning right by an angle a about up gives (cos a, 0, -sin a), hence the minus on z. For
        // -10 degrees x is about (0.985, 0, 0.174), and atan2(-0.174, 0.985) gives back -10.
        const float degrees = glm::degrees(std::atan2(-x.z, x.x));
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2f);
        EXPECT_GE(std::round(degrees), -10.0f);
        EXPECT_LE(std::round(degrees), 9.0f);
    }
    const engine::Vec3 needleAt = needle->transform().position();
    // Four more seconds with the finger down would be time for at least one more stitch at the 2.2
    // s pace, so an unchanged count shows that laying has ended.
    runner.run(200);
    EXPECT_EQ(laid().size(), 4u) << "no stitch after the seam's end, though the finger stays";
    EXPECT_EQ(needle->transform().position(), needleAt) << "the needle has stopped";
    EXPECT_EQ(sewing->stitchInit->transform().position(), engine::Vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(SewingTest, ATuningToAShortPassLaysAStitchEveryFewTenthsOfASecond) {
    build(4.0f, 5.0f, 0.45f);  // 20 s of blend at speed 1 in 4 s, spacing 0.45 at 2.25 a second
    press();
    // At speed 5 the weight rises by 1 a frame, so 200 frames carry both shapes through their 100.
    // Stitches come 0.45 / 2.25 = 0.2 s apart, 20 in four seconds; the bounds leave room for the
    // last ones at the seam's end.
    runner.run(199);  // four seconds held: the phase's bar is full
    EXPECT_NEAR(running()->amountComplete(), 1.0f, 1e-4f);
    EXPECT_TRUE(sewing->blendOneFinished);
    EXPECT_NEAR(cloth->blendShapeWeight(1), 100.0f, 1.0f) << "the tear has closed with the pass";
    EXPECT_GE(laid().size(), 18u);
    EXPECT_LE(laid().size(), 20u);
}

TEST_F(SewingTest, TheNeedleTicksOnceAtTheStartOfEachDownwardStrokeAndNotWithVibrationOff) {
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        // Each pass starts another level in the same fixture, so the level-flow events are cleared
        // before it is built.
        clearLevelflowEvents();
        build(60.0f);
        ResourcesManager::setup()->setVibration(vibration);
        haptics->clearCalls();
        press();
        int strokes = 0;
        bool down = false;
        // The height is taken after the press frame. Since down starts false, a stroke that began
        // in that frame is still counted on the loop's first step, in line with its tick.
        float last = needle->transform().localPosition().y;
        for (int i = 0; i < 300; ++i) {
            runner.run(1);
            const float y = needle->transform().localPosition().y;
            const bool goingDown = y < last;
            // A stroke is counted on the change from not falling to falling. Heights 0, -1, -2,
            // -1, -2 give two: one at the first -1 and one at the last -2.
            strokes += goingDown && !down;
            down = goingDown;
            last = y;
        }
        // 6 s at 10 radians a second are 60 radians, or about 9.5 full turns of 2 pi, so 8 leaves
        // a margin for the ends.
        EXPECT_GE(strokes, 8) << "six seconds at 10 radians a second";
        size_t ticks = 0;
        for (const auto& c : haptics->calls()) {
            ticks += c.kind == engine::platform::HapticCall::Kind::Transient;
            EXPECT_FLOAT_EQ(c.intensity, 0.02f);
            EXPECT_FLOAT_EQ(c.sharpness, 0.02f);
        }
        EXPECT_EQ(ticks, vibration ? static_cast<size_t>(strokes) : 0u);
        // The pointer belongs to the runner, which outlives the pass, so the finger is lifted
        // before the next level is built.
        release();
    }
}

TEST_F(SewingTest, TheNeedleBobsAsDeepAndIsWhereTheClockSaysAtAnyFrameRate) {
    std::vector<std::vector<float>> heights;  // every 30th of a second of held sewing, per rate
    for (const int rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        clearLevelflowEvents();
        build(60.0f);
        runner.setDt(1.0f / static_cast<float>(rate));
        const float rest = needle->transform().localPosition().y;
        // The press is queued without running a frame, unlike in press(). The loop's first frame
        // is then the first held one at each rate, and sample times line up.
        runner.pointer().press(at);
        std::vector<float>& h = heights.emplace_back();
        for (int frame = 1; frame <= rate * 2; ++frame) {
            runner.run(1);
            // At 120 frames a second every fourth frame is kept, at 30 each one, which gives 60
            // samples for each rate. Sample k thus falls at the same held time in all three lists
            // and can be compared directly.
            if (frame % (rate / 30) == 0) h.push_back(needle->transform().localPosition().y - rest);
        }
        runner.pointer().release(at);
        runner.run(1);
    }
    // Without this check a needle that never moved would pass the comparison below, since its
    // three lists would all be zero.
    const float deepest = *std::min_element(heights[0].begin(), heights[0].end());
    EXPECT_LT(deepest, -0.05f) << "it bobs";
    for (size_t r = 1; r < heights.size(); ++r)
        for (size_t k = 0; k < heights[0].size(); ++k)
            ASSERT_NEAR(heights[r][k], heights[0][k], 1e-4f) << "rate " << r << ", sample " << k;
}

// A zone at the origin for Sewing_1 and a tagged body the test moves in and out of it.
class TriggerZoneTest : public InteractionFixture {
protected:
    TriggerZoneTest() {
        // With a 100 s fill the roughly two seconds of contact bring the bar to about 0.02, so the
        // phase is far from full when the zone breaks.
        useLevelContent({{Phases::Sewing_1, R"("fillTime": 100)"}});
        startLevel([this](engine::Scene& s) {
            zone = s.createObject("Zone");
            zone->addComponent<engine::BoxCollider>()->setIsTrigger(true);
            mission = zone->addComponent<ContactZone>();
            mission->phase = "Sewing_1";
            mission->targetTag = "Thread";
            mission->breaks = true;
            mission->duration = 2.0f;
            body = s.createObject("Body");
            body->tag = "Thread";
            body->transform().setPosition({10, 0, 0});
            body->addComponent<engine::SphereCollider>();
        });
    }
    // The body is moved outright, so contact begins or ends only when later frames run the
    // physics. That is why tests step a couple of frames after moving it out.
    void inside(bool in) { body->transform().setPosition(in ? engine::Vec3(0.0f) : engine::Vec3(10, 0, 0)); }

    engine::GameObject* zone = nullptr;
    engine::GameObject* body = nullptr;
    ContactZone* mission = nullptr;
};

TEST_F(TriggerZoneTest, FillsWhileATaggedColliderStaysAndBreaksAfterItsTotalContactTime) {
    advanceTo(Phases::Sewing_1);
    inside(true);
    frames(90);  // 1.5 s
    EXPECT_TRUE(mission->breaking);
    EXPECT_GT(running()->amountComplete(), 0.0f);
    EXPECT_TRUE(running()->filling);
    inside(false);
    frames(2);
    EXPECT_FALSE(mission->breaking);
    EXPECT_FALSE(running()->filling);
    const float left = mission->duration;
    // 2 s less 1.5 s of contact leaves 0.5. The tolerance of 0.05 is three frames at 60 a second,
    // for contact being noticed a little late.
    EXPECT_NEAR(left, 0.5f, 0.05f);
    // One second outside is longer than the half second left, so a zone that wore down without
    // contact would have broken here.
    frames(60);
    EXPECT_EQ(mission->duration, left) << "wear counts only contact";

    inside(true);
    // The reference turns false once the object is destroyed, whereas the raw pointer would dangle
    // and could not be asked.
    const engine::Ref<engine::GameObject> kept(zone);
    ASSERT_TRUE(stepUntil([&] { return !kept; }, 120));
    // The body is still inside when the zone goes, so the fill must be stopped by the breaking
    // itself and not by the body leaving.
    EXPECT_FALSE(running()->filling) << "a broken zone stops the fill";
}

TEST_F(TriggerZoneTest, AnUntaggedColliderOrAnotherPhaseNeitherFillsNorWears) {
    advanceTo(Phases::Order);
    inside(true);
    frames(30);
    EXPECT_EQ(mission->duration, 2.0f);
    EXPECT_FALSE(running()->filling);
    // The body leaves before the second half, and its tag is changed while it is outside, so the
    // contact in Sewing_1 is a fresh one made without the tag.
    inside(false);
    frames(2);
    advanceTo(Phases::Sewing_1);
    body->tag = "Untagged";
    inside(true);
    frames(30);
    EXPECT_EQ(mission->duration, 2.0f);
    EXPECT_EQ(running()->amountComplete(), 0.0f);
}

TEST(HeightCheck, PublishesItsWorldHeightEveryFrame) {
    engine::Runtime rt;
    engine::GameObject* parent = engine::scenes().activeScene().createObject("Hanger");
    parent->transform().setPosition({0, 3, 0});
    engine::GameObject* jacket = engine::scenes().activeScene().createObject("Jacket", parent);
    // The world height is 3 - 1.25 = 1.75. Later only the parent moves, to -2, and -3.25 must
    // follow, which a value read from the local position would miss.
    jacket->transform().setLocalPosition({0, -1.25f, 0});
    auto* check = jacket->addComponent<HeightCheck>();
    rt.step(0.02f);
    EXPECT_FLOAT_EQ(check->height, 1.75f);
    EXPECT_FLOAT_EQ(engine::shaderGlobals().getFloat("_JacketHeight"), 1.75f);
    parent->transform().setPosition({0, -2, 0});
    rt.step(0.02f);
    EXPECT_FLOAT_EQ(engine::shaderGlobals().getFloat("_JacketHeight"), -3.25f);
}

}  // namespace
}  // namespace thimble::testing
