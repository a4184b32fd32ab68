// The pattern station: the three steps of each layer with their prompts, which patterns and colours
// it offers, the fill and the judgement of a release, skipping, the layers' shader values, and the
// phase completed by the last layer.

#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "game/economy/ColorTrio.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/TextDisplay.h"
#include "game/stations/patterns/PatternApplier.h"
#include "game/stations/patterns/PatternButton.h"
#include "game/stations/patterns/PatternColorButton.h"
#include "game/stations/patterns/PatternInfo.h"
#include "game/stations/patterns/PatternSprite.h"
#include "game/stations/patterns/PatternsManager.h"
#include "game/stations/patterns/SkipPatternButton.h"
#include "game/ui/MainPanel.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Three trios; three patterns of which the second is locked; a station with three layers, five
// pattern buttons and four colour buttons, filling a half a second.
class PatternsTest : public InteractionFixture {
protected:
    PatternsTest() {
        engine::assets::MemoryFiles files = phaseFiles();
        files["Clothes/01_Shirt.json"] = garmentJson({"Intro", "Order", "Patterns", "Decorate", "End"});
        files["ColorTrios/00_Red.json"] =
            R"({"colorPrincipal": [1, 0, 0, 1], "colorSecundario": [1, 0.5, 0.5, 1], "colorTerciario": [0.5, 0, 0, 1]})";
        files["ColorTrios/01_Green.json"] =
            R"({"colorPrincipal": [0, 1, 0, 1], "colorSecundario": [0.5, 1, 0.5, 1], "colorTerciario": [0, 0.5, 0, 1]})";
        files["ColorTrios/02_Blue.json"] =
            R"({"colorPrincipal": [0, 0, 1, 1], "colorSecundario": [0.5, 0.5, 1, 1], "colorTerciario": [0, 0, 0.5, 1]})";
        files["Items/dots.json"] = R"({"id": "dots", "unlockedAtStart": true})";
        files["Items/stripes.json"] = R"({"id": "stripes"})";
        files["Items/stars.json"] = R"({"id": "stars", "selectedAtStart": true})";
        const char* patterns[] = {"dots", "stripes", "stars"};
        for (int i = 0; i < 3; ++i) {
            const std::string p = patterns[i];
            files["Patterns/0" + std::to_string(i) + "_" + p + ".json"] =
                R"({"itemInfo": "Items/)" + p + R"(", "image": "Prints/)" + p + R"(", "icon": "Icons/)" + p +
                R"("})";
        }
        useContent(std::move(files));
        startLevel([this](engine::Scene& s) { build(s); });
        PanelsManager::instance()->mainPanel = menu;
        PanelsManager::instance()->orderManager = order;
    }

    void build(engine::Scene& s) {
        engine::GameObject* menuObject = s.createObject("MainPanel");
        menuObject->setActive(false);
        menu = menuObject->addComponent<MainPanel>();
        menu->textDisplay = s.createObject("Prompt")->addComponent<TextDisplay>();
        menu->textDisplay->canvasText = s.createObject("PromptText")->addComponent<engine::ui::Text>();
        order = s.createObject("Order")->addComponent<OrderManager>();
        order->phase = "Order";

        root = s.createObject("PatternStation");
        root->setActive(false);
        station = root->addComponent<PatternsManager>();
        station->patternFillSpeed = 2.0f;  // half a second from empty to full
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* layer = s.createObject("Layer" + std::to_string(i));
            layer->addComponent<engine::MeshRenderer>();
            station->patternSprites.emplace_back(layer->addComponent<PatternSprite>());
            station->patternArrows.emplace_back(s.createObject("Arrow" + std::to_string(i)));
            station->patternArrows.back()->setActive(false);
        }
        station->patternList = s.createObject("Patterns", root);
        station->colorList = s.createObject("Colors", root);
        station->holdToApply = s.createObject("Hold", root);
        station->fillBar =
            s.createObject("Bar", station->holdToApply.get())->addComponent<engine::ui::Image>();
        for (int k = 0; k < 5; ++k) {
            engine::GameObject* o =
                s.createObject("PatternButton" + std::to_string(k), station->patternList.get());
            auto* b = o->addComponent<PatternButton>();
            b->image = o->addComponent<engine::ui::RawImage>();
            station->patternButtons.emplace_back(b);
        }
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* o =
                s.createObject("ColorButton" + std::to_string(k), station->colorList.get());
            auto* b = o->addComponent<PatternColorButton>();
            b->image = o->addComponent<engine::ui::RawImage>();
            station->patternColorButtons.emplace_back(b);
            o->setActive(false);
        }
        applier = root->addComponent<PatternApplier>();
        skip = root->addComponent<SkipPatternButton>();
    }

    /// The pattern phase begins and the station is switched on with it.
    void begin() {
        advanceTo(Phases::Patterns);
        root->setActive(true);
    }
    std::string prompt() const { return menu->textDisplay->canvasText->text; }
    const std::vector<ColorTrio*>& trios() const { return ColorTrio::colorTrios(); }
    PatternSprite& layer(int i) const { return *station->patternSprites[static_cast<size_t>(i)]; }
    bool shown(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }
    bool shown(int arrow) const { return station->patternArrows[static_cast<size_t>(arrow)]->activeSelf(); }
    std::string shownButtons() const {
        std::string out;
        for (const auto& b : station->patternButtons) out += b->gameObject().activeSelf() ? "1" : "0";
        out += "|";
        for (const auto& b : station->patternColorButtons) out += b->gameObject().activeSelf() ? "1" : "0";
        return out;
    }
    /// Picks pattern button `pattern` and colour button `color` of the current layer.
    void choose(int pattern, int color) {
        station->patternButtons[static_cast<size_t>(pattern)]->OnClick();
        station->patternColorButtons[static_cast<size_t>(color)]->OnClick();
    }
    /// Holds the apply control for as long as fills the bar to `fill`, in one frame, and lets go.
    void printAt(float fill) {
        applier->OnPress();
        runtime.step(fill / station->patternFillSpeed);
        applier->OnRelease();
    }

    MainPanel* menu = nullptr;
    OrderManager* order = nullptr;
    engine::GameObject* root = nullptr;
    PatternsManager* station = nullptr;
    PatternApplier* applier = nullptr;
    SkipPatternButton* skip = nullptr;
};

