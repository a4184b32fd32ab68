/*
 * Runs the engine's UI under test without a real window or finger. The pointer helpers tell the
 * input service what happened and then step the runtime by a fixed 0.1 s, so a test acts, lets a
 * frame pass and reads the result. Probe components put on boxes append to a log they hold by
 * reference; several can share one, which keeps events in order across objects. `joined()` turns
 * the fixture's log into a single string to compare.
 */
#pragma once
// A running scene with one canvas on a 720 × 1280 screen (one pixel per canvas unit), an event
// system, and helpers that place boxes and move the pointer one frame at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/ui/ui.h"

namespace uitest {

using engine::GameObject;
using engine::Vec2;

/// Writes every pointer event it gets into a shared log as "<name>.<event>".
class TapProbe : public engine::Component,
                 public engine::ui::PointerEnterHandler,
                 public engine::ui::PointerExitHandler,
                 public engine::ui::PointerDownHandler,
                 public engine::ui::PointerUpHandler,
                 public engine::ui::PointerClickHandler {
public:
    explicit TapProbe(std::vector<std::string>& log) : log_(log) {}
    void onPointerEnter(const engine::ui::PointerEventData&) override { log_.push_back(name() + ".enter"); }
    void onPointerExit(const engine::ui::PointerEventData&) override { log_.push_back(name() + ".exit"); }
    void onPointerDown(const engine::ui::PointerEventData&) override { log_.push_back(name() + ".down"); }
    void onPointerUp(const engine::ui::PointerEventData&) override { log_.push_back(name() + ".up"); }
    void onPointerClick(const engine::ui::PointerEventData&) override { log_.push_back(name() + ".click"); }

private:
    std::vector<std::string>& log_;
};

// Handles clicks alone, for an object that takes a click but has no enter, exit, down or up
// handler.
class ClickProbe : public engine::Component, public engine::ui::PointerClickHandler {
public:
    explicit ClickProbe(std::vector<std::string>& log) : log_(log) {}
    void onPointerClick(const engine::ui::PointerEventData&) override { log_.push_back(name() + ".click"); }

private:
    std::vector<std::string>& log_;
};

class DragProbe : public engine::Component, public engine::ui::DragHandler {
public:
    explicit DragProbe(std::vector<std::string>& log) : log_(log) {}
    void onBeginDrag(const engine::ui::PointerEventData& d) override {
        log_.push_back(name() + ".begin");
        // The dragging flag must already be set when the begin handler runs.
        EXPECT_TRUE(d.dragging);
    }
    void onDrag(const engine::ui::PointerEventData& d) override {
        log_.push_back(name() + ".drag");
        // Each drag event overwrites the delta, so a test sees the latest step and not the sum.
        lastDelta = d.delta;
    }
    void onEndDrag(const engine::ui::PointerEventData&) override { log_.push_back(name() + ".end"); }
    Vec2 lastDelta{0.0f};

private:
    std::vector<std::string>& log_;
};

struct UiFixture : ::testing::Test {
    // Ten frames make a second: 60 units moved in one frame is a speed of 600 units a second.
    static constexpr float kDt = 0.1f;

    engine::Runtime rt;
    // `rt` must stay declared above this member, since members are initialised in order and this
    // one registers its service there.
    engine::input::Input& input = rt.addService(std::make_unique<engine::input::Input>(720, 1280));
    engine::ui::EventSystem& events = engine::ui::eventSystem();
    engine::Scene* scene = nullptr;
    GameObject* canvas = nullptr;
    std::vector<std::string> log;

    UiFixture() {
        // `scene` and `canvas` are set before this constructor ends, so derived fixtures can call
        // `box()` in theirs.
        rt.scenes().loadSceneNow("ui", [&](engine::Scene& s) {
            scene = &s;
            canvas = s.createObject("Canvas");
            canvas->addComponent<engine::ui::Canvas>();
        });
    }

    /// A box at (x, y) from its parent's lower-left corner, in canvas units; with a raycast Image.
    GameObject* box(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                    bool image = true) {
        GameObject* o = scene->createObject(name, parent ? parent : canvas);
        auto& r = engine::ui::RectTransform::of(*o);
        // With both anchors on one point, `sizeDelta` is the full size: a 400 × 200 box at (100,
        // 100) on the canvas spans x 100 to 500 and y 100 to 300.
        r.anchorMin = r.anchorMax = r.pivot = {0.0f, 0.0f};
        r.anchoredPosition = {x, y};
        r.sizeDelta = {w, h};
        if (image) o->addComponent<engine::ui::Image>();
        return o;
    }

    void frame() { rt.step(kDt); }
    void down(Vec2 p) {
        input.press(p);
        frame();
    }
    void moveTo(Vec2 p) {
        input.move(p);
        frame();
    }
    void up(Vec2 p) {
        input.release(p);
        frame();
    }
    /// Down and up within one frame.
    void tap(Vec2 p) {
        input.press(p);
        input.release(p);
        frame();
    }
    std::string joined() const {
        std::string out;
        // The space goes before each entry but the first, so an empty log gives an empty string.
        for (const auto& l : log) out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

}  // namespace uitest
