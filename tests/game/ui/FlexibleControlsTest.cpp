// The skinnable controls: the button's squeeze and its three events through real taps, the text
// case rule, and skinning of texts and buttons from a skin asset (and the shipped skin).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "engine/input/Input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui.h"
#include "game/ui/flexible/FlexibleUIButton.h"
#include "game/ui/flexible/FlexibleUIText.h"

namespace thimble::testing {
namespace {

using UITools::ButtonMode;
using UITools::FlexibleUIButton;
using UITools::FlexibleUIData;
using UITools::FlexibleUIText;
using UITools::TextModifier;

constexpr float kDt = 0.01f;

// Two Title styles (the second must win), one Body style, and a Round look with no Special mode.
constexpr const char* kSkin = R"({
  "flexibleUIText": [
    {"type": "Title", "fontAsset": "Fonts/first", "fontSize": 30, "fontStyle": "Italic",
     "color": [1, 0, 0, 1], "modifier": "ToLowercase"},
    {"type": "Body", "fontSize": 12, "color": [0, 1, 0, 1]},
    {"type": "Title", "fontAsset": "Fonts/second", "fontSize": 50, "fontStyle": "Bold",
     "color": [0, 0, 1, 1], "modifier": "ToUppercase", "hasBestFit": true,
     "hasOutline": true, "outlineMaterial": "UI/Outline"}
  ],
  "flexibleUIButtons": [
    {"type": "Rectangle", "hasText": true, "buttonProperties": [
      {"buttonMode": "Default", "buttonSprite": "Sprites/rect_default", "imageType": "Sliced"},
      {"buttonMode": "Cancel", "buttonSprite": "Sprites/rect_cancel", "imageType": "Tiled"}]},
    {"type": "Round", "hasText": false, "buttonProperties": [
      {"buttonMode": "Default", "buttonSprite": "Sprites/round_default"}]}
  ]
})";

// Builds one button with a caption in a real runtime, so taps travel from the input service
// through a stepped frame to the button's events. Members initialise in declaration order: rt
// comes before input, which registers itself with it, and the pointers get their nulls before the
// constructor body fills them in.
class FlexibleControlsTest : public ::testing::Test {
protected:
    // The store and the skin asset are registered before the scene is built, so components created
    // in it can already find them. The listeners are attached after loadSceneNow returns, because
    // button is only set inside the build callback.
    FlexibleControlsTest() {
        rt.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        rt.addService(
            engine::assets::AssetDatabase::inMemory({{"FlexibleUIData/FlexibleUIData.json", kSkin}}));
        rt.scenes().loadSceneNow("ui", [&](engine::Scene& s) {
            scene = &s;
            engine::GameObject* canvas = s.createObject("Canvas");
            canvas->addComponent<engine::ui::Canvas>();
            engine::GameObject* o = s.createObject("Button", canvas);
            auto& r = engine::ui::RectTransform::of(*o);
            // With anchors and pivot all at zero, the position is the rectangle's lowest corner.
            // Position (100, 100) and size (200, 100) make it span 100 to 300 across and 100 to
            // 200 up.
            r.anchorMin = r.anchorMax = r.pivot = {0.0f, 0.0f};
            r.anchoredPosition = {100, 100};
            r.sizeDelta = {200, 100};
            face = o->addComponent<engine::ui::Image>();
            face->sprite = "Sprites/authored";
            button = o->addComponent<FlexibleUIButton>();
            button->image = face;
            engine::GameObject* caption = s.createObject("Caption", o);
            label = caption->addComponent<engine::ui::Text>();
            text = caption->addComponent<FlexibleUIText>();
        });
        // Each listener appends one word, so the order of the words is the order in which the
        // events were raised.
        button->OnPressEvent().add([this] { events.push_back("press"); });
        button->OnReleaseEvent().add([this] { events.push_back("release"); });
        button->OnClickEvent().add([this] { events.push_back("click"); });
    }

    void frame() { rt.step(kDt); }
    // The press is only handed to the input service here; the frame that follows lets the button
    // see it, so its event has been raised when this returns.
    void down() {
        input.press(kInside);
        frame();
    }
    void up() {
        input.release(kInside);
        frame();
    }
    // Joins the recorded events with single spaces, with none before the first: press then release
    // gives "press release", and no events give an empty string.
    std::string joined() const {
        std::string out;
        for (const std::string& e : events) out += (out.empty() ? "" : " ") + e;
        return out;
    }
    float scaleX() const { return button->transform().localScale().x; }

    // The centre of the button's rectangle: 100 + 200 / 2 across and 100 + 100 / 2 up.
    static constexpr engine::Vec2 kInside{200, 150};
    engine::Runtime rt{3};
    // The runtime owns the service; this is a reference to it, usable as long as rt lives.
    engine::input::Input& input = rt.addService(std::make_unique<engine::input::Input>(720, 1280));
    engine::Scene* scene = nullptr;
    engine::ui::Image* face = nullptr;
    FlexibleUIButton* button = nullptr;
    engine::ui::Text* label = nullptr;
    FlexibleUIText* text = nullptr;
    std::vector<std::string> events;
};

