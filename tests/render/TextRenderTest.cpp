// Text as drawn: glyphs where the alignment puts them, wrapped at the rect's width by the real font
// metrics the window installs, best fit kept inside the rect, an outline ringing the glyphs.

#include "WindowFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/ui.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

const Color kPanel{0.97f, 0.95f, 0.90f, 1};

class TextRenderTest : public WindowTest {
protected:
    /// A panel of `size` at `pos` holding one text; returns the text.
    ui::Text* label(Scene& s, GameObject* canvas, Vec2 pos, Vec2 size, const std::string& content) {
        GameObject* panel = s.createObject("Panel", canvas);
        auto& prt = ui::RectTransform::of(*panel);
        prt.sizeDelta = size;
        prt.anchoredPosition = pos;
        panel->addComponent<ui::Image>()->color = kPanel;
        GameObject* t = s.createObject("Text", panel);
        ui::RectTransform::of(*t).stretchToParent();
        auto* text = t->addComponent<ui::Text>();
        text->text = content;
        text->fontSize = 40;
        text->color = Color{0.15f, 0.12f, 0.2f, 1};
        return text;
    }
    /// Inked pixels (the text's dark colour, not the panel or the blue background) in a screen rect.
    int ink(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pixel(x, y).r < 0.5f && pixel(x, y).b < 0.45f) ++n;
        return n;
    }
    /// Rows (in a screen rect) that hold ink, counted as separate runs: the lines of text.
    int inkedLines(int x0, int y0, int x1, int y1) {
        int lines = 0;
        bool inLine = false;
        for (int y = y0; y < y1; ++y) {
            const bool any = ink(x0, y, x1, y + 1) > 0;
            if (any && !inLine) ++lines;
            inLine = any;
        }
        return lines;
    }
};

TEST_F(TextRenderTest, AlignsWrapsAndFitsInItsRect) {
    ui::Text* corner = nullptr;
    ui::Text* wrapped = nullptr;
    ui::Text* fitted = nullptr;
    rt->scenes().loadSceneNow("Texts", [&](Scene& s) {
        GameObject* camObj = s.createObject("Camera");
        auto* cam = camObj->addComponent<Camera>();
        cam->setClearFlags(ClearFlags::SolidColor);
        cam->setBackgroundColor(Color{0.3f, 0.5f, 0.6f, 1});
        GameObject* canvas = s.createObject("Canvas");
        canvas->addComponent<ui::Canvas>();
        ui::RectTransform::of(*canvas);
        corner = label(s, canvas, {0, 400}, {600, 200}, "Done!");
        corner->alignment = ui::TextAnchor::LowerRight;
        wrapped = label(s, canvas, {0, 0}, {300, 400}, "Sew the torn sleeve before the customer comes back");
        wrapped->alignment = ui::TextAnchor::UpperLeft;
        fitted = label(s, canvas, {0, -400}, {500, 80}, "Perfect! Perfect! Perfect!");
        fitted->alignment = ui::TextAnchor::MiddleCenter;
        fitted->bestFit = true;
        fitted->minSize = 10;
        fitted->maxSize = 80;
    });
    window->runFrames(2);
    keepShot("texts");
    const int cx = 360, cy = 640;
    // Lower right: ink in the lower right quarter of its panel, none in the upper left.
    EXPECT_GT(ink(cx + 100, cy + 300, cx + 300, cy + 400), 200);
    EXPECT_EQ(ink(cx - 300, cy + 400, cx, cy + 500), 0);
    // Wrapped by the real font at 300 units: several lines, none spilling past the panel's sides.
    const int lines = static_cast<int>(wrapped->lines().size());
    EXPECT_GE(lines, 3);
    EXPECT_EQ(inkedLines(cx - 150, cy - 200, cx + 150, cy + 200), lines);
    EXPECT_EQ(ink(cx + 150, cy - 200, cx + 200, cy + 200), 0);
    // Best fit shrinks below the maximum and keeps the one line inside the 500 × 80 panel.
    EXPECT_LT(fitted->resolvedFontSize(), 80);
    EXPECT_GT(fitted->resolvedFontSize(), 20);
    EXPECT_GT(ink(cx - 250, cy - 440, cx + 250, cy - 360), 500);
    EXPECT_EQ(ink(cx - 320, cy - 440, cx - 252, cy - 360), 0);
    EXPECT_EQ(ink(cx + 252, cy - 440, cx + 320, cy - 360), 0);
}

// A white text with a dark outline, straight over a light background: the ring is drawn round the
// glyphs (dark pixels beside the white ones) and under them (the glyphs stay white), and no ring
// shows round the same text without one.
TEST_F(TextRenderTest, AnOutlineRingsTheGlyphsUnderThem) {
    const Color sky{0.75f, 0.85f, 0.95f, 1};
    const Color ring{0.1f, 0.05f, 0.2f, 1};
    rt->scenes().loadSceneNow("Outline", [&](Scene& s) {
        auto* cam = s.createObject("Camera")->addComponent<Camera>();
        cam->setClearFlags(ClearFlags::SolidColor);
        cam->setBackgroundColor(sky);
        GameObject* canvas = s.createObject("Canvas");
        canvas->addComponent<ui::Canvas>();
        ui::RectTransform::of(*canvas);
        for (const float y : {200.0f, -200.0f}) {
            GameObject* o = s.createObject(y > 0 ? "Ringed" : "Plain", canvas);
            auto& r = ui::RectTransform::of(*o);
            r.sizeDelta = {600, 160};
            r.anchoredPosition = {0, y};
            auto* t = o->addComponent<ui::Text>();
            t->text = "Perfect!";
            t->fontSize = 90;
            t->fontStyle = ui::FontStyle::Bold;
            t->alignment = ui::TextAnchor::MiddleCenter;
            t->color = Color::white();
            if (y > 0) {
                t->outlineColor = ring;
                t->outlineWidth = 4;
            }
        }
    });
    window->runFrames(2);
    keepShot("outline");
    const auto count = [&](int y0, int y1, auto&& test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 60; x < 660; ++x) n += test(pixel(x, y)) ? 1 : 0;
        return n;
    };
    const auto dark = [](const Color& c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.4f; };
    const auto white = [](const Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; };
    // The ringed text is in the upper half of the 720 x 1280 window (y up), the plain one below.
    const int ringedDark = count(760, 920, dark), ringedWhite = count(760, 920, white);
    const int plainDark = count(360, 520, dark), plainWhite = count(360, 520, white);
    EXPECT_GT(ringedDark, 1500) << "a ring round the glyphs";
    EXPECT_EQ(plainDark, 0) << "no ring without an outline";
    EXPECT_GT(ringedWhite, 2000) << "the glyphs drawn over their ring";
    EXPECT_GT(plainWhite, 2000);
    EXPECT_GT(ringedWhite, plainWhite / 2);
}

}  // namespace
}  // namespace thimble::rendertest