TEST_F(PatternsTest, EachLayerGoesThroughPatternColourAndHoldWithItsPrompts) {
    begin();
    EXPECT_EQ(PanelsManager::instance()->patternsPanel.get(), station);
    EXPECT_EQ(station->currentColorTrio, trios()[0]);
    // Step 1 of the first layer plays no prompt of its own; only unlocked patterns are offered, and
    // buttons beyond the catalogue stay hidden (the locked one still knows its pattern).
    EXPECT_EQ(prompt(), "");
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(station->patternList));
    EXPECT_FALSE(shown(station->colorList));
    EXPECT_FALSE(shown(station->holdToApply));
    EXPECT_EQ(shownButtons(), "10100|0000");
    EXPECT_EQ(station->patternButtons[1]->pattern, PatternInfo::patterns()[1]);
    EXPECT_EQ(station->patternButtons[2]->image->texture, "Icons/stars");

    // Step 2: each trio a button, showing the chosen pattern in its colours.
    station->patternButtons[2]->OnClick();
    EXPECT_EQ(prompt(), "Select color");
    EXPECT_EQ(station->currentPattern, "Prints/stars");
    EXPECT_FALSE(shown(station->patternList));
    EXPECT_TRUE(shown(station->colorList));
    EXPECT_EQ(shownButtons(), "00000|1110");
    for (int k = 0; k < 3; ++k) {
        const PatternColorButton& b = *station->patternColorButtons[static_cast<size_t>(k)];
        EXPECT_EQ(b.color, trios()[static_cast<size_t>(k)]);
        EXPECT_EQ(b.image->texture, "Prints/stars");
        ASSERT_NE(b.image->sharedMaterial(), nullptr);
        EXPECT_EQ(b.image->sharedMaterial()->getColor("_ColorX"),
                  trios()[static_cast<size_t>(k)]->colorPrincipal);
        EXPECT_EQ(b.image->sharedMaterial()->getColor("_ColorY"),
                  trios()[static_cast<size_t>(k)]->colorSecondary);
        EXPECT_EQ(b.image->sharedMaterial()->getColor("_ColorZ"),
                  trios()[static_cast<size_t>(k)]->colorTertiary);
    }
    EXPECT_NE(station->patternColorButtons[0]->image->sharedMaterial(),
              station->patternColorButtons[1]->image->sharedMaterial())
        << "each button its own material";

    // Step 3: the chosen colours go on this layer and those after it until they get their own.
    station->patternColorButtons[1]->OnClick();
    EXPECT_EQ(prompt(), "Hold to apply pattern");
    EXPECT_TRUE(shown(station->holdToApply));
    EXPECT_FALSE(shown(station->colorList));
    EXPECT_EQ(station->fillBar->fillAmount(), 0.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layer(i).color, trios()[1]) << i;

    // The print: the prompt and the pointer go while the finger holds; a clean release is praised,
    // and the middle layer's prompt follows once the praise has been seen.
    applier->OnPress();
    frames(10);
    EXPECT_FALSE(shown(0));
    EXPECT_EQ(layer(0).texture, "Prints/stars");
    EXPECT_GT(layer(0).clip, 0.0f);
    frames(14);  // 0.4 s held in all: the bar at 0.8
    applier->OnRelease();
    EXPECT_NEAR(station->fillBar->fillAmount(), 0.8f, 1e-4f);
    EXPECT_EQ(prompt(), "Perfect!");
    EXPECT_EQ(station->index, 1);
    EXPECT_EQ(station->currentSprite.get(), &layer(1));
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(shownButtons(), "10100|0000");
    ASSERT_TRUE(stepUntil([&] { return prompt() == "Place middle pattern"; }, 120));

    choose(0, 2);
    EXPECT_EQ(layer(0).color, trios()[1]) << "a printed layer keeps its colours";
    EXPECT_EQ(layer(2).color, trios()[2]);
    printAt(0.5f);
    EXPECT_EQ(prompt(), "Too soon!");
    ASSERT_TRUE(stepUntil([&] { return prompt() == "Place bottom pattern"; }, 120));

    // The last layer printed completes the phase.
    choose(2, 0);
    printAt(0.95f);
    EXPECT_EQ(prompt(), "Too late!");
    EXPECT_EQ(manager->currentPhase, Phases::Decorate);
}

