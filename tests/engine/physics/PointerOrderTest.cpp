// The order in which one frame hands the pointer to the interface and to the scene's colliders:
// interface enter and down, collider down, collider up, interface up, click and exit.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "tests/engine/Trace.h"

using namespace engine;

namespace {

using enginetest::Trace;

bool guard = false;  // what a touch guard on the button would hold

// A button that raises the guard while the pointer is over it.
class GuardedButton : public Component,
                      public ui::PointerEnterHandler,
                      public ui::PointerExitHandler,
                      public ui::PointerDownHandler,
                      public ui::PointerUpHandler,
                      public ui::PointerClickHandler {
public:
    explicit GuardedButton(Trace& t) : trace(t) {}
    Trace& trace;
    void onPointerEnter(const ui::PointerEventData&) override {
        guard = true;
        trace.add("ui.enter");
    }
    void onPointerExit(const ui::PointerEventData&) override {
        guard = false;
        trace.add("ui.exit");
    }
    void onPointerDown(const ui::PointerEventData&) override { trace.add("ui.down"); }
    void onPointerUp(const ui::PointerEventData&) override { trace.add("ui.up"); }
    void onPointerClick(const ui::PointerEventData&) override { trace.add("ui.click"); }
};

// Notes each collider event with what it can ask at that moment: is the guard up, is the pointer
// over an interface element.
class ColliderProbe : public Component, public PointerHandler {
public:
    explicit ColliderProbe(Trace& t) : trace(t) {}
    Trace& trace;
    void onPointerDown() override { add("down"); }
    void onPointerUp() override { add("up"); }
    void onPointerUpAsButton() override { add("button"); }

private:
    void add(const char* what) {
        trace.add(std::string("collider.") + what + (guard ? "[guarded" : "[open") +
                  (ui::isPointerOverGameObject() ? ",over]" : ",clear]"));
    }
};

struct Frame {
    const char* name;
    bool physicsFirst;  // the services were added in the other order
};

class PointerOrder : public testing::TestWithParam<Frame> {
protected:
    void SetUp() override {
        guard = false;
        if (GetParam().physicsFirst) physics();
        ui::eventSystem();
        rt.scenes().loadSceneNow("order", [&](Scene& s) {
            GameObject* cam = s.createObject("camera");
            cam->tag = "MainCamera";
            cam->transform().setPosition({0, 0, -10});
            camera = cam->addComponent<Camera>();
            GameObject* box = s.createObject("garment");
            box->addComponent<BoxCollider>(Vec3(0.0f), Vec3(8.0f, 8.0f, 2.0f));
            box->addComponent<ColliderProbe>(trace);
            // The button covers the middle of the screen, where the box is.
            GameObject* canvas = s.createObject("Canvas");
            canvas->addComponent<ui::Canvas>();
            GameObject* button = s.createObject("Done", canvas);
            auto& r = ui::RectTransform::of(*button);
            r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
            r.sizeDelta = {200.0f, 100.0f};
            button->addComponent<ui::Image>();
            button->addComponent<GuardedButton>(trace);
        });
        centre = Vec2(camera->worldToScreenPoint({0, 0, 0}));
        aside = centre + Vec2(0.0f, 250.0f);  // still on the box, off the button
    }

    Runtime rt;
    input::Input& input = rt.addService(std::make_unique<input::Input>(720, 1280));
    Trace trace;
    Camera* camera = nullptr;
    Vec2 centre{0.0f}, aside{0.0f};
};

}  // namespace

TEST_P(PointerOrder, ATapOverAGuardedButtonReachesTheColliderGuardedAndOverTheButton) {
    const std::string expected =
        "ui.enter ui.down collider.down[guarded,over] collider.up[guarded,over] "
        "collider.button[guarded,over] ui.up ui.click ui.exit";
    // One frame: press and release together (a fast click, the scripted tap).
    input.press(centre);
    input.release(centre);
    rt.step(0.1f);
    EXPECT_EQ(trace.joined(), expected);
    EXPECT_FALSE(guard);

    // Over several frames the order is the same.
    trace.lines.clear();
    input.press(centre);
    rt.step(0.1f);
    rt.step(0.1f);
    input.release(centre);
    rt.step(0.1f);
    EXPECT_EQ(trace.joined(), expected);
    EXPECT_FALSE(guard);
}

TEST_P(PointerOrder, AReleaseOverTheButtonIsSeenByTheColliderAsOverIt) {
    // Picked up off the interface, dropped on the button: the collider's up hears "over".
    input.press(aside);
    rt.step(0.1f);
    input.move(centre);
    rt.step(0.1f);
    input.release(centre);
    rt.step(0.1f);
    EXPECT_EQ(trace.joined(),
              "collider.down[open,clear] ui.enter collider.up[guarded,over] collider.button[guarded,over] "
              "ui.exit");
}

TEST_P(PointerOrder, ReleasedAndPressedAgainInOneFrameEndsTheOldPressFirst) {
    input.press(centre);
    rt.step(0.1f);
    trace.lines.clear();
    input.release(centre);
    input.press(centre);
    rt.step(0.1f);
    EXPECT_EQ(trace.joined(),
              "collider.up[guarded,over] collider.button[guarded,over] ui.up ui.click ui.exit "
              "ui.enter ui.down collider.down[guarded,over]");
}

TEST_P(PointerOrder, APressThatSlidesOntoTheButtonWithinItsFrameIsTheCollidersUnguarded) {
    // Down off the interface, on over the button before the frame sees either: whose press it is
    // is decided where the finger went down, and the guard goes up only after the colliders heard.
    input.press(aside);
    input.move(centre);
    rt.step(0.1f);
    EXPECT_EQ(trace.joined(), "collider.down[open,over] ui.enter");
    EXPECT_TRUE(guard);
}

INSTANTIATE_TEST_SUITE_P(Services, PointerOrder,
                         testing::Values(Frame{"interfaceFirst", false}, Frame{"physicsFirst", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Services, AReplacedServiceKeepsItsPlaceInTheFrame) {
    struct Stamp : Service {
        Stamp(Trace& t, std::string n) : trace(t), name(std::move(n)) {}
        Trace& trace;
        std::string name;
        void update() override { trace.add(name); }
    };
    struct First : Stamp {
        using Stamp::Stamp;
    };
    struct Second : Stamp {
        using Stamp::Stamp;
    };
    Runtime rt;
    Trace trace;
    rt.addService(std::make_unique<First>(trace, "first"));
    rt.addService(std::make_unique<Second>(trace, "second"));
    rt.addService(std::make_unique<First>(trace, "first'"));
    rt.step(0.1f);
    EXPECT_EQ(trace.joined(), "first' second");
}
