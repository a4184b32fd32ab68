#include "game/ui/shop/UnlockModeHeader.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/economy/CategoryInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SaveKeys.h"
#include "game/ui/shop/CategoryGroup.h"
#include "game/ui/shop/ItemsPanel.h"
#include "game/util/Counts.h"

namespace thimble {

namespace {

using Mode = CategoryInfo::UnlockMode;

void show(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

bool someLocked(const CategoryInfo& c) {
    return std::any_of(c.items.begin(), c.items.end(), [](const ItemInfo* i) { return i && !i->unlocked(); });
}

bool rouletteRunning() {
    const ItemsPanel* panel = ItemsPanel::instance();
    return panel && panel->rouletteRunning();
}

}  // namespace

void UnlockModeHeader::onCreate() {
    if (buttonRandomUnlock)
        buttonRandomUnlock->OnClickEvent().add(this, &UnlockModeHeader::ActionRandomUnlock);
    if (buttonVideoReward) buttonVideoReward->OnClickEvent().add(this, &UnlockModeHeader::ActionVideoReward);
}

void UnlockModeHeader::onDestroy() {
    if (buttonRandomUnlock)
        buttonRandomUnlock->OnClickEvent().remove(this, &UnlockModeHeader::ActionRandomUnlock);
    if (buttonVideoReward)
        buttonVideoReward->OnClickEvent().remove(this, &UnlockModeHeader::ActionVideoReward);
}

void UnlockModeHeader::onEnable() {
    Setup();
    ResourcesManager::OnChangeCategory.add(this, &UnlockModeHeader::OnChangeCategoryListener);
}

void UnlockModeHeader::onDisable() {
    ResourcesManager::OnChangeCategory.remove(this, &UnlockModeHeader::OnChangeCategoryListener);
}

void UnlockModeHeader::Setup() {
    const CategoryInfo* c = ResourcesManager::GetCurrentCategory();
    const Mode mode = c ? c->unlockBy : Mode::unlockRandomVideoReward;
    const bool open = c && !c->comingSoon;
    show(unlockRandomVideoReward.get(),
         c && mode == Mode::unlockRandomVideoReward && c->CanUnlockSomething());
    // Chest categories say where their items come from and show the keys to open chests with,
    // even once everything is won; video categories show their hint while something is locked.
    show(unlockChest.get(), open && mode == Mode::unlockChest);
    show(unlockVideoReward.get(), open && mode == Mode::unlockVideoReward && someLocked(*c));
    show(soldOut.get(), open && mode != Mode::unlockChest && !someLocked(*c));
    if (!c) return;
    if (mode == Mode::unlockChest) SetKeysAmount(ResourcesManager::keys());
    if (mode == Mode::unlockRandomVideoReward) {
        if (priceRandomUnlockLabel) priceRandomUnlockLabel->text = std::to_string(c->priceRandomUnlock);
        if (rewardAmountLabel) rewardAmountLabel->text = "+" + std::to_string(c->rewardAmount);
    }
    if (UITools::FlexibleUIButton* buy = buttonRandomUnlock.get()) {
        const bool spinning = rouletteRunning();
        buy->interactable = !spinning;
        if (buy->image) buy->image->color.a = spinning ? 0.5f : 1.0f;
    }
}

void UnlockModeHeader::OnChangeCategoryListener(int) {
    Setup();
}

void UnlockModeHeader::SetKeysAmount(int amount) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) keys[i]->setIsOn(static_cast<int>(i) < amount);
}

void UnlockModeHeader::ActionRandomUnlock() {
    CategoryInfo* c = ResourcesManager::GetCurrentCategory();
    ItemsPanel* panel = ItemsPanel::instance();
    CategoryGroup* page = panel ? panel->page(ResourcesManager::currentCategory()) : nullptr;
    if (!c || !page || c->comingSoon || c->unlockBy != Mode::unlockRandomVideoReward) return;
    // One purchase at a time: a second press during a spin would pay for a roulette with the
    // same items still on show.
    if (panel->rouletteRunning()) return;
    if (ResourcesManager::coins() < c->priceRandomUnlock) return;
    std::vector<int> order = page->RouletteOrder();
    if (order.empty()) {
        Setup();  // nothing left to win: no charge, and the offer goes
        return;
    }
    ItemInfo* won = c->items[static_cast<size_t>(order.back())];
    {
        // Paid and won together: a game killed in between keeps neither, and closing the shop
        // during the show keeps both.
        engine::prefs::Transaction purchase;
        ResourcesManager::setCoins(AddSaturated(
            ResourcesManager::coins(), -static_cast<int64_t>(c->priceRandomUnlock), SaveKeys::kCoins));
        won->setUnlocked(true);
        purchase.commit();
    }
    page->InitRoulette(std::move(order));
    Setup();
}

void UnlockModeHeader::ActionVideoReward() {
    OnGetReward();
}

void UnlockModeHeader::OnGetReward() {
    const CategoryInfo* c = ResourcesManager::GetCurrentCategory();
    if (c)
        ResourcesManager::setCoins(
            AddSaturated(ResourcesManager::coins(), c->rewardAmount, SaveKeys::kCoins));
}

}  // namespace thimble
