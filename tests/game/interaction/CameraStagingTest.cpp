// The staging camera's glide to each phase's viewpoint and its arrival, and objects that move with
// a phase's progress.

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/levelflow/MoveAlongPhase.h"
#include "game/levelflow/ViewpointFraming.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

class CameraStagingTest : public InteractionFixture {
protected:
    /// Starts the level with a staging camera; records when each phase began and each arrival.
    CameraMovement* startWithCamera(float speed, const std::function<void(CameraMovement&)>& tune = {}) {
        useLevelContent();
        CameraMovement* cam = nullptr;
        GameManager::OnInitPhase.add([this](Phases) { phaseStarts.push_back(now()); });
        CameraMovement::OnCameraMovementEnded.add([this] { arrivals.push_back(now()); });
        startLevel([&](engine::Scene& s) {
            cam = addStagingCamera(s, speed);
            if (tune) tune(*cam);
        });
        return cam;
    }
    std::vector<float> phaseStarts;
    std::vector<float> arrivals;
};

TEST_F(CameraStagingTest, GlideLastsTheStartDelayPlusOneOverSpeed) {
    struct Case {
        float speed;
        float seconds;
    };
    for (const Case c : {Case{0.1f, 10.1f}, Case{2.0f, 0.6f}}) {
        phaseStarts.clear();
        arrivals.clear();
        clearLevelflowEvents();
        CameraMovement::OnCameraMovementEnded.clear();
        CameraMovement* cam = startWithCamera(c.speed);
        ASSERT_EQ(phaseStarts.size(), 1u);
        ASSERT_TRUE(stepUntil([&] { return !arrivals.empty(); }, 1000)) << "speed " << c.speed;
        EXPECT_NEAR(arrivals[0] - phaseStarts[0], c.seconds, 1.5f * kStep) << "speed " << c.speed;
        expectNear(cam->transform().position(), viewpointPosition(0));
        expectSameRotation(cam->transform().rotation(), engine::euler(0.0f, 20.0f, 0.0f));
        EXPECT_TRUE(runtime.log().contains("NotifyCameraMovementEnded"));
        frames(60);
        EXPECT_EQ(arrivals.size(), 1u) << "one arrival per move";
    }
}

TEST_F(CameraStagingTest, GlideIsLinearInItsParameterAndFollowsAMovingViewpoint) {
    CameraMovement* cam = startWithCamera(1.0f);
    // 0.1 s delay, then a quarter of the parameter: a quarter of the way, straight line, no easing.
    frames(6 + 15);
    const engine::Vec3 quarter = cam->transform().position();
    EXPECT_NEAR(quarter.x, 0.25f * viewpointPosition(0).x, 0.2f);
    EXPECT_NEAR(quarter.y / quarter.x, viewpointPosition(0).y / viewpointPosition(0).x, 1e-3f);

    // The target is read on every frame; the start pose stays the one before the delay.
    engine::GameObject* view = cam->cameras[0].point.get();
    view->transform().setPosition({0.0f, 0.0f, 8.0f});
    ASSERT_TRUE(stepUntil([&] { return !arrivals.empty(); }, 200));
    expectNear(cam->transform().position(), {0.0f, 0.0f, 8.0f});
}

TEST_F(CameraStagingTest, ASecondMoveReplacesTheFirstWithOneArrival) {
    CameraMovement* cam = startWithCamera(2.0f);
    frames(15);  // part way to the Intro viewpoint
    const engine::Vec3 partWay = cam->transform().position();
    ASSERT_GT(partWay.x, 0.5f);
    ASSERT_LT(partWay.x, viewpointPosition(0).x - 0.5f);

    cam->SetCamera(Phases::Order);
    EXPECT_EQ(cam->currentCam, Phases::Order);
    frames(5);  // within the new move's delay: the camera waits where the old move left it
    expectNear(cam->transform().position(), partWay);
    frames(120);
    ASSERT_EQ(arrivals.size(), 1u);
    expectNear(cam->transform().position(), viewpointPosition(1));
}

TEST_F(CameraStagingTest, WithoutAutoTheCameraStaysAndAnnouncesNothing) {
    CameraMovement* cam = startWithCamera(2.0f, [](CameraMovement& c) {
        c.auto_ = false;
        c.transform().setPosition({-3.0f, 1.0f, 0.0f});
    });
    frames(120);
    manager->CompleteCurrentPhase();
    frames(120);
    expectNear(cam->transform().position(), {-3.0f, 1.0f, 0.0f});
    EXPECT_TRUE(arrivals.empty());
    EXPECT_FALSE(runtime.log().contains("NotifyCameraMovementEnded"));
}

