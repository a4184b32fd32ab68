// The main menu: its opening steps, the sub-level strip, the hint, and what Start does.

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "game/economy/CategoryInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/TextDisplay.h"
#include "game/ui/MainPanel.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Records, when its object is switched on, what the rest of the menu looked like at that moment.
class EnableProbe : public engine::Component {
public:
    // May stay empty; tests assign it after addComponent has returned.
    std::function<void()> onEnabled;

protected:
    void onEnable() override {
        // Adding the probe to an object that is already on can enable it before a callback is
        // assigned, and calling an empty std::function throws.
        if (onEnabled) onEnabled();
    }
};

// Each test prepares content and statics first, then loads a scene through buildMenu(), because
// the panel reads them as it opens. The pointers below refer to the scene built last.
class MainPanelTest : public InteractionFixture {
protected:
    // A roulette category priced at 250 coins with one locked item, beside the level content.
    void useMenuContent() {
        // Intro completes itself when its text hides, which lets a test see the prompt move the
        // level on.
        engine::assets::MemoryFiles files =
            phaseFiles({{Phases::Intro, R"("autoCompleteOnHideText": true, "displayedText": "Hello")"}});
        files["Clothes/01_Shirt.json"] = garmentJson(shirtPhases());
        files["Setup/SetupInfo.json"] = "{}";
        files["Items/00_Locked.json"] = R"({"id": "locked"})";
        files["Categories/00_Roulette.json"] =
            R"({"id": "roulette", "unlockBy": "unlockRandomVideoReward", "priceRandomUnlock": 250, "items": ["Items/00_Locked"]})";
        useContent(std::move(files));
    }

    // Builds the prompt beside the panel under one canvas, not inside it, so the prompt can still
    // show once the menu is hidden. The text is a child of the prompt's object and can be switched
    // off without switching off the TextDisplay.
    void buildMenu(engine::Scene& s, int slots = 4) {
        engine::GameObject* canvas = s.createObject("MenuCanvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::GameObject* promptObject = s.createObject("Prompt", canvas);
        prompt = promptObject->addComponent<TextDisplay>();
        promptText = s.createObject("PromptText", promptObject)->addComponent<engine::ui::Text>();
        prompt->canvasText = promptText;
        prompt->animCurve = engine::AnimationCurve::constant(0.0f, 1.0f, 1.0f);
        prompt->time = 1.0f;

        engine::GameObject* m = s.createObject("MainPanel", canvas);
        menu = m->addComponent<MainPanel>();
        menu->levelNameLabel = s.createObject("Label", m)->addComponent<engine::ui::Text>();
        auto* setter = s.createObject("Strip", m)->addComponent<LevelProgressSetter>();
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = s.createObject("Slot" + std::to_string(i), &setter->gameObject());
            auto* item = slot->addComponent<LevelItem>();
            item->toggle = slot->addComponent<engine::ui::Toggle>();
            item->tick = s.createObject("Tick", slot);
            item->key = s.createObject("Key", slot);
            item->coin = s.createObject("Coin", slot);
            // Appended in slot order, so items[i] is slot i. Nothing here empties the list: a test
            // that builds the menu again and reads items must clear it first.
            items.push_back(item);
            setter->levelSlots.emplace_back(item);
        }
        menu->levelProgress = setter;
        menu->buttonStart = s.createObject("Start", m)->addComponent<engine::ui::Button>();
        menu->handPositionStart = s.createObject("AnchorStart", m);
        menu->handPositionCustomize = s.createObject("AnchorCustomize", m);
        menu->handIcon = s.createObject("Hand", m);
        // Not zero, so a hint that lost its local offset when moved to an anchor would be noticed.
        menu->handIcon->transform().setLocalPosition({3, 4, 0});
        menu->textDisplay = prompt;
    }

    MainPanel* menu = nullptr;
    TextDisplay* prompt = nullptr;
    engine::ui::Text* promptText = nullptr;
    std::vector<LevelItem*> items;
};

// Slot i is complete when i < progress: progress 1 ticks slot 0 alone, and 4 ticks all four. Key
// and coin ignore progress and belong to indexes 2 and 3, counted from the front, so a strip of
// two has neither.
TEST_F(MainPanelTest, StripCompletesSlotsBelowTheProgressAndAlwaysMarksKeyAndCoin) {
    struct Case {
        int slots, progress;
        std::vector<bool> completed, key, coin;
    } cases[] = {
        {4, 1, {true, false, false, false}, {false, false, true, false}, {false, false, false, true}},
        {4, 4, {true, true, true, true}, {false, false, true, false}, {false, false, false, true}},
        {2, 1, {true, false}, {false, false}, {false, false}},
    };
    for (const Case& c : cases) {
        useMenuContent();
        items.clear();
        runtime.scenes().loadSceneNow("Menu", [&](engine::Scene& s) { buildMenu(s, c.slots); });
        // Called after the load, so it replaces whatever progress the opening gave the strip.
        menu->levelProgress->SetLevelProgress(c.progress);
        for (int i = 0; i < c.slots; ++i) {
            SCOPED_TRACE("slots " + std::to_string(c.slots) + ", progress " + std::to_string(c.progress) +
                         ", slot " + std::to_string(i));
            EXPECT_EQ(items[i]->toggle->isOn(), c.completed[i]);
            EXPECT_EQ(items[i]->tick->activeSelf(), c.completed[i]);
            EXPECT_EQ(items[i]->key->activeSelf(), c.key[i]);
            EXPECT_EQ(items[i]->coin->activeSelf(), c.coin[i]);
        }
    }
}

