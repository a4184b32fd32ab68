// Text as drawn: glyphs where the alignment puts them, wrapped at the rect's width by the real font
// metrics the window installs, best fit kept inside the rect.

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

}  // namespace
}  // namespace thimble::rendertest
