// Where the game's screen lies in a window: the whole of a portrait window, a centred 9:16 column
// of a wider one; and how window points map into that column.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScreenColumn.h"

using engine::input::ScreenColumn;

TEST(ScreenColumn, PortraitWindowsUpTo3By4AreWholeAndWiderOnesGetACentredNineBySixteenColumn) {
    struct Case {
        int w, h;
        ScreenColumn column;
    };
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280}},      // 9:16
        {1080, 2520, {0, 0, 1080, 2520}},    // 9:21
        {1080, 2340, {0, 0, 1080, 2340}},    // 9:19.5
        {1536, 2048, {0, 0, 1536, 2048}},    // 3:4 exactly: still the whole window
        {1537, 2048, {192, 0, 1152, 2048}},  // a hair wider than 3:4
        {1280, 720, {437, 0, 405, 720}},    {1920, 1080, {656, 0, 608, 1080}},  // 607.5 wide, rounded
        {1000, 1000, {218, 0, 563, 1000}},  {0, 0, {0, 0, 0, 0}},               // a minimised window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const ScreenColumn got = ScreenColumn::of(c.w, c.h);
        EXPECT_EQ(got.x, c.column.x);
        EXPECT_EQ(got.y, c.column.y);
        EXPECT_EQ(got.width, c.column.width);
        EXPECT_EQ(got.height, c.column.height);
        EXPECT_EQ(got.pillarboxed(c.w), c.column.width < c.w);
    }
}

TEST(ScreenColumn, WindowPointsMapIntoTheColumnAndPointsOnTheBarsAreOutside) {
    const ScreenColumn column = ScreenColumn::of(1280, 720);  // x 437 .. 842
    struct Case {
        glm::vec2 window;
        bool inside;
        glm::vec2 inColumn;  // clamped onto it
    };
    const Case cases[] = {
        {{437.5f, 10.5f}, true, {0.5f, 10.5f}},      // the column's first pixel
        {{841.5f, 719.5f}, true, {404.5f, 719.5f}},  // its last
        {{640.0f, 360.0f}, true, {203.0f, 360.0f}},
        {{436.5f, 360.0f}, false, {0.5f, 360.0f}},    // the left bar's last pixel
        {{842.5f, 360.0f}, false, {404.5f, 360.0f}},  // the right bar's first
        {{5.0f, 700.0f}, false, {0.5f, 700.0f}},
        {{1279.5f, -3.0f}, false, {404.5f, 0.5f}},  // off the window too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.x) + ", " + std::to_string(c.window.y));
        EXPECT_EQ(column.contains(c.window), c.inside);
        const glm::vec2 p = column.clamp(column.toColumn(c.window));
        EXPECT_FLOAT_EQ(p.x, c.inColumn.x);
        EXPECT_FLOAT_EQ(p.y, c.inColumn.y);
    }
    // On a portrait window the mapping changes nothing.
    const ScreenColumn whole = ScreenColumn::of(720, 1280);
    EXPECT_EQ(whole.toColumn({100.5f, 1079.5f}), glm::vec2(100.5f, 1079.5f));
}
