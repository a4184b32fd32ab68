/*
 * Settles a finished level when the end screen is enabled. Enabling hides the in-game strip,
 * raises the over flag and runs the settlement, which reads the level counters, pays the coins,
 * fills the labels and then advances the counters. The payout and the advance share one
 * transaction, and a flag on the panel makes later enables skip the settlement. The button
 * handlers only write to the log.
 */
#include "game/ui/EndGamePanel.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SaveKeys.h"
#include "game/economy/SetupInfo.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/LevelSettlement.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/OverButton.h"
#include "game/ui/PanelsManager.h"
#include "game/util/Counts.h"
#include "game/util/TorvelUtils.h"

namespace thimble {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

int EndGamePanel::GetRewardByStars() {
    // The range check guards the table index: 2 stars read entry 1 and give 100, while no game
    // manager counts as 0 stars and gives 0.
    const GameManager* gm = GameManager::instance();
    const int stars = gm ? gm->currentStars : 0;
    return stars >= 1 && stars <= 3 ? kRewardByStars[stars - 1] : 0;
}

void EndGamePanel::onCreate() {
    if (buttonVideoReward) buttonVideoReward->onClick.add(this, &EndGamePanel::VideoRewardAction);
    if (buttonNoThanks) buttonNoThanks->onClick.add(this, &EndGamePanel::NoThanksAction);
}

void EndGamePanel::onDestroy() {
    if (buttonVideoReward) buttonVideoReward->onClick.remove(this, &EndGamePanel::VideoRewardAction);
    if (buttonNoThanks) buttonNoThanks->onClick.remove(this, &EndGamePanel::NoThanksAction);
}

void EndGamePanel::onEnable() {
    if (PanelsManager* panels = PanelsManager::instance())
        if (InGamePanel* strip = panels->inGamePanel.get()) strip->gameObject().setActive(false);
    OverButton::setIsOver(true);
    Setup();
}

void EndGamePanel::Setup() {
    // Showing the screen again (after a chest screen over it, say) must not pay the level twice
    // nor advance the counters again: the labels still show the one settlement.
    if (settled_) return;
    // Joins the level's settlement when End's ending opened it; otherwise the payout and the
    // advance are one change of their own.
    engine::prefs::Transaction transaction;

    // Level and sub-level are read before CompleteLevel advances the counters. The level is also
    // kept in levelPlayed_, because EndScreenBindings needs the one just played to decide on its
    // chest and gift offers.
    const int level = LevelManager::currentLevel();
    levelPlayed_ = level;
    const int subLevel = LevelManager::currentSubLevel();
    if (levelNameLabel) levelNameLabel->text = "Level " + std::to_string(level);
    if (levelProgress) levelProgress->SetLevelProgress(subLevel);

    const SetupInfo* setup = ResourcesManager::setup();
    // Without a setup, or with star rewards switched off, the level pays
    // LevelManager::currentCoins instead of the star table.
    reward_ = setup && setup->rewardByStars ? GetRewardByStars() : LevelManager::currentCoins;
    if (rewardLabel) rewardLabel->text = "+" + std::to_string(reward_);
    ResourcesManager::setCoins(AddSaturated(ResourcesManager::coins(), reward_, SaveKeys::kCoins));

    multiplier_ = LevelManager::GetRewardMultiplier();
    if (rewardMultiplierLabel) rewardMultiplierLabel->text = "x" + std::to_string(multiplier_);

    if (currentUnlockItem) currentUnlockItem->Setup(ResourcesManager::GetCurrentUnlockableElement());
    // What comes up is never the garment just played.
    const GameManager* gm = GameManager::instance();
    const ClothingArticle* played = gm ? gm->currentClothingArticle : nullptr;
    if (nextUnlockItem)
        nextUnlockItem->Setup(
            ResourcesManager::GetNextUnlockableElement(played ? played->unlockInfo : nullptr));

    const bool levelCoins = setup && setup->levelCoins;
    // The two conditions are exact opposites, so one banner shows at a time: with levelCoins on,
    // sub-level 2 shows the coins banner and sub-level 4 the complete one.
    show(levelComplete, !levelCoins || subLevel == 4);
    show(levelCompleteCoins, levelCoins && subLevel != 4);

    // Must stay below the reads above: the labels, multiplier and unlock boxes describe the level
    // just played, not the next one.
    LevelManager::CompleteLevel();
    settled_ = true;
    transaction.commit();
    if (LevelSettlement* settlement = LevelSettlement::instance()) settlement->Close();
}

void EndGamePanel::VideoRewardAction() {
    TorvelUtils::Log("VideoReward");
}

void EndGamePanel::NoThanksAction() {
    TorvelUtils::Log("NoThanks");
}

void EndGamePanel::NextAction() {
    TorvelUtils::Log("Next!");
}

}  // namespace thimble