TEST_F(CameraStagingTest, FirstViewpointOfAPhaseWinsAndAPhaseWithoutOneIsNotAnnounced) {
    engine::GameObject* second = nullptr;
    CameraMovement* cam = startWithCamera(2.0f, [&](CameraMovement& c) {
        second = c.gameObject().scene().createObject("SecondIntroView");
        second->transform().setPosition({0.0f, -7.0f, 0.0f});
        c.cameras.push_back({"Intro", second});
        c.cameras.erase(c.cameras.begin() + 1);  // no viewpoint for Order
    });
    ASSERT_NE(cam->GetCamByPhase(Phases::Intro), nullptr);
    EXPECT_EQ(cam->GetCamByPhase(Phases::Intro)->point.get(), cam->cameras[0].point.get());
    EXPECT_EQ(cam->GetCamByPhase(Phases::Order), nullptr);

    ASSERT_TRUE(stepUntil([&] { return !arrivals.empty(); }, 200));
    expectNear(cam->transform().position(), viewpointPosition(0));

    manager->CompleteCurrentPhase();  // Order: nowhere to go
    frames(120);
    EXPECT_EQ(arrivals.size(), 1u);
    expectNear(cam->transform().position(), viewpointPosition(0));
}

TEST_F(CameraStagingTest, ObjectMovesWithItsPhasesProgressFromThePoseCapturedAtTheFirstArrival) {
    useLevelContent();
    MoveAlongPhase* mover = nullptr;
    engine::GameObject* moved = nullptr;
    startLevel([&](engine::Scene& s) {
        moved = s.createObject("Needle");
        mover = s.createObject("NeedleTarget")->addComponent<MoveAlongPhase>();
        mover->transform().setPosition({4.0f, 0.0f, 0.0f});
        mover->transform().setRotation(engine::euler(0.0f, 90.0f, 0.0f));
        mover->rotate = true;
        mover->phase = "Sewing_1";
        mover->objectToMove = moved;
    });

    CameraMovement::NotifyCameraMovementEnded();  // an arrival in another phase moves nothing
    frames(2);
    EXPECT_FALSE(mover->initialized);

    advanceTo(Phases::Sewing_1);
    running()->FillTo(0.25f);
    CameraMovement::NotifyCameraMovementEnded();
    EXPECT_TRUE(mover->initialized);
    expectNear(moved->transform().position(), {1.0f, 0.0f, 0.0f});
    expectSameRotation(moved->transform().rotation(),
                       engine::lerp(engine::quat::identity, mover->transform().rotation(), 0.25f));

    running()->FillTo(0.5f);
    frames(1);
    expectNear(moved->transform().position(), {2.0f, 0.0f, 0.0f});

    // A later arrival in the same phase reuses the first starting pose.
    CameraMovement::NotifyCameraMovementEnded();
    expectNear(moved->transform().position(), {2.0f, 0.0f, 0.0f});

    manager->CompleteCurrentPhase();  // Ironing, at progress 0: the object stays where it is
    frames(3);
    expectNear(moved->transform().position(), {2.0f, 0.0f, 0.0f});
}

TEST_F(CameraStagingTest, TheLensGlidesToTheViewpointsFramingAndKeepsToItWhenTheScreenChanges) {
    auto& screen = runtime.addService(std::make_unique<engine::input::Input>(720, 1280));
    engine::Camera* lens = nullptr;
    ViewpointFraming* framing = nullptr;
    CameraMovement* cam = startWithCamera(1.0f, [&](CameraMovement& c) {
        lens = c.gameObject().addComponent<engine::Camera>();
        lens->setFieldOfView(40.0f);
        const engine::Transform& view = c.cameras[0].point->transform();
        framing = c.cameras[0].point->addComponent<ViewpointFraming>();
        framing->fieldOfView = 50.0f;
        framing->margin = 0.0f;
        // Off to the side: a 9:16 screen needs a wider lens than the authored one to show it.
        framing->bounds = {view.position() + view.rotation() * engine::Vec3(1.5f, 0.0f, 4.0f)};
    });
    const float narrow = framing->fittedFieldOfView(720.0f / 1280.0f);
    EXPECT_NEAR(std::tan(glm::radians(narrow) * 0.5f) * 720.0f / 1280.0f, 1.5f / 4.0f, 1e-4f);

    frames(6 + 30);  // half way: the lens too
    EXPECT_NEAR(lens->fieldOfView(), 0.5f * (40.0f + narrow), 1.0f);
    ASSERT_TRUE(stepUntil([&] { return !arrivals.empty(); }, 200));
    EXPECT_FLOAT_EQ(lens->fieldOfView(), narrow);
    expectNear(cam->transform().position(), viewpointPosition(0));  // the camera itself never steps back

    // A 3:4 screen needs less widening; standing still, the lens follows it.
    screen.setScreenSize(1536, 2048);
    frames(1);
    EXPECT_NEAR(lens->fieldOfView(), glm::degrees(2.0f * std::atan(0.375f / 0.75f)), 1e-3f);
    expectNear(cam->transform().position(), viewpointPosition(0));
}

}  // namespace
}  // namespace thimble::testing
