// The shipped level's viewpoints on every screen shape: each frames its station whole, below the
// interface's top row and above the buttons at the bottom, through the same camera the window and
// the rasteriser draw with; and the straight glides between consecutive viewpoints of each garment
// keep clear of the customers and the props, with the customer's face kept out from behind the
// top row.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/StationFraming.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/input/Input.h"
#include "engine/math/math.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/ViewpointFraming.h"
#include "game/ui/EndGamePanel.h"
#include "game/ui/PanelsManager.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/ShippedGarments.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

struct Screen {
    int width, height;
    float notch = 0.0f, gestureBar = 0.0f;  // safe insets at the top and the bottom, in pixels
};
// 9:21, 9:19.5, 9:16 and 3:4, and a tall phone with a notch and a gesture bar.
const Screen kScreens[] = {
    {1080, 2520}, {1080, 2340}, {720, 1280}, {1536, 2048}, {1080, 2400, 132.0f, 102.0f}};

class FramingTest : public ContentFixture {
protected:
    FramingTest() : ContentFixture(5) {}
    void load(const std::string& garment) {
        rt.scenes().unloadAll();
        clearGameStatics();
        // The screen outlives the scene: each garment's level starts on the runtime's own screen,
        // as the first did, so that the camera's field of view read after loading is the authored one.
        auto* input = rt.service<engine::input::Input>();
        input->setScreenSize(engine::input::Input().screenWidth(), engine::input::Input().screenHeight());
        input->setSafeInsets({});
        loadLevel(garment);
        runner.run(2);
    }
    void setScreen(const Screen& s) {
        rt.service<engine::input::Input>()->setScreenSize(s.width, s.height);
        rt.service<engine::input::Input>()->setSafeInsets({s.notch, 0.0f, s.gestureBar, 0.0f});
        runner.run(1);  // the interface lays itself out again
    }
    /// Shown or not.
    engine::GameObject* object(const std::string& name) {
        for (const auto& o : rt.scenes().activeScene().objects())
            if (o->name == name) return o.get();
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    engine::ui::Rect rectOf(const char* name) {
        engine::GameObject* o = object(name);
        return o ? engine::ui::RectTransform::of(*o).screenRect() : engine::ui::Rect{};
    }
    std::vector<engine::Vec3> corners(const std::string& name, bool withChildren = true) {
        engine::GameObject* o = object(name);
        return o ? content::worldCorners(*o, withChildren) : std::vector<engine::Vec3>{};
    }
    std::vector<engine::Vec3> face() {
        engine::GameObject* customer = object("Customer");
        const engine::Transform* figure = customer ? customer->transform().find("Figure") : nullptr;
        const engine::Transform* head = figure ? figure->find("Head") : nullptr;
        if (!head) return {};
        const engine::Vec3 c = head->position() + engine::Vec3(0.0f, 0.34f, 0.0f);
        return content::boxCorners(c - engine::Vec3(0.3f), c + engine::Vec3(0.3f));
    }
    CameraMovement& staging() { return *engine::Camera::main()->getComponent<CameraMovement>(); }

    engine::headless::HeadlessRunner runner{rt};
};

TEST_F(FramingTest, EveryViewpointFramesItsStationWholeBetweenTheTopRowAndTheButtonsOnEveryShape) {
    for (const std::string& garmentName : shippedGarments()) {
        SCOPED_TRACE(garmentName);
        load(garmentName);
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        // What each viewpoint must show whole, and the buttons it must keep clear of at the bottom
        // (nothing for the views without any); the bowl and the soap may stand beside the Done button.
        struct Station {
            std::vector<engine::Vec3> shown;
            const char* buttons;
            std::vector<engine::Vec3> besideButtons;
        };
        std::map<std::string, Station> stations;
        const auto garment = corners("Garment", false);
        std::vector<engine::Vec3> shop = garment;
        for (const engine::Vec3& p : face()) shop.push_back(p);
        stations["Intro"] = {shop, nullptr, {}};
        stations["End"] = {shop, nullptr, {}};
        // The asking customer from the head to the shoulders, above the Done that comes up under them.
        std::vector<engine::Vec3> bust = face();
        if (!bust.empty()) {
            const engine::Vec3 c = (bust.front() + bust.back()) * 0.5f;
            bust =
                content::boxCorners(c - engine::Vec3(0.5f, 0.8f, 0.3f), c + engine::Vec3(0.5f, 0.3f, 0.3f));
        }
        stations["Order"] = {bust, "ButtonDone", {}};
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            stations["IntroSewing_" + n] = {garment, "ButtonDone", {}};
            std::vector<engine::Vec3> sewing = garment;
            for (const engine::Vec3& p : corners("Needle_Sewing_" + n)) sewing.push_back(p);
            stations["Sewing_" + n] = {sewing, "ButtonDone", {}};
        }
        std::vector<engine::Vec3> wash = corners("WashGarment");
        for (const engine::Vec3& p : corners("TankBase")) wash.push_back(p);
        stations["Cleaning"] = {wash, "DyeButtons", {}};
        std::vector<engine::Vec3> stain = corners("StainGarment");
        for (const engine::Vec3& p : corners("Sponge")) stain.push_back(p);
        std::vector<engine::Vec3> stainProps = corners("SudsBowl");
        for (const engine::Vec3& p : corners("Soap")) stainProps.push_back(p);
        stations["StainRemoval"] = {stain, "ButtonDone", stainProps};
        std::vector<engine::Vec3> ironing = corners("IronGarment");
        for (const engine::Vec3& p : corners("IronModel")) ironing.push_back(p);
        stations["Ironing"] = {ironing, "ButtonDone", {}};
        stations["Patterns"] = {garment, "PatternList", {}};
        stations["Decorate"] = {garment, "DecorationList", {}};

        const float authored = cam->fieldOfView();
        for (const Screen& screen : kScreens) {
            setScreen(screen);
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " notch " +
                         std::to_string(screen.notch));
            ASSERT_FLOAT_EQ(cam->aspect(), float(screen.width) / float(screen.height));
            // The lowest edge of the top row, in pixels from the bottom.
            float topRow = float(screen.height);
            for (const char* name : {"LevelName", "LevelProgress", "FillBarGroup", "ButtonReplay",
                                     "ReminderColor", "ReminderDecoration"})
                topRow = std::min(topRow, rectOf(name).y);
            ASSERT_LT(topRow, float(screen.height));
            // Where the Done button stands once the dyeing's bar is full.
            engine::GameObject* done = object("ButtonDone");
            ASSERT_NE(done, nullptr);
            GameManager& gm = *GameManager::instance();
            const Phases was = gm.currentPhase;
            gm.currentPhase = Phases::Cleaning;
            done->setActive(true);
            runner.run(1);
            const engine::ui::Rect doneWhileDyeing = rectOf("ButtonDone");
            done->setActive(false);
            gm.currentPhase = was;
            runner.run(1);
            for (const CameraMovement::PhaseCameraPoint& view : staging().cameras) {
                SCOPED_TRACE(view.phase);
                ASSERT_TRUE(stations.count(view.phase));
                const Station& station = stations[view.phase];
                ASSERT_FALSE(station.shown.empty());
                const auto* framing = view.point->getComponent<ViewpointFraming>();
                ASSERT_NE(framing, nullptr);
                const engine::Vec2 insets = ViewpointFraming::screenInsetShares();
                const float fov = framing->fittedFieldOfView(cam->aspect(), insets.x, insets.y);
                EXPECT_GE(fov, authored - 1e-3f);
                EXPECT_LT(fov, 75.0f) << "a lens this wide shows a viewpoint standing too near";
                float bottom = 0.0f;
                if (station.buttons) {
                    const engine::ui::Rect r = rectOf(station.buttons);
                    bottom = r.y + r.height;
                }
                // Through the camera itself, as the window and the rasteriser see it.
                cam->transform().setPosition(view.position());
                cam->transform().setRotation(view.rotation());
                cam->setFieldOfView(fov);
                cam->setLensShift(framing->fittedLensShift(fov, cam->aspect(), insets.x, insets.y));
                auto expectInside = [&](const std::vector<engine::Vec3>& points, float lowest) {
                    for (const engine::Vec3& p : points) {
                        const engine::Vec3 s = cam->worldToScreenPoint(p);
                        EXPECT_GT(s.z, 0.0f);
                        EXPECT_GE(s.x, 0.0f);
                        EXPECT_LE(s.x, float(screen.width));
                        EXPECT_GE(s.y, lowest);
                        EXPECT_LE(s.y, topRow);
                    }
                };
                expectInside(station.shown, bottom);
                // What the view frames sits midway between the rows kept clear, as far as its points
                // can move: on a tall phone no empty band is left under the station.
                if (framing->centreBetweenBands) {
                    const float h = float(screen.height);
                    const float freeTop =
                        h * (1.0f - insets.x - framing->heightShare(framing->topBand, cam->aspect()) -
                             framing->margin);
                    const float freeBottom =
                        h * (insets.y + framing->heightShare(framing->bottomBand, cam->aspect()) +
                             framing->margin);
                    float low = h, high = 0.0f, roomUp = h, roomDown = h;
                    for (const engine::Vec3& p : framing->bounds) {
                        const float y = cam->worldToScreenPoint(p).y;
                        low = std::min(low, y);
                        high = std::max(high, y);
                        roomUp = std::min(roomUp, freeTop - y);
                        roomDown = std::min(roomDown, y - freeBottom);
                    }
                    for (const engine::Vec3& p : framing->boundsBesideButtons) {
                        const float y = cam->worldToScreenPoint(p).y;
                        roomUp = std::min(roomUp, freeTop - y);
                        roomDown = std::min(roomDown, y - h * (insets.y + framing->margin));
                    }
                    const float offCentre = 0.5f * (low + high) - 0.5f * (freeTop + freeBottom);
                    // Off centre only where a point stands at the edge of its part of the picture.
                    if (offCentre > 0.01f * h) {
                        EXPECT_LT(roomDown, 0.01f * h) << "the view could come down by " << offCentre;
                    }
                    if (offCentre < -0.01f * h) {
                        EXPECT_LT(roomUp, 0.01f * h) << "the view could go up by " << -offCentre;
                    }
                }
                expectInside(station.besideButtons, 0.0f);
                // The buttons beside the station cover none of the box it is seen in: the Done button
                // where the dyeing puts it, the trash, Skip.
                float x0 = float(screen.width), y0 = float(screen.height), x1 = 0.0f, y1 = 0.0f;
                for (const engine::Vec3& p : station.shown) {
                    const engine::Vec3 s = cam->worldToScreenPoint(p);
                    x0 = std::min(x0, s.x);
                    x1 = std::max(x1, s.x);
                    y0 = std::min(y0, s.y);
                    y1 = std::max(y1, s.y);
                }
                const auto expectClear = [&](const char* name, const engine::ui::Rect& r) {
                    EXPECT_TRUE(r.xMin() >= x1 || r.xMax() <= x0 || r.yMin() >= y1 || r.yMax() <= y0)
                        << name << " at " << r.x << ".." << r.xMax() << " x " << r.y << ".." << r.yMax()
                        << " over the station at " << x0 << ".." << x1 << " x " << y0 << ".." << y1;
                };
                if (view.phase == "Cleaning") expectClear("Done", doneWhileDyeing);
                if (view.phase == "Decorate") {
                    expectClear("Trash", rectOf("Trash"));
                    expectClear("the size slider", rectOf("DecorationSize"));
                }
                if (view.phase == "Patterns") {
                    expectClear("Skip", rectOf("ButtonSkipPattern"));
                    // The timing bar with its "Perfect!" mark over it.
                    engine::ui::Rect bar = rectOf("PrintBar");
                    const engine::ui::Rect mark = rectOf("PerfectLabel");
                    bar.height = std::max(bar.yMax(), mark.yMax()) - bar.y;
                    expectClear("the timing bar", bar);
                }
                // The order's reminders, from the washing on to the end.
                if (view.phase != "Intro" && view.phase != "Order" && view.phase != "End" &&
                    view.phase.rfind("Sewing", 0) != 0 && view.phase.rfind("IntroSewing", 0) != 0) {
                    expectClear("the colour reminder", rectOf("ReminderColor"));
                    expectClear("the decoration reminder", rectOf("ReminderDecoration"));
                }
            }
        }
        cam->setFieldOfView(authored);
        cam->setLensShift(0.0f);
    }
}

