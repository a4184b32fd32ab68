#pragma once
// A category of the shop: how its items unlock (random roulette for coins, chests, or rewarded
// videos), its prices, and its items in display order.

#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace thimble {

class ItemInfo;

class CategoryInfo : public engine::assets::Asset {
public:
    /// Largest price or reward in coins, and key count, that content may set.
    static constexpr int kMaxCoins = 1000000;
    static constexpr int kMaxKeys = 1000;
    enum class UnlockMode {
        unlockRandomVideoReward =
            0,                  // pay priceRandomUnlock coins for a roulette; a video grants rewardAmount
        unlockChest = 1,        // items come from chest rewards
        unlockVideoReward = 2,  // each item unlocks after its priceInVideos videos
    };

    std::string id;
    /// Title shown for the category in the shop.
    std::string categoryName;
    /// Shown as coming soon; nothing can be unlocked in it.
    bool comingSoon = false;
    UnlockMode unlockBy = UnlockMode::unlockRandomVideoReward;
    /// Coins for one random unlock.
    int priceRandomUnlock = 0;
    /// Coins granted by the category's rewarded-video button.
    int rewardAmount = 0;
    int keyRequires = 0;
    std::vector<ItemInfo*> items;

    /// Not coming soon, unlocked by the random roulette, and some item still locked.
    bool CanUnlockSomething() const;
    /// The coin balance covers priceRandomUnlock.
    bool HasResourcesNeededToUnlock() const;

    /// Every CategoryInfo of the "Categories" folder, loaded on first read.
    static std::vector<CategoryInfo*>& categories();
    static void setCategories(std::vector<CategoryInfo*> value);

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
