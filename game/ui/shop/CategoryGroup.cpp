/*
 * Fills a shop page's slots from the current tab and runs the roulette as a coroutine over them.
 * RouletteOrder supplies the positions and InitRoulette starts the task that flashes them. The
 * spinning_ flag covers the whole show, and other shop code reads it through rouletteRunning to
 * hold back presses.
 */
#include "game/ui/shop/CategoryGroup.h"

#include "game/economy/CategoryInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/economy/TabInfo.h"
#include "game/ui/shop/ItemElement.h"
#include "game/ui/shop/ItemsPanel.h"
#include "game/ui/shop/UnlockModeHeader.h"
#include "game/util/TorvelUtils.h"

namespace thimble {

CategoryInfo* CategoryGroup::category() const {
    const TabInfo* tab = ResourcesManager::GetCurrentTab();
    if (!tab || index < 0 || static_cast<size_t>(index) >= tab->categories.size()) return nullptr;
    return tab->categories[static_cast<size_t>(index)];
}

void CategoryGroup::Setup(int categoryIndex) {
    index = categoryIndex;
    stopAllTasks();
    roulette_ = {};
    spinning_ = false;
    const CategoryInfo* c = category();
    // A page with no category behind it is treated as coming soon, which also keeps the loop below
    // from reading a null c.
    const bool soon = !c || c->comingSoon;
    if (comingSoon) comingSoon->setActive(soon);
    for (size_t i = 0; i < items.size(); ++i) {
        ItemElement* slot = items[i].get();
        if (!slot) continue;
        const bool shown = !soon && i < c->items.size();
        slot->gameObject().setActive(shown);
        if (shown) slot->Setup(categoryIndex, static_cast<int>(i));
    }
}

std::vector<int> CategoryGroup::RouletteOrder() const {
    std::vector<int> order;
    const CategoryInfo* c = category();
    if (!c) return order;
    for (size_t i = 0; i < c->items.size(); ++i)
        if (c->items[i] && !c->items[i]->unlocked()) order.push_back(static_cast<int>(i));
    TorvelUtils::Shuffle(order);
    return order;
}

void CategoryGroup::InitRoulette(std::vector<int> order) {
    // WaitRoulette reads order.back(), so an empty order must not get past here.
    if (order.empty()) return;
    stopTask(roulette_);
    // Raised before the task starts, so the page already counts as spinning when its first step
    // runs.
    spinning_ = true;
    roulette_ = startTask(WaitRoulette(std::move(order)));
}

void CategoryGroup::onDisable() {
    roulette_ = {};
    // A show cut short does not reach the line that clears the flag, and presses on the page's
    // slots would stay blocked.
    spinning_ = false;
}

// The order is taken by value so that it lives in the coroutine's frame across the waits. With the
// fallback step of 0.15 and the order 4, 0, 2, the slots flash in that sequence, and after about
// 0.45 seconds slot 2 is shown unlocked.
engine::Task CategoryGroup::WaitRoulette(std::vector<int> order) {
    const SetupInfo* setup = ResourcesManager::setup();
    const float step = setup ? setup->timeRoulette : 0.15f;
    const auto slot = [this](int position) -> ItemElement* {
        return position >= 0 && static_cast<size_t>(position) < items.size()
                   ? items[static_cast<size_t>(position)].get()
                   : nullptr;
    };
    for (int position : order) {
        if (ItemElement* s = slot(position)) s->Focus();
        co_await engine::seconds(step);
    }
    co_await engine::endOfFrame();
    if (ItemElement* won = slot(order.back())) won->UnlockItem();
    spinning_ = false;
    // The buy button waited for the spin; and with the last item won there is nothing left to buy.
    if (ItemsPanel* panel = ItemsPanel::instance(); panel && panel->unlockModeHeader)
        panel->unlockModeHeader->Setup();
}

}  // namespace thimble