TEST_F(FramingTest, EveryButtonOfTheEndScreenStaysOnItsCardOnEveryShape) {
    load("Clothes/00_Shirt");
    PanelsManager* panels = PanelsManager::instance();
    ASSERT_TRUE(panels && panels->endGamePanel);
    panels->endGamePanel->gameObject().setActive(true);
    runner.run(2);
    for (const Screen& screen : kScreens) {
        setScreen(screen);
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        const engine::ui::Rect card = rectOf("EndCard");
        for (const char* name : {"ButtonClaim", "ButtonNextCustomer", "ButtonOpenChests", "ButtonOpenGift"}) {
            const engine::ui::Rect r = rectOf(name);
            EXPECT_TRUE(r.xMin() >= card.xMin() && r.xMax() <= card.xMax() && r.yMin() >= card.yMin() &&
                        r.yMax() <= card.yMax())
                << name << " at " << r.x << ".." << r.xMax() << " x " << r.y << ".." << r.yMax()
                << " outside the card at " << card.x << ".." << card.xMax() << " x " << card.y << ".."
                << card.yMax();
        }
    }
}

// The seams sewn on the counter's garment are laid on the doubles the later stations work on, in
// the same place on the shared outline, whenever a phase begins.
TEST_F(FramingTest, StitchesSewnOnTheGarmentShowOnEveryLaterStationsDouble) {
    for (const std::string& garmentName : shippedGarments()) {
        SCOPED_TRACE(garmentName);
        load(garmentName);
        engine::GameObject* garment = object("Garment");
        ASSERT_NE(garment, nullptr);
        engine::GameObject* sewn = nullptr;
        for (const auto& o : rt.scenes().activeScene().objects())
            if (o->name.rfind("Stitches_", 0) == 0 && o->activeInHierarchy()) sewn = o.get();
        ASSERT_NE(sewn, nullptr) << "no seam of this garment";
        const auto mesh = std::make_shared<engine::Mesh>(engine::MeshBuilder::box({0.02f, 0.02f, 0.2f}));
        const engine::Vec3 where[] = {
            {0.1f, -0.6f, -0.034f}, {-0.2f, -0.62f, -0.034f}, {0.3f, 0.1f, -0.034f}};
        const engine::Mat4 toWorld = garment->transform().localToWorldMatrix();
        for (const engine::Vec3& at : where) {
            engine::GameObject* stitch = rt.scenes().activeScene().createObject("Stitch", sewn);
            stitch->addComponent<engine::MeshRenderer>()->setSharedMesh(mesh);
            stitch->transform().setPosition(engine::Vec3(toWorld * engine::Vec4(at, 1.0f)));
        }
        // Shown where they are sewn, one phase after another.
        const std::pair<Phases, const char*> stations[] = {{Phases::Cleaning, "WashCloth"},
                                                           {Phases::StainRemoval, "StainGarment"},
                                                           {Phases::Ironing, "IronGarment"}};
        for (const auto& [phase, name] : stations) {
            GameManager::OnInitPhase.raise(phase);
            {
                SCOPED_TRACE(name);
                engine::GameObject* double_ = object(name);
                ASSERT_NE(double_, nullptr);
                std::vector<engine::Vec3> shown;
                for (const auto& o : rt.scenes().activeScene().objects())
                    if (o->name == "SewnStitch" && o->activeSelf() &&
                        o->getComponent<engine::MeshRenderer>() && o->transform().parent() &&
                        o->transform().parent()->parent() == &double_->transform())
                        shown.push_back(engine::Vec3(glm::inverse(double_->transform().localToWorldMatrix()) *
                                                     engine::Vec4(o->transform().position(), 1.0f)));
                ASSERT_EQ(shown.size(), std::size(where));
                for (size_t i = 0; i < shown.size(); ++i) {
                    EXPECT_NEAR(shown[i].x, where[i].x, 1e-3f);
                    EXPECT_NEAR(shown[i].y, where[i].y, 1e-3f);
                    EXPECT_LT(shown[i].z, 0.0f) << "on the face the station shows";
                }
            }
        }
    }
}

