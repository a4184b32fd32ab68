/*
 * Shows one reward of the set held by ChestsManager and grants it on opening. Setup ties the chest
 * to an id and draws it; a tap runs ButtonAction, then OpenChest, which adds the coins or unlocks
 * the item, marks the reward open and calls Setup again to reveal it.
 */
#include "game/ui/ChestItem.h"

#include <string>

#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"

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
    const bool costsKey = id >= 0;
    // Checked before anything is granted, so a tap without a key changes nothing.
    if (costsKey && ResourcesManager::keys() < 1) return;
    if (r->rewardType == ChestsManager::RewardTypes::Item) {
        if (r->item) ItemInfo::NotifyUnlockItem(r->item->id);
    } else {
        ResourcesManager::setCoins(ResourcesManager::coins() + r->amount);
    }
    // Written to the reward itself, not to this chest, so a second call returns at the top without
    // granting or taking a key again.
    r->open = true;
    if (costsKey) ResourcesManager::setKeys(ResourcesManager::keys() - 1);
    Setup(id, true);
}

}  // namespace thimble
