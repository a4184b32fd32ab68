// Chest rewards: a set of nine with at most one locked item (then the best reward), coin amounts
// from the four on offer, and gifts.

#include <set>

#include "game/economy/ChestsManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace thimble::testing {
namespace {

using Types = ChestsManager::RewardTypes;

// The rewards are static and outlive a test, so they are cleared on both sides of each one. The
// destructor body runs before the base fixture and its runtime go, so the rewards are dropped
// while the items they point to still exist.
class ChestsTest : public EconomyFixture {
protected:
    ChestsTest() {
        ChestsManager::Clear();
        useShop();
    }
    ~ChestsTest() override { ChestsManager::Clear(); }
    // This includes the coming-soon item, so no locked item of any kind remains.
    static void unlockAll() {
        for (ItemInfo* i : ResourcesManager::items()) i->setUnlocked(true);
    }
    static bool offered(int amount) {
        const std::set<int> amounts{50, 75, 100, 150};
        return amounts.count(amount) == 1;
    }
};

// Repeated rounds are needed because the sets are random. Generating a set unlocks nothing, so
// every round still finds a locked item, and a size of nine each time shows that a new set
// replaces the old one.
TEST_F(ChestsTest, WhileAnItemIsLockedASetHoldsItOnceAsTheBestRewardAndEightCoinRewards) {
    for (int round = 0; round < 20; ++round) {
        ChestsManager::GenerateRewards();
        ASSERT_EQ(ChestsManager::rewards.size(), 9u);
        int items = 0;
        for (const ChestsManager::Reward& r : ChestsManager::rewards) {
            EXPECT_FALSE(r->open);
            if (r->rewardType == Types::Item) {
                ++items;
                // The best reward must be the very entry in the set, not a copy with equal
                // contents.
                EXPECT_EQ(r, ChestsManager::bestReward);
                ASSERT_NE(r->item, nullptr);
                EXPECT_FALSE(r->item->unlocked());
            } else {
                EXPECT_TRUE(offered(r->amount)) << r->amount;
                EXPECT_EQ(r->item, nullptr);
            }
        }
        EXPECT_EQ(items, 1);
    }
}

// Several chests can tie for the largest amount, so the test asks only that the best reward
// belongs to the set and carries the largest amount, not which entry it is.
TEST_F(ChestsTest, WithEveryItemUnlockedASetIsNineCoinRewardsAndTheBestIsTheLargest) {
    unlockAll();
    std::set<int> seen;
    for (int round = 0; round < 20; ++round) {
        ChestsManager::GenerateRewards();
        ASSERT_EQ(ChestsManager::rewards.size(), 9u);
        int largest = 0;
        bool bestInSet = false;
        for (const ChestsManager::Reward& r : ChestsManager::rewards) {
            ASSERT_EQ(r->rewardType, Types::Coins);
            EXPECT_TRUE(offered(r->amount)) << r->amount;
            largest = std::max(largest, r->amount);
            bestInSet = bestInSet || r == ChestsManager::bestReward;
            seen.insert(r->amount);
        }
        ASSERT_NE(ChestsManager::bestReward, nullptr);
        EXPECT_TRUE(bestInSet);
        EXPECT_EQ(ChestsManager::bestReward->amount, largest);
    }
    // Twenty sets of nine give 180 draws, ample for each amount to appear.
    EXPECT_EQ(seen.size(), 4u) << "all four amounts come up";
}

// With gold the only locked item the pick is certain, so getting it twice shows that generating a
// set neither unlocks nor reserves its item.
TEST_F(ChestsTest, AnItemNotTakenIsOfferedAgainByTheNextSet) {
    for (ItemInfo* i : ResourcesManager::items())
        if (i->id != "iron_gold") i->setUnlocked(true);
    ChestsManager::GenerateRewards();
    EXPECT_EQ(ChestsManager::bestReward->item->id, "iron_gold");
    ChestsManager::GenerateRewards();
    EXPECT_EQ(ChestsManager::bestReward->item->id, "iron_gold");
}

TEST_F(ChestsTest, AGiftIsAnItemHalfTheTimeWhileOneIsLockedAndCoinsOnceNoneIs) {
    int items = 0;
    for (int round = 0; round < 200; ++round) {
        ChestsManager::GenerateGiftReward();
        ASSERT_NE(ChestsManager::giftReward, nullptr);
        if (ChestsManager::giftReward->rewardType == Types::Item) {
            ++items;
            EXPECT_FALSE(ChestsManager::giftReward->item->unlocked());
        } else {
            EXPECT_TRUE(offered(ChestsManager::giftReward->amount));
        }
    }
    // An even chance over 200 gifts averages 100 items with a standard deviation of about 7, so
    // these limits lie some four deviations out on either side.
    EXPECT_GT(items, 70);
    EXPECT_LT(items, 130);

    unlockAll();
    for (int round = 0; round < 30; ++round) {
        ChestsManager::GenerateGiftReward();
        EXPECT_EQ(ChestsManager::giftReward->rewardType, Types::Coins);
    }
}

TEST_F(ChestsTest, AComingSoonItemIsNeverAChestOrAGiftReward) {
    // Everything is owned but the item of the coming-soon category, which nothing can unlock yet.
    for (ItemInfo* i : ResourcesManager::items())
        if (i->id != "iron_soon") i->setUnlocked(true);
    // A gift is an item half the time when one is available, so 30 rounds of coins by luck alone
    // would have odds of about one in a billion.
    for (int round = 0; round < 30; ++round) {
        ChestsManager::GenerateRewards();
        for (const ChestsManager::Reward& r : ChestsManager::rewards) ASSERT_EQ(r->rewardType, Types::Coins);
        ChestsManager::GenerateGiftReward();
        ASSERT_EQ(ChestsManager::giftReward->rewardType, Types::Coins);
    }
}

}  // namespace
}  // namespace thimble::testing
