// The end-of-level screen: the payout by stars and by setup, stars and their effects, the
// multiplier and banners by sub-level, the unlock setters, the counters' advance, one payout per
// level however often the screen shows, its buttons, and the settlement as one store transaction.

#include <iterator>
#include <limits>
#include <map>
#include <string>

#include "game/economy/ResourcesManager.h"
#include "game/economy/UnlockableElementInfo.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/LevelManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace thimble::testing {
namespace {

class EndScreenTest : public ScreensFixture {
protected:
    // Turns the star row into text, so two stars of three read "**.", and checks along the way
    // that each star's effect plays exactly when the star is on. It uses EXPECT because
    // GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    std::string starsShown() const {
        std::string out;
        for (size_t i = 0; i < end.stars->stars.size(); ++i) {
            const bool on = end.stars->stars[i]->isOn();
            EXPECT_EQ(end.stars->endStarsVFX[i]->isPlaying(), on) << "star " << i << "'s effect";
            out += on ? '*' : '.';
        }
        return out;
    }
};

// Runs each case as a game of its own. The scene, the statics and the save all outlive a loop
// pass, so all three are cleared before the next level starts; otherwise coins and level would
// carry over.
TEST_F(EndScreenTest, ThePayoutFollowsTheStarsWhenTheSettingsSaySo) {
    struct Case {
        bool byStars;
        int stars;
        int reward;
        const char* row;
    };
    const Case cases[] = {
        {true, 0, 0, "..."},
        {true, 1, 50, "*.."},
        {true, 2, 100, "**."},
        {true, 3, 200, "***"},
        // Otherwise the level's own coin count, which nothing fills.
        {false, 3, 0, "***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + (c.byStars ? " stars, paid by stars" : " stars, level coins"));
        runtime.scenes().unloadAll();
        clearStatics();
        save().deleteAll();
        // A balance that is not zero shows that the reward is added and does not replace it: three
        // stars give 30 + 200 = 230.
        save().setInt("coins", 30);
        useScreensContent(c.byStars);
        startWithScreens();
        finishLevel(c.stars);
        ASSERT_TRUE(end.panel->isActiveAndEnabled());
        EXPECT_EQ(end.panel->rewardLabel->text, "+" + std::to_string(c.reward));
        EXPECT_EQ(ResourcesManager::coins(), 30 + c.reward);
        EXPECT_EQ(starsShown(), c.row);
        EXPECT_EQ(end.panel->levelNameLabel->text, "Level 1");
        // The cleared save starts at level 1. The counter has moved on to 2 while the label still
        // names the level just played.
        EXPECT_EQ(LevelManager::currentLevel(), 2);
        EXPECT_FALSE(strip->gameObject().activeSelf()) << "the in-game strip is hidden";
        EXPECT_TRUE(OverButton::isOver()) << "the stations are blocked";
    }
}

// Checks that the screen describes the sub-level just played although the counter has already
// advanced by the time it is read.
TEST_F(EndScreenTest, TheMultiplierAndBannersFollowTheSubLevelJustPlayed) {
    struct Case {
        int subLevel;
        bool levelCoins;
        const char* multiplier;
        bool complete;
        bool completeCoins;
        int subLevelAfter;
    };
    // The multiplier is the sub-level plus one, and the counter goes up by one but stops at 4. The
    // coins banner needs both levelCoins and a sub-level before the last: sub-level 3 shows it in
    // the second row, but in the fourth, without levelCoins, it gives way to the complete banner.
    const Case cases[] = {
        {1, true, "x2", false, true, 2},
        {3, true, "x4", false, true, 4},
        {4, true, "x5", true, false, 4},
        {3, false, "x4", true, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sub-level " + std::to_string(c.subLevel) + (c.levelCoins ? ", levelCoins" : ""));
        runtime.scenes().unloadAll();
        clearStatics();
        save().deleteAll();
        save().setInt("currentLevel", 6);
        save().setInt("currentSubLevel", c.subLevel);
        useScreensContent(true, c.levelCoins);
        startWithScreens();
        finishLevel(2);
        EXPECT_EQ(end.panel->rewardMultiplierLabel->text, c.multiplier);
        EXPECT_EQ(end.levelComplete->activeSelf(), c.complete);
        EXPECT_EQ(end.levelCompleteCoins->activeSelf(), c.completeCoins);
        // Two stars pay 100 in every row, even beside "x5".
        EXPECT_EQ(ResourcesManager::coins(), 100) << "the multiplier is shown, not applied";
        // Slots up to and including the sub-level played are on: after sub-level 3, slots 0 to 2
        // are lit and slot 3 is not.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(end.panel->levelProgress->levelSlots[static_cast<size_t>(i)]->toggle->isOn(),
                      i < c.subLevel);
        EXPECT_EQ(LevelManager::currentSubLevel(), c.subLevelAfter);
        EXPECT_EQ(LevelManager::currentLevel(), 7);
    }
}

TEST_F(EndScreenTest, TheUnlockSettersShowThisLevelsElementAndTheNextOne) {
    // Finishing level 3 leads to level 4, so the current card shows what unlocks at 4, and the
    // next card counts its levels from there.
    save().setInt("currentLevel", 3);
    useScreensContent();
    startWithScreens();
    finishLevel(1);
    ASSERT_TRUE(end.current->gameObject().activeSelf());
    EXPECT_EQ(end.current->itemNameLabel->text, "Jeans");
    EXPECT_EQ(end.current->icon->sprite, "Sprites/jeans");
    EXPECT_EQ(end.current->unlockLabel->text, "UNLOCKED");
    EXPECT_FALSE(end.current->nextUnlockLabel->gameObject().activeSelf());
    ASSERT_TRUE(end.next->gameObject().activeSelf());
    EXPECT_EQ(end.next->itemNameLabel->text, "Dress");
    EXPECT_EQ(end.next->nextUnlockLabel->text, "NEXT UNLOCK IN 3 LEVELS");
    EXPECT_TRUE(end.next->nextUnlockLabel->gameObject().activeSelf());
    EXPECT_EQ(end.next->unlockLabel->text, "BLOCKED");

    // From level 4 no element unlocks at the next level: the current setter hides.
    runtime.scenes().unloadAll();
    // The save is kept on purpose: the first run left it at level 4, and this one plays that
    // level. The dress is therefore one level nearer, 2 instead of 3.
    clearStatics();
    useScreensContent();
    startWithScreens();
    finishLevel(1);
    EXPECT_FALSE(end.current->gameObject().activeSelf());
    EXPECT_EQ(end.next->nextUnlockLabel->text, "NEXT UNLOCK IN 2 LEVELS");
    EXPECT_TRUE(ResourcesManager::unlockableElements()[0]->isUnlock()) << "the jeans unlocked by level alone";
}

// Eight garments spread over the first 26 levels, each played at every level of the first 30 (the
// command line may bring one before it unlocks): the "coming up" card names the first garment
// still to come after this level, passing over the one just played, and hides once none is left.
TEST_F(EndScreenTest, TheComingUpCardIsAlwaysAGarmentStillToComeAndNeverTheOneJustPlayed) {
    // Garment and unlock level, in ascending order. The same table names the files, picks the
    // garment to play and gives the expected answers.
    const std::pair<const char*, int> wardrobe[] = {{"Shirt", 1},   {"Jeans", 3},   {"Dress", 5},
                                                    {"Skirt", 8},   {"Shorts", 11}, {"Sweater", 15},
                                                    {"Hoodie", 20}, {"Jacket", 26}};
    engine::assets::MemoryFiles files = phaseFiles();
    files["Setup/SetupInfo.json"] = setupJson(true, false);
    for (size_t i = 0; i < std::size(wardrobe); ++i) {
        // Further down garments[g] is taken to be wardrobe[g], so the files must load in table
        // order. The number prefix gives their names that order; it has a fixed width only for up
        // to ten garments.
        const std::string file = "0" + std::to_string(i) + "_" + wardrobe[i].first;
        files["UnlokableElements/" + file + ".json"] =
            std::string(R"({"id": ")") + wardrobe[i].first + R"(", "elementName": ")" + wardrobe[i].first +
            R"(", "unlockAtLevel": )" + std::to_string(wardrobe[i].second) + "}";
        // The garment refers to its unlock element by path without the extension, so this path has
        // to match the file written just above.
        files["Clothes/" + file + ".json"] = garmentJson(shirtPhases(), "UnlokableElements/" + file);
    }
    // Installed once, outside the loop, because the garment pointers loaded next are used in all
    // 240 runs (30 levels by 8 garments).
    useContent(std::move(files));
    const std::vector<ClothingArticle*> garments =
        engine::assets::database().loadAll<ClothingArticle>("Clothes");
    ASSERT_EQ(garments.size(), std::size(wardrobe));

    // What the cards show: the name, or "-" for a hidden card, with the levels to go.
    const auto card = [](const UnlockItemSetter* setter) {
        // A hidden card may still hold old text, so its labels are not read.
        if (!setter->gameObject().activeSelf()) return std::string("-");
        // The countdown label decides the form: "Jeans NEXT UNLOCK IN 1 LEVELS" while it is shown,
        // "Jeans UNLOCKED" otherwise.
        return setter->itemNameLabel->text + " " +
               (setter->nextUnlockLabel->gameObject().activeSelf() ? setter->nextUnlockLabel->text
                                                                   : setter->unlockLabel->text);
    };
    struct Seen {
        int level;
        const char* played;
        const char* current;
        const char* next;
    };
    // Literal texts to back up the computed rule below. The countdown runs from the level after
    // the one played: Jeans at 3, after level 1, gives 3 - 2 = 1. Playing Jeans at level 1 passes
    // over it to Dress, 5 - 2 = 3. At level 20 only Jacket is still to come, and as it is the one
    // played, the card hides.
    const Seen spotChecks[] = {
        {1, "Shirt", "-", "Jeans NEXT UNLOCK IN 1 LEVELS"},
        {1, "Jeans", "-", "Dress NEXT UNLOCK IN 3 LEVELS"},
        {2, "Jeans", "Jeans UNLOCKED", "Dress NEXT UNLOCK IN 2 LEVELS"},
        {2, "Shirt", "Jeans UNLOCKED", "Dress NEXT UNLOCK IN 2 LEVELS"},
        {19, "Hoodie", "Hoodie UNLOCKED", "Jacket NEXT UNLOCK IN 6 LEVELS"},
        {20, "Jacket", "-", "-"},
        {24, "Shirt", "-", "Jacket NEXT UNLOCK IN 1 LEVELS"},
        {25, "Skirt", "Jacket UNLOCKED", "-"},
        {30, "Jacket", "-", "-"},
    };
    // Keyed by level and garment played. The pointers lead into spotChecks, which lives until the
    // test ends.
    std::map<std::pair<int, std::string>, const Seen*> checks;
    for (const Seen& s : spotChecks) checks[{s.level, s.played}] = &s;

    for (int level = 1; level <= 30; ++level)
        for (size_t g = 0; g < garments.size(); ++g) {
            const std::string played = wardrobe[g].first;
            SCOPED_TRACE(played + " played at level " + std::to_string(level));
            runtime.scenes().unloadAll();
            clearStatics();
            // The previous run advanced the saved level and paid coins, so the save is emptied
            // before this run's level is set.
            save().deleteAll();
            save().setInt("currentLevel", level);
            // Set while the scene is being built, before the level starts. The assertion after
            // finishLevel() confirms that the level kept this garment and did not choose one by
            // itself.
            startWithScreens([&](engine::Scene&) { manager->currentClothingArticle = garments[g]; });
            finishLevel(3);
            ASSERT_EQ(manager->currentClothingArticle, garments[g]);
            if (const auto it = checks.find({level, played}); it != checks.end()) {
                EXPECT_EQ(card(end.current), it->second->current);
                EXPECT_EQ(card(end.next), it->second->next);
            }
            // Every garment that unlocks after this level's own, but the one played, is still to
            // come; the card shows the earliest of them, and hides when there is none.
            int earliest = 0;
            // A garment unlocking at exactly level + 1 belongs to the current card, hence the
            // strict comparison: with Shirt played at level 2, Jeans at 3 is left out and Dress at
            // 5 is the earliest. Zero means none found yet, which works because unlock levels
            // start at 1.
            for (const auto& [name, at] : wardrobe)
                if (name != played && at > level + 1 && (earliest == 0 || at < earliest)) earliest = at;
            const UnlockableElementInfo* next = end.next->element();
            if (earliest == 0) {
                // The streamed name is evaluated only when the check fails, and then next is not
                // null.
                EXPECT_EQ(next, nullptr) << next->elementName;
                EXPECT_FALSE(end.next->gameObject().activeSelf());
                continue;
            }
            // Has to be an ASSERT, since next is dereferenced in the checks that follow.
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(end.next->gameObject().activeSelf());
            EXPECT_NE(next, garments[g]->unlockInfo);
            EXPECT_EQ(next->unlockAtLevel, earliest) << next->elementName;
            EXPECT_FALSE(next->isUnlock()) << next->elementName << " is unlocked already";
            EXPECT_EQ(end.next->unlockLabel->text, "BLOCKED");
        }
}

