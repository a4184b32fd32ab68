#include <cmath>
#include <limits>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using uitest::UiFixture;

TEST_F(UiFixture, FillAmountIsClampedAndShapesTheFilledPart) {
    auto* img = box("bar", nullptr, 0, 0, 200, 20)->getComponent<Image>();
    const struct {
        float in, stored;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f},
                 {1.0f, 1.0f},  {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        img->setFillAmount(c.in);
        EXPECT_EQ(img->fillAmount(), c.stored) << "set " << c.in;
    }

    const Rect r{0, 0, 200, 20};
    img->setFillAmount(0.25f);
    EXPECT_EQ(img->filledPart(r), r);  // only Filled images are cut
    img->type = Image::Type::Filled;
    EXPECT_EQ(img->filledPart(r), (Rect{0, 0, 50, 20}));
    img->fillOrigin = 1;
    EXPECT_EQ(img->filledPart(r), (Rect{150, 0, 50, 20}));
    img->fillMethod = Image::FillMethod::Vertical;
    img->fillOrigin = 0;
    EXPECT_EQ(img->filledPart(r), (Rect{0, 0, 200, 5}));
}

TEST_F(UiFixture, BestFitShrinksTextUntilTheWrappedLinesFit) {
    auto* label = box("label", nullptr, 0, 0, 220, 100, false)->addComponent<Text>();
    label->text = "Repair the torn sleeve";  // 22 glyphs
    label->fontSize = 30;
    EXPECT_EQ(label->resolvedFontSize(), 30);  // best fit off: the authored size, fitting or not

    label->bestFit = true;
    label->minSize = 10;
    label->maxSize = 40;
    // Glyphs advance 0.55 × size, lines are 1.2 × size. At 36 "Repair the" / "torn sleeve" take 198
    // and 217.8 of the 220 units, two lines 86.4 of the 100; at 37 "torn sleeve" breaks, and three
    // lines (133.2) overflow the height.
    const int size = label->resolvedFontSize();
    EXPECT_EQ(size, 36);
    EXPECT_EQ(label->lines(), (std::vector<std::string>{"Repair the", "torn sleeve"}));
    EXPECT_TRUE(textFits(label->text, 220, 100, static_cast<float>(size), 1.0f, FontStyle::Normal, "",
                         textMeasurer()));
    EXPECT_FALSE(textFits(label->text, 220, 100, static_cast<float>(size + 1), 1.0f, FontStyle::Normal, "",
                          textMeasurer()));

    // A short text grows to the maximum; a text that cannot fit stops at the minimum.
    label->text = "Go";
    EXPECT_EQ(label->resolvedFontSize(), 40);
    label->text = std::string(200, 'x');
    EXPECT_EQ(label->resolvedFontSize(), 10);
}

TEST(TextWrap, BreaksAtSpacesAndNewlinesAndKeepsLongWordsWhole) {
    const TextMeasurer& m = textMeasurer();
    // At this size a glyph is 10 units wide.
    const float size = 10.0f / 0.55f;
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wrapText("ab cd ef", 60, size, FontStyle::Normal, "", m), (Lines{"ab cd", "ef"}));
    EXPECT_EQ(wrapText("ab\ncd", 60, size, FontStyle::Normal, "", m), (Lines{"ab", "cd"}));
    EXPECT_EQ(wrapText("abcdefghij xy", 60, size, FontStyle::Normal, "", m), (Lines{"abcdefghij", "xy"}));
    EXPECT_FALSE(textFits("abcdefghij", 60, 1000, size, 1.0f, FontStyle::Normal, "", m));
    // Glyphs are counted, not bytes: "é" is two bytes and one advance.
    EXPECT_FLOAT_EQ(m.lineWidth("\xC3\xA9t\xC3\xA9", size, FontStyle::Normal, ""), 30.0f);
}

