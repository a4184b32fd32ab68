#include "game/ui/ChestItem.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SaveKeys.h"
#include "game/economy/SetupInfo.h"
#include "game/util/Counts.h"

namespace thimble {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

void ChestItem::onCreate() {
    if (openButton) openButton->onClick.add(this, &ChestItem::ButtonAction);
}

void ChestItem::onDestroy() {
    if (openButton) openButton->onClick.remove(this, &ChestItem::ButtonAction);
}

ChestsManager::Reward ChestItem::reward() const {
    if (id < 0) return ChestsManager::giftReward;
    const auto index = static_cast<size_t>(id);
    // An id past the end gives nullptr, on which Setup hides both displays and OpenChest returns
    // without taking a key.
    return index < ChestsManager::rewards.size() ? ChestsManager::rewards[index] : nullptr;
}

void ChestItem::Setup(int chestId, bool isOpen) {
    id = chestId;
    open = isOpen;
    if (const SetupInfo* setup = ResourcesManager::setup(); setup && chestIcon)
        chestIcon->sprite = isOpen ? setup->openChestIcon : setup->closeChestIcon;
    show(radial, isOpen);
    const ChestsManager::Reward r = reward();
    if (!r) {
        // A chest authored beyond the rewards drawn shows nothing.
        show(item, false);
        show(coins, false);
        return;
    }
    if (r->rewardType == ChestsManager::RewardTypes::Item) {
        if (itemIcon && r->item) itemIcon->sprite = r->item->icon;
        show(item, isOpen);
        show(coins, false);
    } else {
        // Filled in even while closed; only the display's visibility depends on isOpen.
        if (coinsAmount) coinsAmount->text = std::to_string(r->amount);
        show(coins, isOpen);
        show(item, false);
    }
}

void ChestItem::ButtonAction() {
    if (id >= 0) OpenChest();
}

void ChestItem::OpenChest() {
    const ChestsManager::Reward r = reward();
    if (!r || r->open) return;
    if (id >= 0 && ResourcesManager::keys() < 1) return;
    // An item the player already owns (won meanwhile in the shop or from the gift) grants nothing,
    // so its chest opens without taking the key.
    const bool isItem = r->rewardType == ChestsManager::RewardTypes::Item;
    const bool grants = !isItem || (r->item && !r->item->unlocked());
    const bool costsKey = id >= 0 && grants;
    {
        // The reward and the key it costs are one change: a game killed in between keeps neither.
        engine::prefs::Transaction opening;
        if (isItem) {
            if (grants) ItemInfo::NotifyUnlockItem(r->item->id);
        } else {
            ResourcesManager::setCoins(AddSaturated(ResourcesManager::coins(), r->amount, SaveKeys::kCoins));
        }
        if (costsKey) ResourcesManager::setKeys(AddSaturated(ResourcesManager::keys(), -1, SaveKeys::kKeys));
        opening.commit();
    }
    r->open = true;
    Setup(id, true);
}

}  // namespace thimble