// Shows the settled screen again in three ways: by reactivating the panel, by calling Setup()
// directly and through the HUD. None may pay or advance again.
TEST_F(EndScreenTest, ALevelIsPaidOnceHoweverOftenItsScreenIsShown) {
    useScreensContent();
    startWithScreens();
    finishLevel(3);
    ASSERT_EQ(ResourcesManager::coins(), 200);
    ASSERT_EQ(LevelManager::currentLevel(), 2);
    for (int i = 0; i < 3; ++i) {
        hud->endPanel->setActive(false);  // a screen opened over it and closed again, say
        hud->endPanel->setActive(true);
        end.panel->Setup();
    }
    hud->ShowEndGamePanel();
    EXPECT_EQ(ResourcesManager::coins(), 200);
    EXPECT_EQ(LevelManager::currentLevel(), 2);
    EXPECT_EQ(LevelManager::currentSubLevel(), 2);
    // The saved level is already 2, so a label refreshed from the counter would read "Level 2".
    EXPECT_EQ(end.panel->levelNameLabel->text, "Level 1") << "still the settlement it showed";
    EXPECT_EQ(end.panel->rewardLabel->text, "+200");

    // The next level, a scene of its own, is paid again.
    runtime.scenes().unloadAll();
    // The save is kept here, so the second payout adds to the first: 200 + 50 for one star = 250,
    // and level 2 becomes 3.
    clearStatics();
    startWithScreens();
    finishLevel(1);
    EXPECT_EQ(ResourcesManager::coins(), 250);
    EXPECT_EQ(LevelManager::currentLevel(), 3);
}