TEST_F(FlexibleControlsTest, ATapSqueezesAndRaisesPressReleaseClickInOrder) {
    down();
    EXPECT_EQ(joined(), "press");
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_NEAR(scaleX(), 0.9f, 1e-4f) << "squeezed to `pressed` over `duration`";
    // The squeeze must leave depth alone, so z is checked apart from x.
    EXPECT_NEAR(button->transform().localScale().z, 1.0f, 1e-6f);
    up();
    EXPECT_EQ(joined(), "press release click");
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_NEAR(scaleX(), 1.0f, 1e-4f);
}

TEST_F(FlexibleControlsTest, AQuickReleaseStartsFromThePartlySqueezedScale) {
    down();  // the press tween starts; its first step comes with the next frame
    for (int i = 0; i < 4; ++i) frame();
    const float partly = scaleX();
    EXPECT_LT(partly, 1.0f);
    EXPECT_GT(partly, 0.9f) << "0.05 s into a 0.1 s squeeze";
    input.release(kInside);
    frame();
    // The release starts where the press had got to: no jump on to 0.9 nor back to 1.
    EXPECT_GE(scaleX(), partly - 1e-4f);
    // The allowance of 0.01 leaves room for the release's own first step, yet a jump to 1 still
    // fails for a partial scale below 0.99. The lower bound catches a jump down to 0.9.
    EXPECT_LT(scaleX(), partly + 0.01f);
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_NEAR(scaleX(), 1.0f, 1e-4f);
}

TEST_F(FlexibleControlsTest, WithoutThePressTweenATapRaisesTheEventsAndLeavesTheScale) {
    button->hasPressTween = false;
    down();
    // A press tween would take its first step in the frame after the press, so without this extra
    // frame the check below could pass with the tween still running.
    frame();
    // Compared exactly, since no tween should have written the scale at all, not even a value
    // close to 1.
    EXPECT_EQ(scaleX(), 1.0f);
    up();
    frame();
    EXPECT_EQ(scaleX(), 1.0f);
    EXPECT_EQ(joined(), "press release click");
}

TEST_F(FlexibleControlsTest, ANonInteractableButtonNeitherSqueezesNorRaisesAnything) {
    button->interactable = false;
    down();
    for (int i = 0; i < 5; ++i) frame();
    up();
    EXPECT_EQ(scaleX(), 1.0f);
    EXPECT_EQ(joined(), "");
}

// ModifyText is called on the class with plain values, so these cases need neither the fixture nor
// a runtime.
TEST(FlexibleUITextRules, ModifyTextChangesCaseOnlyWhenAsked) {
    struct Case {
        std::string in;
        TextModifier modifier;
        std::string out;
    };
    // The last row casts 7, which is none of the modifiers named above it, and expects the text
    // back unchanged, just as for None.
    const Case cases[] = {
        {"Next Customer", TextModifier::ToUppercase, "NEXT CUSTOMER"},
        {"Next Customer", TextModifier::ToLowercase, "next customer"},
        {"Next Customer", TextModifier::None, "Next Customer"},
        {"", TextModifier::ToUppercase, ""},
        {"x2 Coins", static_cast<TextModifier>(7), "x2 Coins"},
    };
    for (const Case& c : cases) EXPECT_EQ(FlexibleUIText::ModifyText(c.in, c.modifier), c.out) << c.in;
}

