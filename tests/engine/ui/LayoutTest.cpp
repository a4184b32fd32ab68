/*
 * Checks where rects land on screen, from anchors, pivots and offsets through nesting, scale and
 * rotation to canvas scaling and safe-area insets. Coordinates start at the bottom left with y
 * pointing up, and the canvas is laid out for 720 x 1280 units. Tests set fields on a
 * RectTransform, a Canvas or the input and read the rects back straight away; no frame is stepped
 * in between, so results must follow the current settings. Pixel rects are canvas units multiplied
 * by the canvas scale factor.
 */
#include <cmath>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using uitest::UiFixture;

namespace {

// Compares with a tolerance because rects pass through float scaling and rotation. A mismatch does
// not stop the test, and it is reported at these lines and not at the caller, so loops add a trace
// to name the failing case.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

// One placement and its two expected results. The size is sizeDelta plus the anchor span times the
// parent size. The pivot sits at its own fraction of the anchor span, moved by anchoredPosition.
// For the middle half, the width is 0 + 0.5 × 720 = 360 and the pivot is at (360, 650), so the
// corner is at (180, 610).
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect screen;  // on a 720 x 1280 canvas at scale 1
    // Relative to the pivot, so its corner is minus the pivot times the size, whatever the anchors
    // are.
    Rect local;
};

}  // namespace

TEST_F(UiFixture, AnchorsPivotAndOffsetsPlaceTheRect) {
    const AnchorCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {310, 615, 100, 50},
         {-50, -25, 100, 50}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {10, 20},
         {10, 20, 100, 50},
         {0, 0, 100, 50}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -20},
         {610, 1210, 100, 50},
         {-100, -50, 100, 50}},
        {"pivot top-left at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {100, 50},
         {0, 0},
         {360, 590, 100, 50},
         {0, -50, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {10, 20, 700, 1240},
         {-350, -620, 700, 1240}},
        {"top bar stretched across",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 100},
         {0, 0},
         {0, 1180, 720, 100},
         {-360, -100, 720, 100}},
        {"middle half, moved up",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0.5f, 0.5f},
         {0, 80},
         {0, 10},
         {180, 610, 360, 80},
         {-180, -40, 360, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = scene->createObject(c.what, canvas);
        // The object was created without a rect, and this call is what provides one.
        auto& r = RectTransform::of(*o);
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.sizeDelta = c.sizeDelta;
        r.anchoredPosition = c.anchoredPosition;
        expectRect(r.screenRect(), c.screen);
        expectRect(r.rect(), c.local);
    }
}

TEST_F(UiFixture, NestedRectsFollowTheirNearestRectParentThroughPlainObjects) {
    GameObject* panel = box("panel", nullptr, 100, 100, 200, 100);
    GameObject* plain = scene->createObject("plain", panel);  // no rect: passes its parent's through
    plain->transform().setLocalScale({5, 5, 5});              // and its transform is not used
    GameObject* inner = scene->createObject("inner", plain);
    auto& innerRect = RectTransform::of(*inner);
    innerRect.stretchToParent();
    // On a stretched rect a negative sizeDelta is a margin: 20 less in each direction leaves 10 on
    // each side, so 200 x 100 becomes 180 x 80.
    innerRect.sizeDelta = {-20, -20};
    GameObject* corner = scene->createObject("corner", inner);
    auto& cornerRect = RectTransform::of(*corner);
    cornerRect.anchorMin = cornerRect.anchorMax = cornerRect.pivot = {1, 1};
    cornerRect.sizeDelta = {10, 10};

    EXPECT_EQ(innerRect.parentRect(), panel->getComponent<RectTransform>());
    expectRect(innerRect.screenRect(), {110, 110, 180, 80});
    // The inner rect ends at (290, 190), and a 10 x 10 rect pinned to that corner by its pivot
    // starts at (280, 180).
    expectRect(cornerRect.screenRect(), {280, 180, 10, 10});

    // The canvas scale carries everything: a screen twice as large doubles every pixel rect.
    input.setScreenSize(1440, 2560);
    expectRect(innerRect.screenRect(), {220, 220, 360, 160});
    expectRect(cornerRect.screenRect(), {560, 360, 20, 20});
}