TEST_F(EndScreenTest, TheScreensOwnButtonsChangeNothing) {
    // A multiplier above one makes a wrong payout visible: applied to the 100 earned, x4 would
    // give 400.
    save().setInt("currentSubLevel", 3);  // x4
    useScreensContent();
    startWithScreens();
    finishLevel(2);
    ASSERT_EQ(ResourcesManager::coins(), 100);
    // One key in hand, so a button that spent or granted one would show.
    ResourcesManager::setKeys(1);
    end.panel->buttonVideoReward->onClick.raise();
    end.panel->buttonNoThanks->onClick.raise();
    end.panel->NextAction();
    EXPECT_EQ(ResourcesManager::coins(), 100);
    EXPECT_EQ(ResourcesManager::keys(), 1);
    EXPECT_EQ(LevelManager::currentLevel(), 2);
    EXPECT_EQ(LevelManager::currentSubLevel(), 4);
    EXPECT_EQ(end.panel->rewardLabel->text, "+100");
}

TEST_F(EndScreenTest, ThreeStarsPayExactly200AtEverySubLevel) {
    // The multiplier (x2 to x5) is shown beside the reward and never applied to it.
    for (int subLevel = 1; subLevel <= 4; ++subLevel) {
        SCOPED_TRACE("sub-level " + std::to_string(subLevel));
        runtime.scenes().unloadAll();
        clearStatics();
        save().deleteAll();
        save().setInt("currentLevel", 3 + subLevel);
        save().setInt("currentSubLevel", subLevel);
        useScreensContent();
        startWithScreens();
        finishLevel(3);
        EXPECT_EQ(ResourcesManager::coins(), 200);
        EXPECT_EQ(end.panel->rewardLabel->text, "+200");
        // Sub-levels 1 to 4 show x2 to x5; with x5 applied the balance would be 1000 and not 200.
        EXPECT_EQ(end.panel->rewardMultiplierLabel->text, "x" + std::to_string(subLevel + 1));
        end.panel->buttonVideoReward->onClick.raise();
        EXPECT_EQ(ResourcesManager::coins(), 200) << "the video button pays nothing";
    }
}