// The station's prompts come in quick succession; each plays at its own pace, not sharing the clock
// of the one it replaces (which would play it twice as fast).
TEST_F(PatternsTest, ALayersPromptPlayedOverTheJudgementGrowsAtItsOwnPace) {
    begin();
    TextDisplay& text = *menu->textDisplay;
    text.animCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    text.time = 2.0f;
    choose(0, 0);
    printAt(0.8f);
    EXPECT_EQ(prompt(), "Perfect!");
    // The next layer's prompt comes while the judgement is still up.
    ASSERT_TRUE(stepUntil([&] { return prompt() == "Place middle pattern"; }, 120));
    frames(60);
    EXPECT_NEAR(text.canvasText->transform().localScale().x, 0.5f, 0.03f) << "one second into its two";
}

TEST_F(PatternsTest, TheFillBarAtTheReleaseJudgesThePrintAndEveryHoldPrints) {
    const struct {
        float fill;
        const char* said;
        bool clean;
    } cases[] = {{0.0f, "Too soon!", false}, {0.69f, "Too soon!", false}, {0.7f, "Perfect!", true},
                 {0.89f, "Perfect!", true},  {0.9f, "Too late!", false},  {1.0f, "Too late!", false}};
    begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        root->setActive(false);  // enabling again starts over at the first layer
        root->setActive(true);
        layer(0).clip = 0.0f;
        choose(0, 0);
        printAt(c.fill);
        EXPECT_EQ(prompt(), c.said);
        EXPECT_EQ(layer(0).texture, "Prints/dots") << "a hold always prints";
        EXPECT_EQ(layer(0).clip > 0.0f, c.fill > 0.0f) << "as far as it was held";
        EXPECT_EQ(layer(0).clip == 1.0f, c.clean) << "only a clean print is exactly 1";
        EXPECT_EQ(station->index, 1);
    }
}

TEST_F(PatternsTest, AHoldIsJudgedOnTheTimeHeldAtAnyFrameRate) {
    // The shipped fill rate, its windows at 1.27 s and 1.64 s; each hold a whole number of 30ths.
    const struct {
        int thirtieths;
        const char* said;
    } holds[] = {{33, "Too soon!"}, {38, "Too soon!"}, {39, "Perfect!"},
                 {44, "Perfect!"},  {49, "Perfect!"},  {50, "Too late!"}};
    begin();
    station->patternFillSpeed = 0.55f;
    for (const int rate : {30, 60, 120}) {
        for (const auto& h : holds) {
            SCOPED_TRACE(std::to_string(rate) + " fps, " + std::to_string(h.thirtieths) + "/30 s");
            root->setActive(false);
            root->setActive(true);
            choose(0, 0);
            const float dt = 1.0f / static_cast<float>(rate);
            runtime.step(dt);  // the press comes a frame after the colour was picked
            applier->OnPress();
            for (int i = 0; i < h.thirtieths * rate / 30; ++i) runtime.step(dt);
            applier->OnRelease();
            EXPECT_EQ(prompt(), h.said);
            EXPECT_EQ(station->index, 1);
        }
    }
}