TEST_F(UiFixture, TransformScaleAndZRotationActAboutThePivot) {
    GameObject* o = box("pop", nullptr, 0, 0, 100, 50);
    auto& r = *o->getComponent<RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    o->transform().setLocalScale({2, 2, 1});
    // The pivot stays at the screen centre (360, 640) while the size doubles, so the left edge
    // moves from 310 to 260.
    expectRect(r.screenRect(), {260, 590, 200, 100});
    // x = 265 lies outside the unscaled rect, so this hit depends on the scale being applied to
    // the test as well.
    EXPECT_TRUE(r.containsScreenPoint({265, 600}));
    EXPECT_FALSE(r.containsScreenPoint({255, 600}));

    // A scaled parent shrinks and moves its children with it.
    GameObject* child = box("child", o, 0, 0, 10, 10);
    // The child sits at the parent's bottom-left corner, so it follows that corner to (260, 590)
    // and doubles in size.
    expectRect(child->getComponent<RectTransform>()->screenRect(), {260, 590, 20, 20});

    o->transform().setLocalScale({1, 1, 1});
    o->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    expectRect(r.screenRect(), {335, 590, 50, 100});
    EXPECT_TRUE(r.containsScreenPoint({360, 685}));   // tall now
    EXPECT_FALSE(r.containsScreenPoint({395, 640}));  // no longer wide
    // The corner at (-50, -25) from the pivot turns by 90 degrees to (25, -50), which is (385,
    // 590) on screen. Corners keep their order in the rect, so the first is no longer the lowest
    // left one.
    const auto corners = r.frame().screenCorners();   // bottom-left of the rect turned to the lower right
    EXPECT_NEAR(corners[0].x, 385.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 590.0f, 1e-3f);

    // The point tested is the pivot itself, which a rect squeezed to zero width would still touch.
    o->transform().setLocalScale({0, 1, 1});  // a pop starting from nothing is never hit
    EXPECT_FALSE(r.containsScreenPoint({360, 640}));
}

// The factor blends the width ratio and the height ratio as powers: (w / 720)^(1 - match) × (h /
// 1280)^match. For 1080 x 1280 at 0.5 that is the square root of 1.5, about 1.225, where a plain
// average would give 1.25. When both ratios are equal, match has no effect.
TEST_F(UiFixture, ScaleFactorMatchesWidthHeightOrABlend) {
    struct Case {
        int w, h;
        float match, scale;
    };
    const Case cases[] = {
        {720, 1280, 0.0f, 1.0f},
        {1080, 1920, 0.0f, 1.5f},
        {1080, 1920, 1.0f, 1.5f},
        {1080, 1280, 0.0f, 1.5f},
        {1080, 1280, 1.0f, 1.0f},
        {1080, 1280, 0.5f, std::sqrt(1.5f)},
        {1440, 1280, 0.5f, std::sqrt(2.0f)},
        {360, 640, 0.3f, 0.5f},
        {720, 2560, 0.5f, std::sqrt(2.0f)},
    };
    auto* c = canvas->getComponent<Canvas>();
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h) + " match " + std::to_string(k.match));
        input.setScreenSize(k.w, k.h);
        c->matchWidthOrHeight = k.match;
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-5f);
        // The canvas always covers the screen exactly.
        expectRect(c->frame().screenBounds(), {0, 0, static_cast<float>(k.w), static_cast<float>(k.h)});
    }

    input.setScreenSize(1080, 1920);
    c->matchWidthOrHeight = 0.0f;
    GameObject* o = box("centre", nullptr, 0, 0, 100, 100);
    auto& r = *o->getComponent<RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    expectRect(r.screenRect(), {465, 885, 150, 150});

    // In this mode the factor is the constant and the screen size no longer counts: 100 units
    // become 200 pixels around the centre (540, 960).
    c->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    c->constantScaleFactor = 2.0f;
    expectRect(r.screenRect(), {440, 860, 200, 200});
}

TEST_F(UiFixture, AWideScreenMatchedByHeightShowsMoreCanvasUnits) {
    input.setScreenSize(1080, 1280);
    // Matching the height alone gives 1280 / 1280 = 1, so the extra width is not scaled away and
    // the canvas becomes 1080 units wide.
    canvas->getComponent<Canvas>()->matchWidthOrHeight = 1.0f;
    GameObject* bar = scene->createObject("bar", canvas);
    auto& r = RectTransform::of(*bar);
    r.stretchToParent();
    expectRect(r.rect(), {-540, -640, 1080, 1280});
    expectRect(r.screenRect(), {0, 0, 1080, 1280});
}