TEST_F(FlexibleControlsTest, ATextTakesEveryMatchingStyleInOrderSoTheLastWins) {
    // The label starts with values that differ from the skin's, so a field that was skipped can be
    // told from one that was written.
    label->text = "Level Done";
    label->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
    // Neither 50 nor 12, the font sizes of the two types tried here, so a copied size would show.
    label->maxSize = 99;
    label->material = "authored";
    text->textTypes = FlexibleUIData::TextType::Title;
    text->textLabel = nullptr;  // found on its own object
    text->skinData = FlexibleUIData::Load();
    // Both Title entries are applied in file order: the first sets size 30 and lower case, the
    // second then sets size 50 and upper case, so "Level Done" becomes "level done" and then
    // "LEVEL DONE".
    text->OnSkinUI();
    EXPECT_EQ(label->font, "Fonts/second");
    EXPECT_EQ(label->fontSize, 50);
    EXPECT_EQ(label->fontStyle, engine::ui::FontStyle::Bold);
    EXPECT_EQ(label->text, "LEVEL DONE") << "lower-cased by the first style, then upper-cased by the second";
    EXPECT_TRUE(label->bestFit);
    EXPECT_EQ(label->maxSize, 99) << "changeMaxSize is clear";
    EXPECT_EQ(label->color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(label->material, "UI/Outline");

    // A style without outline puts the default material back; changeColor clear keeps the colour.
    text->textTypes = FlexibleUIData::TextType::Body;
    // Body's colour is green, so the blue left by the second Title style shows that the colour was
    // not touched.
    text->changeColor = false;
    // With this set, the maximum size follows the style's font size, going from 99 to 12.
    text->changeMaxSize = true;
    text->OnSkinUI();
    EXPECT_EQ(label->fontSize, 12);
    EXPECT_EQ(label->maxSize, 12);
    EXPECT_FALSE(label->bestFit);
    EXPECT_EQ(label->color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(label->material, "");

    // None restyles nothing.
    text->textTypes = FlexibleUIData::TextType::None;
    // No style in the skin uses 77, so a restyle would change it.
    label->fontSize = 77;
    text->OnSkinUI();
    EXPECT_EQ(label->fontSize, 77);
}

TEST_F(FlexibleControlsTest, AButtonTakesTheSpriteOfItsTypeAndModeAndShowsItsCaptionAsTheLookSays) {
    button->skinData = FlexibleUIData::Load();
    button->buttonText = text;
    struct Case {
        FlexibleUIData::ButtonType type;
        ButtonMode mode;
        const char* sprite;
        engine::ui::Image::Type drawMode;
        bool captionShown;
    };
    using T = FlexibleUIData::ButtonType;
    using D = engine::ui::Image::Type;
    const Case cases[] = {
        {T::Rectangle, ButtonMode::Cancel, "Sprites/rect_cancel", D::Tiled, true},
        {T::Round, ButtonMode::Default, "Sprites/round_default", D::Simple, false},
        // No Special entry for Round: the sprite stays, the image is enabled, the caption follows the look.
        {T::Round, ButtonMode::Special, "Sprites/authored", D::Simple, false},
    };
    for (const Case& c : cases) {
        // Each row starts from the same authored state, so a result left by the row before cannot
        // satisfy the next.
        face->sprite = "Sprites/authored";
        face->type = D::Simple;
        // Starts disabled, so the check that it is enabled proves OnSkinUI switched it on, even
        // for Special, where no sprite is found.
        face->setEnabled(false);
        // Starts shown, so a look without text has to hide it.
        text->gameObject().setActive(true);
        button->buttonTypes = c.type;
        button->buttonMode = c.mode;
        // The type picks the look and the mode picks the entry inside it: Rectangle with Cancel
        // gives rect_cancel drawn Tiled, not the Default entry's rect_default drawn Sliced.
        button->OnSkinUI();
        EXPECT_EQ(face->sprite, c.sprite);
        EXPECT_EQ(face->type, c.drawMode);
        EXPECT_TRUE(face->enabled());
        EXPECT_EQ(text->gameObject().activeSelf(), c.captionShown);
    }

    // The last row left the image enabled; disabling it again makes a stray write under None
    // visible.
    face->setEnabled(false);
    button->buttonTypes = T::None;
    button->OnSkinUI();
    EXPECT_FALSE(face->enabled()) << "the type None skins nothing";
}

TEST(FlexibleUIDataLoad, TheShippedSkinHasATextStyleForEveryTypeAndEveryModeOfBothLooks) {
    // A runtime of its own, because the fixture's asset database holds the small test skin in
    // place of the content directory.
    engine::Runtime rt;
    rt.addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    const FlexibleUIData* skin = FlexibleUIData::Load();
    // Fatal on failure, because everything below reads through this pointer.
    ASSERT_NE(skin, nullptr);
    for (int t = 1; t <= 4; ++t) {
        bool found = false;
        // Repeated styles for a type are fine; one match is enough for its number to count as
        // found.
        for (const auto& style : skin->flexibleUIText) found = found || static_cast<int>(style.type) == t;
        EXPECT_TRUE(found) << "text type " << t;
    }
    ASSERT_EQ(skin->flexibleUIButtons.size(), 2u);
    for (const auto& look : skin->flexibleUIButtons) {
        EXPECT_EQ(look.buttonProperties.size(), 4u) << look.name;
        for (const auto& mode : look.buttonProperties) EXPECT_FALSE(mode.buttonSprite.empty()) << look.name;
    }
}

TEST(FlexibleUIDataLoad, AMalformedSkinIsReportedWithItsFieldAndLeavesControlsAsAuthored) {
    engine::Runtime rt;
    std::vector<std::string> lines;
    // The sink is set before the first Load, so the report that call makes is caught.
    rt.log().setSink([&](const engine::LogLine& l) { lines.push_back(l.text); });
    rt.addService(engine::assets::AssetDatabase::inMemory(
        {{"FlexibleUIData/FlexibleUIData.json", R"({"flexibleUIButtons": [{"type": "Oval"}]})"}}));
    EXPECT_EQ(FlexibleUIData::Load(), nullptr);
    // The second call must fail the same way without adding a line to the log.
    EXPECT_EQ(FlexibleUIData::Load(), nullptr);
    // Fatal when the count differs, since the checks below index the first line.
    ASSERT_EQ(lines.size(), 1u) << "reported once";
    EXPECT_NE(lines[0].find("FlexibleUIData"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("type"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace thimble::testing