TEST_F(PatternsTest, HoldingToTheFullBarStopsByItselfAndALateReleaseDoesNothing) {
    begin();
    choose(0, 0);
    applier->OnPress();
    // A second press while filling starts no second fill.
    applier->OnPress();
    ASSERT_TRUE(stepUntil([&] { return station->index == 1; }, 60));
    EXPECT_EQ(prompt(), "Too late!");
    EXPECT_GE(station->fillBar->fillAmount(), 1.0f);
    EXPECT_GE(layer(0).clip, 1.2f - 1e-4f) << "over-printed";
    EXPECT_FALSE(station->co);
    applier->OnRelease();
    EXPECT_EQ(station->index, 1) << "the release after the fill ended moves nothing";
    EXPECT_EQ(prompt(), "Too late!");
}

TEST_F(PatternsTest, SkippingEveryLayerAtAnyStepCompletesThePhaseWithoutPrinting) {
    begin();
    skip->OnClick();  // at the pattern list
    EXPECT_EQ(station->index, 1);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(prompt(), "Place middle pattern") << "no judgement to wait for";
    station->patternButtons[0]->OnClick();
    skip->OnClick();  // at the colours
    EXPECT_EQ(prompt(), "Place bottom pattern");
    choose(0, 1);
    skip->OnClick();  // at the hold
    EXPECT_EQ(manager->currentPhase, Phases::Decorate);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layer(i).clip, 0.0f) << i;
        EXPECT_TRUE(layer(i).texture.empty()) << i;
    }
    skip->OnClick();  // a late tap completes nothing more
    EXPECT_EQ(manager->currentPhase, Phases::Decorate);
}

TEST_F(PatternsTest, ALayerWritesItsPrintIntoItsRenderersValuesEveryFrame) {
    begin();
    PatternSprite& l = layer(1);
    l.color = trios()[2];
    l.texture = "Prints/stars";
    l.clip = 0.42f;
    l.invert = 1.0f;
    auto* r = l.getComponent<engine::MeshRenderer>();
    frames(1);
    const engine::MaterialPropertyBlock& b = r->propertyBlock();
    EXPECT_EQ(b.getColor("_ColorX"), trios()[2]->colorPrincipal);
    EXPECT_EQ(b.getColor("_ColorY"), trios()[2]->colorSecondary);
    EXPECT_EQ(b.getColor("_ColorZ"), trios()[2]->colorTertiary);
    EXPECT_EQ(b.getTexture("_MainTex").path, "Prints/stars");
    EXPECT_EQ(b.getFloat("_Clip"), 0.42f);
    EXPECT_EQ(b.getFloat("_Invert"), 1.0f);
    // Values others put in the block stay.
    engine::MaterialPropertyBlock extra = b;
    extra.setFloat("_Other", 3.0f);
    r->setPropertyBlock(extra);
    l.clip = 0.5f;
    frames(1);
    EXPECT_EQ(r->propertyBlock().getFloat("_Other"), 3.0f);
    EXPECT_EQ(r->propertyBlock().getFloat("_Clip"), 0.5f);
}

TEST_F(PatternsTest, ALayerPrintedInTheOrderedColourEarnsItsStarOnceAndAPickAloneNone) {
    advanceTo(Phases::Order);
    const int before = manager->currentStars;
    order->colorOrdered = trios()[1]->colorPrincipal;
    begin();
    choose(0, 0);
    printAt(0.8f);
    EXPECT_FALSE(order->colorCorrect) << "printed in another colour";
    choose(0, 1);
    EXPECT_FALSE(order->colorCorrect) << "picked, not printed";
    EXPECT_EQ(manager->currentStars, before);
    skip->OnClick();
    choose(0, 1);
    printAt(0.5f);
    EXPECT_TRUE(order->colorCorrect) << "printed, even too soon";
    EXPECT_EQ(manager->currentStars, before + 1);
}

}  // namespace
}  // namespace thimble::testing
