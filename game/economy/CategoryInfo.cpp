/*
 * Judges from the content and the saved item flags whether a category still has something to win,
 * and reads a category from its asset. The list is loaded once per asset database and handed out
 * by reference. ResourcesManager keeps its own cache of the same folder, so setting one list
 * leaves the other as it was.
 */
#include "game/economy/CategoryInfo.h"

#include "game/economy/CatalogueCache.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"

namespace thimble {

namespace {
detail::CatalogueCache<std::vector<CategoryInfo*>> categoriesR;
}  // namespace

bool CategoryInfo::CanUnlockSomething() const {
    if (comingSoon || unlockBy != UnlockMode::unlockRandomVideoReward) return false;
    // The start flag is tested besides the saved state, so a starting item never counts as
    // something to win, even if the store holds it as locked.
    for (const ItemInfo* item : items)
        if (item && !item->unlocked() && !item->unlockedAtStart) return true;
    return false;
}

bool CategoryInfo::HasResourcesNeededToUnlock() const {
    // An equal balance is enough: 500 coins cover a price of 500.
    return ResourcesManager::coins() >= priceRandomUnlock;
}

std::vector<CategoryInfo*>& CategoryInfo::categories() {
    return categoriesR.get([] { return detail::loadFolder<CategoryInfo>("Categories"); });
}

void CategoryInfo::setCategories(std::vector<CategoryInfo*> value) {
    categoriesR.set(std::move(value));
}

void CategoryInfo::read(engine::assets::Reader& reader) {
    reader.required("id", id);
    reader.optional("categoryName", categoryName);
    reader.optional("comingSoon", comingSoon);
    reader.optionalEnum("unlockBy", unlockBy,
                        {"unlockRandomVideoReward", "unlockChest", "unlockVideoReward"});
    reader.optional("priceRandomUnlock", priceRandomUnlock);
    reader.optional("rewardAmount", rewardAmount);
    reader.optional("keyRequires", keyRequires);
    reader.refListLeavingOut("items", items);

    // A negative price would pay the player for a spin, a huge one is a typo.
    reader.range("priceRandomUnlock", priceRandomUnlock, 0, kMaxCoins, "coins");
    reader.range("rewardAmount", rewardAmount, 0, kMaxCoins, "coins");
    reader.range("keyRequires", keyRequires, 0, kMaxKeys, "keys");
}

}  // namespace thimble
