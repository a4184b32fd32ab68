#pragma once
// What the chests hold: each time the chest screen opens, a row of nine rewards (coins, and one
// still-locked item while any is left, which is then the best reward), and the single reward of a
// gift. Granting a reward and the key it costs belong to the chest and gift screens.

#include <memory>
#include <vector>

namespace thimble {

class ItemInfo;

struct ChestsManager {
    enum class RewardTypes { Coins = 0, Item = 1 };

    struct ChestReward {
        explicit ChestReward(int coins) : rewardType(RewardTypes::Coins), amount(coins) {}
        explicit ChestReward(ItemInfo* unlocked) : rewardType(RewardTypes::Item), item(unlocked) {}

        RewardTypes rewardType;
        /// Coins granted (a Coins reward).
        int amount = 0;
        /// The item unlocked (an Item reward); nullptr for coins.
        ItemInfo* item = nullptr;
        /// Set once the chest holding it has been opened, so it is granted once.
        bool open = false;
    };
    using Reward = std::shared_ptr<ChestReward>;

    /// Chests in a set.
    static constexpr int kChests = 9;
    /// The coin amounts a chest can hold, equally likely.
    static constexpr int rangeRewards[4] = {50, 75, 100, 150};

    /// The current chest set, in the order of the chests on screen.
    static inline std::vector<Reward> rewards;
    /// One of `rewards`: the item when there is one, else the first of the largest coin amounts.
    static inline Reward bestReward;
    /// The current gift.
    static inline Reward giftReward;

    /// A new chest set of nine (see above), shuffled.
    static void GenerateRewards();
    /// A closed coins reward of one of rangeRewards, drawn with the engine's random range.
    static Reward GenerateCoinsReward();
    /// A new gift: while locked items remain, an item with probability one half, else coins.
    static void GenerateGiftReward();

    /// Forgets the current set and gift (their items belong to one asset database).
    static void Clear();

    ChestsManager() = delete;
};

}  // namespace thimble