TEST_F(EndScreenTest, APayoutNearTheIntLimitStopsAtIt) {
    // Only 47 below the largest int, 2147483647, so adding the 200 for three stars would pass it
    // by 153.
    save().setInt("coins", 2'147'483'600);
    useScreensContent();
    startWithScreens();
    finishLevel(3);
    EXPECT_EQ(ResourcesManager::coins(), std::numeric_limits<int>::max()) << "not wrapped to a debt";
}

// Records the store's transaction depth from inside two event handlers, since by the time
// CompleteCurrentPhase() returns the transaction has closed and there is nothing left to see.
TEST_F(EndScreenTest, TheSettlementFromTheCashDisplayToTheAdvanceIsOneTransaction) {
    useScreensContent();
    // Stays -1 if the handler never runs, so the checks for a depth of at least 1 also prove that
    // it was called.
    int depthAtPayout = -1;
    float cashAtPayout = -1.0f;
    ResourcesManager::OnChangeCoins.add([&] {
        depthAtPayout = save().transactionDepth();
        cashAtPayout = CoinsController::coins();
    });
    startWithScreens();
    advanceTo(Phases::End);
    // Stars and price are set by hand, without finishLevel(), so that the cash can be read and the
    // second handler added just before the phase completes.
    manager->currentStars = 2;
    manager->endPrice = 100.0f;
    const float cashBefore = CoinsController::coins();
    int depthAtCash = -1;
    GameManager::OnEndPhase.add([&](Phases p) {
        if (p == Phases::End) depthAtCash = save().transactionDepth();
    });
    manager->CompleteCurrentPhase();
    EXPECT_GE(depthAtCash, 1) << "open before the cash display writes";
    EXPECT_GE(depthAtPayout, 1) << "the payout inside the same transaction";
    // The payout comes after the cash display, so its handler already sees the 100 added, although
    // nothing is committed yet.
    EXPECT_FLOAT_EQ(cashAtPayout, cashBefore + 100.0f) << "reads inside see the cash display's write";
    EXPECT_EQ(save().transactionDepth(), 0) << "committed once the counters advanced";
    EXPECT_EQ(LevelManager::currentLevel(), 2);
}

TEST_F(EndScreenTest, ASettlementNoEndScreenClosesIsUndoneAtTheEndOfTheFrame) {
    useScreensContent();
    startWithScreens();
    // Without the panel nothing advances the counters and commits, so the transaction opened at
    // the end of the phase stays open.
    hud->endPanel = nullptr;  // content without an end screen
    advanceTo(Phases::End);
    manager->endPrice = 100.0f;
    const float cashBefore = CoinsController::coins();
    manager->CompleteCurrentPhase();
    // A read within the open transaction returns the pending value; it does not mean the money has
    // been kept.
    EXPECT_FLOAT_EQ(CoinsController::coins(), cashBefore + 100.0f) << "inside the open settlement";
    // The end of this frame is where the unfinished settlement is noticed and rolled back, so the
    // checks on depth and cash must come after it.
    frames(1);
    EXPECT_EQ(save().transactionDepth(), 0);
    EXPECT_FLOAT_EQ(CoinsController::coins(), cashBefore) << "the level is left unsettled, not half paid";
    EXPECT_TRUE(
        logHas(engine::LogLevel::Error,
               "levelflow: no end screen settled the level by the end of its frame; undoing the partial "
               "settlement"));
}

}  // namespace
}  // namespace thimble::testing
