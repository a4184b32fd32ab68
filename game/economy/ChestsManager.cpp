/*
 * Fills the chests with shuffled rewards and rolls a single gift. At most one chest holds an item,
 * which is then bestReward; otherwise the largest coin reward is. bestReward shares its object
 * with an entry of rewards, so shuffling does not affect it.
 */
#include "game/economy/ChestsManager.h"

#include "engine/core/Runtime.h"
#include "game/economy/ResourcesManager.h"
#include "game/util/TorvelUtils.h"

namespace thimble {

ChestsManager::Reward ChestsManager::GenerateCoinsReward() {
    const int index = engine::random().range(0, static_cast<int>(std::size(rangeRewards)));
    return std::make_shared<ChestReward>(rangeRewards[index]);
}

void ChestsManager::GenerateRewards() {
    bestReward = nullptr;
    rewards.clear();
    if (ItemInfo* item = ResourcesManager::GetRandomUnlockedItem()) {
        bestReward = std::make_shared<ChestReward>(item);
        rewards.push_back(bestReward);
        // Starts at 1 because the item already took one of the kChests places.
        for (int i = 1; i < kChests; ++i) rewards.push_back(GenerateCoinsReward());
    } else {
        for (int i = 0; i < kChests; ++i) {
            Reward coins = GenerateCoinsReward();
            // Runs before coins is moved away; on a tie the earlier reward stays best.
            if (!bestReward || coins->amount > bestReward->amount) bestReward = coins;
            rewards.push_back(std::move(coins));
        }
    }
    TorvelUtils::Shuffle(rewards);
}

void ChestsManager::GenerateGiftReward() {
    giftReward = nullptr;
    if (ItemInfo* item = ResourcesManager::GetRandomUnlockedItem()) {
        // The roll is 0 or 1, so an available item is given about half the time.
        if (engine::random().range(0, 2) == 1) giftReward = std::make_shared<ChestReward>(item);
    }
    if (!giftReward) giftReward = GenerateCoinsReward();
}

void ChestsManager::Clear() {
    rewards.clear();
    bestReward = nullptr;
    giftReward = nullptr;
}

}  // namespace thimble