// No frame is stepped after the load, so the opening must have finished within it. Of the slots,
// index 1 must be complete and index 3 not; index 2 is left unchecked.
TEST_F(MainPanelTest, OpeningShowsLevelAndSubLevelBlocksTouchesAndHidesThePrompt) {
    useMenuContent();
    LevelManager::setCurrentLevel(7);
    LevelManager::setCurrentSubLevel(3);
    runtime.scenes().loadSceneNow("Menu", [&](engine::Scene& s) { buildMenu(s); });
    EXPECT_EQ(menu->levelNameLabel->text, "Level 7");
    EXPECT_TRUE(items[1]->toggle->isOn());
    EXPECT_FALSE(items[3]->toggle->isOn());
    EXPECT_TRUE(OverButton::isOver());
    EXPECT_FALSE(promptText->gameObject().activeSelf());
}

// The price counts as affordable when the coins equal it: 250 points at Customize, 249 at Start.
TEST_F(MainPanelTest, HintPointsAtCustomizeExactlyWhenARandomUnlockIsAffordable) {
    struct Case {
        int coins;
        bool atCustomize;
    } cases[] = {{250, true}, {249, false}, {1000, true}, {0, false}};
    for (const Case& c : cases) {
        useMenuContent();
        // Must come before the load, since the opening chooses the anchor from the balance.
        ResourcesManager::setCoins(c.coins);
        runtime.scenes().loadSceneNow("Menu", [&](engine::Scene& s) { buildMenu(s); });
        SCOPED_TRACE("coins " + std::to_string(c.coins));
        // Checked for null before it is dereferenced below.
        engine::Transform* parent = menu->handIcon->transform().parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(&parent->gameObject(),
                  c.atCustomize ? menu->handPositionCustomize.get() : menu->handPositionStart.get());
        // Re-parented by its local pose: it keeps its offset from the anchor.
        expectNear(menu->handIcon->transform().localPosition(), {3, 4, 0});
    }
}

// The probes record the touch guard at the moment each object comes on, so the list proves the
// order inside a single ActionStart() call, which its end state alone could not.
TEST_F(MainPanelTest, StartShowsTheStripThenReleasesTouchesThenPlaysThePromptThenHidesTheMenu) {
    useMenuContent();
    std::vector<std::string> order;
    startLevel([&](engine::Scene& s) {
        buildMenu(s);
        strip->gameObject().setActive(false);
        strip->gameObject().addComponent<EnableProbe>()->onEnabled = [&] {
            order.push_back(std::string("strip shown, guard ") + (OverButton::isOver() ? "on" : "off"));
        };
        // The opening has switched the text off, so this fires when Start brings the prompt out.
        promptText->gameObject().addComponent<EnableProbe>()->onEnabled = [&] {
            order.push_back(std::string("prompt shown, guard ") + (OverButton::isOver() ? "on" : "off") +
                            ", menu " + (menu->gameObject().activeSelf() ? "up" : "gone"));
        };
    });
    ASSERT_EQ(manager->currentPhase, Phases::Intro);
    menu->ActionStart();
    // The guard goes from on to off between the two entries, and the menu is still up in the
    // second, so it can only have been hidden after the prompt appeared.
    EXPECT_EQ(order, (std::vector<std::string>{"strip shown, guard on", "prompt shown, guard off, menu up"}));
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_EQ(promptText->text, "Hello");
}

TEST_F(MainPanelTest, TheLevelWaitsInIntroUntilStartThenItsPromptMovesItOn) {
    useMenuContent();
    startLevel([&](engine::Scene& s) { buildMenu(s); });
    // Intro completes when its prompt hides, but prompts stay invisible under the menu.
    prompt->PlayText("under the menu");
    // Hides the text by hand, the event that would complete Intro if the menu were not up.
    promptText->gameObject().setActive(false);
    frames(600);
    EXPECT_EQ(manager->currentPhase, Phases::Intro);
    menu->ActionStart();
    // The limit of 200 makes a prompt that never hides fail the test instead of looping forever.
    EXPECT_TRUE(stepUntil([&] { return manager->currentPhase != Phases::Intro; }, 200));
    EXPECT_EQ(manager->currentPhase, Phases::Order);
}

// buildMenu() gives the panel no screen for either button, so hiding the menu would leave the
// player with nothing to press.
TEST_F(MainPanelTest, CustomizeAndSettingsLeaveTheMenuUpWhileTheirScreensDoNotExist) {
    useMenuContent();
    runtime.scenes().loadSceneNow("Menu", [&](engine::Scene& s) { buildMenu(s); });
    menu->ActionCustomize();
    menu->ActionSettings();
    EXPECT_TRUE(menu->gameObject().activeSelf());
}

}  // namespace
}  // namespace thimble::testing