// Expanding takes the smaller of the two ratios, so neither side of the canvas falls below the
// reference size. For 1280 x 720 the ratios are 1.78 and 0.5625; the smaller one leaves 1280 units
// of height and about 2276 of width.
TEST_F(UiFixture, AnExpandingCanvasKeepsTheWholeReferenceLayoutOnEveryShape) {
    auto* c = canvas->getComponent<engine::ui::Canvas>();
    c->expand = true;
    const struct {
        int w, h;
        float scale;
    } shapes[] = {{720, 1280, 1.0f}, {1080, 2520, 1.5f}, {1536, 2048, 1.6f}, {1280, 720, 0.5625f}};
    for (const auto& sh : shapes) {
        input.setScreenSize(sh.w, sh.h);
        EXPECT_FLOAT_EQ(c->scaleFactor(), sh.scale) << sh.w << "x" << sh.h;
        const engine::ui::Rect r = c->frame().screenBounds();
        // Dividing pixels by the factor gives canvas units; the small allowance covers float
        // rounding at exactly 720 or 1280.
        EXPECT_GE(r.width / c->scaleFactor() + 1e-3f, 720.0f);
        EXPECT_GE(r.height / c->scaleFactor() + 1e-3f, 1280.0f);
    }
}

TEST_F(UiFixture, RowsThatKeepToTheSafeAreaMoveInByTheInsetsWhileBackgroundsFillTheScreen) {
    auto* c = canvas->getComponent<Canvas>();
    c->expand = true;
    input.setScreenSize(1080, 2520);  // 1.5 pixels a canvas unit
    GameObject* background = scene->createObject("background", canvas);
    RectTransform::of(*background).stretchToParent();
    GameObject* rows = scene->createObject("rows", canvas);
    RectTransform::of(*rows).stretchToParent();
    // Only the container is flagged. The top row inside it has no flag and moves because its
    // parent's rect shrinks.
    RectTransform::of(*rows).setKeepsToSafeArea(true);
    GameObject* top = box("top", rows, 0, 0, 400, 64, false);
    auto& t = RectTransform::of(*top);
    t.anchorMin = t.anchorMax = {0.5f, 1.0f};
    t.pivot = {0.5f, 1.0f};
    t.anchoredPosition = {0, -10};
    // A bottom button flagged on its own, straight under the canvas.
    GameObject* button = box("button", nullptr, 0, 0, 300, 100, false);
    auto& b = RectTransform::of(*button);
    b.anchorMin = b.anchorMax = {0.5f, 0.0f};
    b.pivot = {0.5f, 0.0f};
    b.anchoredPosition = {0, 20};
    b.setKeepsToSafeArea(true);

    // The offset of 10 units is 15 pixels and the height of 64 is 96, both measured down from the
    // top edge.
    expectRect(t.screenRect(), {240, 2520 - 15 - 96, 600, 96});
    expectRect(b.screenRect(), {315, 30, 450, 150});

    // The side insets differ, so the centre shifts by (60 - 30) / 2 = 15 pixels while the widths
    // of the fixed-size rows stay the same.
    input.setSafeInsets({132, 30, 102, 60});  // top, right, bottom, left in pixels
    // The top row is 132 pixels (88 canvas units) lower, centred between the side insets.
    expectRect(t.screenRect(), {240 + 15, 2520 - 132 - 15 - 96, 600, 96});
    expectRect(RectTransform::of(*rows).screenRect(), {60, 102, 1080 - 90, 2520 - 234});
    // The bottom offset is now counted from the inset edge: 102 + 20 × 1.5 = 132.
    expectRect(b.screenRect(), {315 + 15, 102 + 30, 450, 150});
    // Full-screen backgrounds are not moved.
    expectRect(RectTransform::of(*background).screenRect(), {0, 0, 1080, 2520});
    // Insets larger than the screen leave a line, never a rect turned inside out.
    input.setSafeInsets({2000, 0, 2000, 0});
    // The insets add up to 4000 pixels on a screen 2520 high, so a plain subtraction would give
    // -1480.
    EXPECT_GE(RectTransform::of(*rows).screenRect().height, 0.0f);
}
