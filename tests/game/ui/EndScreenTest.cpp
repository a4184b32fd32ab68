// The end-of-level screen: the payout by stars and by setup, stars and their effects, the
// multiplier and banners by sub-level, the unlock setters, the counters' advance, one payout per
// level however often the screen shows, its buttons, and the settlement as one store transaction.

#include <limits>
#include <string>

#include "game/economy/ResourcesManager.h"
#include "game/economy/UnlockableElementInfo.h"
#include "game/levelflow/LevelManager.h"
#include "tests/game/ui/ScreensFixture.h"

namespace thimble::testing {
namespace {

class EndScreenTest : public ScreensFixture {
protected:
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
        save().setInt("coins", 30);
        useScreensContent(c.byStars);
        startWithScreens();
        finishLevel(c.stars);
        ASSERT_TRUE(end.panel->isActiveAndEnabled());
        EXPECT_EQ(end.panel->rewardLabel->text, "+" + std::to_string(c.reward));
        EXPECT_EQ(ResourcesManager::coins(), 30 + c.reward);
        EXPECT_EQ(starsShown(), c.row);
        EXPECT_EQ(end.panel->levelNameLabel->text, "Level 1");
        EXPECT_EQ(LevelManager::currentLevel(), 2);
        EXPECT_FALSE(strip->gameObject().activeSelf()) << "the in-game strip is hidden";
        EXPECT_TRUE(OverButton::isOver()) << "the stations are blocked";
    }
}

TEST_F(EndScreenTest, TheMultiplierAndBannersFollowTheSubLevelJustPlayed) {
    struct Case {
        int subLevel;
        bool levelCoins;
        const char* multiplier;
        bool complete;
        bool completeCoins;
        int subLevelAfter;
    };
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
        EXPECT_EQ(ResourcesManager::coins(), 100) << "the multiplier is shown, not applied";
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(end.panel->levelProgress->levelSlots[static_cast<size_t>(i)]->toggle->isOn(),
                      i < c.subLevel);
        EXPECT_EQ(LevelManager::currentSubLevel(), c.subLevelAfter);
        EXPECT_EQ(LevelManager::currentLevel(), 7);
    }
}

TEST_F(EndScreenTest, TheUnlockSettersShowThisLevelsElementAndTheNextOne) {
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
    clearStatics();
    useScreensContent();
    startWithScreens();
    finishLevel(1);
    EXPECT_FALSE(end.current->gameObject().activeSelf());
    EXPECT_EQ(end.next->nextUnlockLabel->text, "NEXT UNLOCK IN 2 LEVELS");
    EXPECT_TRUE(ResourcesManager::unlockableElements()[0]->isUnlock()) << "the jeans unlocked by level alone";
}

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
    EXPECT_EQ(end.panel->levelNameLabel->text, "Level 1") << "still the settlement it showed";
    EXPECT_EQ(end.panel->rewardLabel->text, "+200");

    // The next level, a scene of its own, is paid again.
    runtime.scenes().unloadAll();
    clearStatics();
    startWithScreens();
    finishLevel(1);
    EXPECT_EQ(ResourcesManager::coins(), 250);
    EXPECT_EQ(LevelManager::currentLevel(), 3);
}

TEST_F(EndScreenTest, TheScreensOwnButtonsChangeNothing) {
    save().setInt("currentSubLevel", 3);  // x4
    useScreensContent();
    startWithScreens();
    finishLevel(2);
    ASSERT_EQ(ResourcesManager::coins(), 100);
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
        EXPECT_EQ(end.panel->rewardMultiplierLabel->text, "x" + std::to_string(subLevel + 1));
        end.panel->buttonVideoReward->onClick.raise();
        EXPECT_EQ(ResourcesManager::coins(), 200) << "the video button pays nothing";
    }
}

TEST_F(EndScreenTest, APayoutNearTheIntLimitStopsAtIt) {
    save().setInt("coins", 2'147'483'600);
    useScreensContent();
    startWithScreens();
    finishLevel(3);
    EXPECT_EQ(ResourcesManager::coins(), std::numeric_limits<int>::max()) << "not wrapped to a debt";
}

TEST_F(EndScreenTest, TheSettlementFromTheCashDisplayToTheAdvanceIsOneTransaction) {
    useScreensContent();
    int depthAtPayout = -1;
    float cashAtPayout = -1.0f;
    ResourcesManager::OnChangeCoins.add([&] {
        depthAtPayout = save().transactionDepth();
        cashAtPayout = CoinsController::coins();
    });
    startWithScreens();
    advanceTo(Phases::End);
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
    EXPECT_FLOAT_EQ(cashAtPayout, cashBefore + 100.0f) << "reads inside see the cash display's write";
    EXPECT_EQ(save().transactionDepth(), 0) << "committed once the counters advanced";
    EXPECT_EQ(LevelManager::currentLevel(), 2);
}

TEST_F(EndScreenTest, ASettlementNoEndScreenClosesIsUndoneAtTheEndOfTheFrame) {
    useScreensContent();
    startWithScreens();
    hud->endPanel = nullptr;  // content without an end screen
    advanceTo(Phases::End);
    manager->endPrice = 100.0f;
    const float cashBefore = CoinsController::coins();
    manager->CompleteCurrentPhase();
    EXPECT_FLOAT_EQ(CoinsController::coins(), cashBefore + 100.0f) << "inside the open settlement";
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