TEST_F(FramingTest, GlidesKeepClearOfTheCustomersAndThePropsAndTheFaceOutFromBehindTheTopRow) {
    for (const std::string& garmentName : shippedGarments()) {
        SCOPED_TRACE(garmentName);
        load(garmentName);
        setScreen({720, 1280});
        const float aspect = engine::Camera::main()->aspect();
        // Every mesh of the scene but the ground and the garment's own marks, inflated a little.
        std::vector<engine::Bounds> props;
        for (const auto& o : rt.scenes().activeScene().objects()) {
            const auto* r = o->getComponent<engine::MeshRenderer>();
            if (!r || !r->sharedMesh() || o->name == "Floor") continue;
            engine::Bounds b = content::boundsOf(content::worldCorners(*o, false));
            b.min -= engine::Vec3(0.25f);
            b.max += engine::Vec3(0.25f);
            props.push_back(b);
        }
        ASSERT_GT(props.size(), 50u);
        const std::vector<engine::Vec3> faceBox = face();
        ASSERT_FALSE(faceBox.empty());
        const engine::Vec3 faceCentre = (faceBox.front() + faceBox.back()) * 0.5f;

        const CameraMovement& cams = staging();
        const auto& phases = GameManager::instance()->phases;
        ASSERT_GE(phases.size(), 8u);
        for (size_t i = 1; i < phases.size(); ++i) {
            const std::string from = phases[i - 1]->phase, to = phases[i]->phase;
            SCOPED_TRACE(from + " to " + to);
            const auto* a = cams.GetCamByPhase(TorvelUtils::ToPhase(from));
            const auto* b = cams.GetCamByPhase(TorvelUtils::ToPhase(to));
            ASSERT_TRUE(a && b);
            const float fovA = a->point.get()->getComponent<ViewpointFraming>()->fittedFieldOfView(aspect);
            const float fovB = b->point.get()->getComponent<ViewpointFraming>()->fittedFieldOfView(aspect);
            // The customers are in view in these glides only; at the end they come back once the
            // camera has arrived, so there only where the glide ends counts.
            const bool customers = to == "Intro" || to == "Order" || to == "End";
            const bool seenOnTheWay = to != "End";
            int behindTopRow = 0;
            const int samples = 200;
            for (int k = 0; k <= samples; ++k) {
                const float t = float(k) / float(samples);
                const engine::Vec3 eye = engine::lerp(a->position(), b->position(), t);
                const engine::Quat turn = engine::lerp(a->rotation(), b->rotation(), t);
                for (const engine::Bounds& box : props)
                    if (box.contains(eye)) {
                        ADD_FAILURE() << "at t " << t << " the camera passes within reach of a prop at "
                                      << box.center().x << ", " << box.center().y << ", " << box.center().z;
                        break;
                    }
                if (!customers) continue;
                EXPECT_GT(glm::distance(eye, faceCentre), 3.0f)
                    << "at t " << t << ": close past the customer";
                const engine::Vec3 v = ViewpointFraming::viewportPoint(faceCentre, eye, turn,
                                                                       engine::lerp(fovA, fovB, t), aspect);
                // The top row covers the top 236 of 1280 here.
                const bool behind =
                    v.z > 0.0f && v.x > 0.0f && v.x < 1.0f && v.y > 1.0f - 236.0f / 1280.0f && v.y < 1.0f;
                if (behind && seenOnTheWay) ++behindTopRow;
                if (k == samples) {
                    EXPECT_FALSE(behind) << "the face ends behind the top row";
                }
            }
            EXPECT_EQ(behindTopRow, 0)
                << "of " << samples << " steps of the glide, the face is behind the top row";
        }
    }
}

}  // namespace
}  // namespace thimble::testing