TEST(TextWrap, BalancedLinesAreEvenWithoutTakingAnotherLine) {
    const TextMeasurer& m = textMeasurer();
    const float size = 10.0f / 0.55f;  // 10 units a glyph
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"NEXT UNLOCK IN 1 LEVELS", 200, {"NEXT UNLOCK", "IN 1 LEVELS"}},  // not "... IN 1" / "LEVELS"
        {"NEXT UNLOCK IN 12 LEVELS", 200, {"NEXT UNLOCK", "IN 12 LEVELS"}},
        {"ab cd ef gh ij", 110, {"ab cd ef", "gh ij"}},  // as many lines as filling them: two
        {"short", 200, {"short"}},
        {"ab cd ef gh\nab", 90, {"ab cd", "ef gh", "ab"}},  // each paragraph on its own
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapTextBalanced(c.text, c.width, size, FontStyle::Normal, "", m), c.lines) << c.text;
}

namespace {
// A backend with wider glyphs: registering it changes every text's fit.
class WideMeasurer : public TextMeasurer {
public:
    float lineWidth(std::string_view line, float fontSize, FontStyle, const std::string&) const override {
        return static_cast<float>(line.size()) * fontSize;
    }
};
}  // namespace

TEST_F(UiFixture, ARegisteredMeasurerReplacesTheSimpleMetric) {
    auto* label = box("label", nullptr, 0, 0, 100, 1000, false)->addComponent<Text>();
    label->text = "abcd";
    label->bestFit = true;
    label->minSize = 1;
    label->maxSize = 100;
    EXPECT_EQ(label->resolvedFontSize(), 45);  // 4 × 0.55 × 45 = 99
    rt.addService<TextMeasurer>(std::make_unique<WideMeasurer>());
    EXPECT_EQ(label->resolvedFontSize(), 25);
}

TEST_F(UiFixture, CanvasGroupAlphaMultipliesDownTheHierarchy) {
    GameObject* panel = box("panel", nullptr, 0, 0, 100, 100);
    GameObject* inner = box("inner", panel, 0, 0, 50, 50);
    auto* img = box("icon", inner, 0, 0, 10, 10)->getComponent<Image>();
    img->color.a = 0.5f;
    auto* outer = panel->addComponent<CanvasGroup>();
    auto* nested = inner->addComponent<CanvasGroup>();
    outer->setAlpha(0.5f);
    nested->setAlpha(0.4f);
    EXPECT_FLOAT_EQ(img->finalAlpha(), 0.5f * 0.5f * 0.4f);

    nested->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(img->finalAlpha(), 0.5f * 0.4f);
    nested->ignoreParentGroups = false;
    nested->setEnabled(false);  // a disabled group has no effect
    EXPECT_FLOAT_EQ(img->finalAlpha(), 0.25f);
    outer->setAlpha(7.0f);
    EXPECT_FLOAT_EQ(outer->alpha(), 1.0f);

    // The draw list carries the same alpha, in draw order.
    const auto items = collectDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].graphic, img);
    EXPECT_FLOAT_EQ(items[2].alpha, 0.5f);
}

TEST_F(UiFixture, AGraphicsOwnMaterialIsACopyThatChangesNoOtherGraphic) {
    auto* a = box("a", nullptr, 0, 0, 10, 10)->getComponent<Image>();
    auto* b = box("b", nullptr, 20, 0, 10, 10)->getComponent<Image>();
    EXPECT_EQ(a->sharedMaterial(), nullptr) << "the default look until one is given";
    auto shared = std::make_shared<Material>("UI/Trio");
    shared->setColor("_ColorX", Color::red());
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);

    Material& own = a->instanceMaterial();
    EXPECT_EQ(own.shader(), "UI/Trio");
    EXPECT_EQ(own.getColor("_ColorX"), Color::red()) << "a copy of the shared one";
    own.setColor("_ColorX", Color::blue());
    EXPECT_EQ(&a->instanceMaterial(), &own) << "made once";
    EXPECT_EQ(b->sharedMaterial()->getColor("_ColorX"), Color::red()) << "the other keeps its colours";
    EXPECT_EQ(shared->getColor("_ColorX"), Color::red());

    a->setSharedMaterial(shared);
    EXPECT_NE(&a->instanceMaterial(), shared.get()) << "a newly shared material is copied again";
    auto* c = box("c", nullptr, 40, 0, 10, 10)->getComponent<Image>();
    EXPECT_EQ(c->instanceMaterial().shader(), "UI/Default");
}
