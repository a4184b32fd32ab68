// The browser's pointer: page points (CSS pixels, y down) to the game screen's pixels (y up) at
// the canvas's pixel ratio; one finger at a time, the mouse only while no finger is down; presses
// on the bars beside the game's column ignored and drags onto them held at its edge.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/web/PagePointer.h"
#include "engine/input/Input.h"

using engine::input::Input;
using engine::input::ScreenColumn;
using engine::web::CanvasPlace;
using engine::web::PagePointer;

namespace {

CanvasPlace place(double left, double top, double cssW, double cssH, double ratio) {
    CanvasPlace p;
    p.left = left;
    p.top = top;
    p.cssWidth = cssW;
    p.cssHeight = cssH;
    p.drawWidth = static_cast<int>(cssW * ratio);
    p.drawHeight = static_cast<int>(cssH * ratio);
    p.column = ScreenColumn::of(p.drawWidth, p.drawHeight);
    return p;
}

/// The pointer as the game sees it in the next frame.
const engine::input::Pointer& frame(Input& in) {
    in.beginFrame();
    return in.pointer();
}

}  // namespace

TEST(PagePointer, PagePointsLandInTheMiddleOfTheirBackingPixelsWithYUp) {
    struct Case {
        const char* what;
        CanvasPlace place;
        double x, y;
        glm::vec2 drawable;
    };
    const Case cases[] = {
        {"top left, ratio 1", place(0, 0, 390, 844, 1), 0, 0, {0.5f, 843.5f}},
        {"bottom right, ratio 1", place(0, 0, 390, 844, 1), 389, 843, {389.5f, 0.5f}},
        {"top left, ratio 3", place(0, 0, 390, 844, 3), 0, 0, {1.5f, 2530.5f}},
        {"middle, ratio 3", place(0, 0, 390, 844, 3), 195, 422, {586.5f, 1264.5f}},
        {"canvas moved on the page", place(10, 20, 390, 844, 2), 10, 20, {1.0f, 1687.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec2 got = c.place.toDrawable(c.x, c.y);
        EXPECT_FLOAT_EQ(got.x, c.drawable.x);
        EXPECT_FLOAT_EQ(got.y, c.drawable.y);
    }
}

TEST(PagePointer, TheFirstFingerIsThePointerUntilItLiftsAndTheMouseWaitsForIt) {
    Input in(1170, 2532);
    PagePointer pointer;
    pointer.setPlace(place(0, 0, 390, 844, 3));

    pointer.fingerDown(in, 7, 100, 100);
    EXPECT_TRUE(frame(in).wentDown);
    pointer.fingerDown(in, 8, 300, 700);  // a second finger
    pointer.fingerMove(in, 8, 310, 710);
    pointer.fingerUp(in, 8, 310, 710);
    EXPECT_FALSE(pointer.mouseDown(in, 200, 200));  // and the mouse meanwhile
    pointer.mouseMove(in, 250, 250);
    EXPECT_FALSE(pointer.mouseUp(in, 250, 250));
    const engine::input::Pointer& held = frame(in);
    EXPECT_TRUE(held.pressed);
    EXPECT_FALSE(held.wentUp);
    EXPECT_FLOAT_EQ(held.position.x, 301.5f);  // still the first finger's press
    EXPECT_FLOAT_EQ(held.position.y, 2230.5f);

    pointer.fingerMove(in, 7, 120, 140);
    EXPECT_FLOAT_EQ(frame(in).position.x, 361.5f);
    pointer.fingerUp(in, 7, 120, 140);
    EXPECT_TRUE(frame(in).wentUp);
    EXPECT_FALSE(pointer.fingerHeld());

    // Now the mouse is the pointer, and a finger waits for it.
    EXPECT_TRUE(pointer.mouseDown(in, 50, 60));
    pointer.fingerDown(in, 9, 300, 300);
    EXPECT_FALSE(pointer.fingerHeld());
    EXPECT_TRUE(frame(in).wentDown);
    EXPECT_TRUE(pointer.mouseUp(in, 50, 60));
    EXPECT_TRUE(frame(in).wentUp);
}

TEST(PagePointer, ABarBesideTheColumnTakesNoPressAndADragOntoItStaysAtTheColumnsEdge) {
    // A landscape page: the game in a 405-pixel column from x 437, bars on both sides.
    Input in(405, 720);
    PagePointer pointer;
    pointer.setPlace(place(0, 0, 1280, 720, 1));

    for (const bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        if (finger)
            pointer.fingerDown(in, 1, 100, 300);
        else
            EXPECT_FALSE(pointer.mouseDown(in, 100, 300));
        EXPECT_FALSE(frame(in).wentDown);
        if (finger)
            pointer.fingerUp(in, 1, 100, 300);
        else
            EXPECT_FALSE(pointer.mouseUp(in, 100, 300));
        EXPECT_FALSE(frame(in).wentUp);
    }

    pointer.mouseMove(in, 100, 300);  // hovering over a bar moves nothing
    pointer.mouseMove(in, 600, 300);
    EXPECT_FLOAT_EQ(frame(in).position.x, 163.5f);
    pointer.mouseMove(in, 1200, 300);
    EXPECT_FLOAT_EQ(frame(in).position.x, 163.5f);

    pointer.fingerDown(in, 2, 600, 300);
    EXPECT_TRUE(frame(in).wentDown);
    pointer.fingerMove(in, 2, 5, 300);  // onto the left bar
    EXPECT_FLOAT_EQ(frame(in).position.x, 0.5f);
    pointer.fingerUp(in, 2, 1275, 300);  // let go over the right bar
    const engine::input::Pointer& up = frame(in);
    EXPECT_TRUE(up.wentUp);
    EXPECT_FLOAT_EQ(up.position.x, 404.5f);
}
