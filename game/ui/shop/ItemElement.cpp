#include "game/ui/shop/ItemElement.h"

#include "game/economy/CategoryInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/economy/TabInfo.h"
#include "game/ui/shop/CategoryGroup.h"
#include "game/ui/shop/ItemsPanel.h"

namespace thimble {

namespace {

void show(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}
void show(engine::Component* c, bool shown) {
    if (c) c->gameObject().setActive(shown);
}

}  // namespace

void ItemElement::onCreate() {
    if (button) button->onClick.add(this, &ItemElement::ActionButton);
}

void ItemElement::onDestroy() {
    if (button) button->onClick.remove(this, &ItemElement::ActionButton);
}

// Selections made while the slot is disabled are not heard; the next draw corrects the frame,
// since it asks the item itself.
void ItemElement::onEnable() {
    ItemInfo::OnSelectItem.add(this, &ItemElement::OnSelectItemListener);
}

void ItemElement::onDisable() {
    ItemInfo::OnSelectItem.remove(this, &ItemElement::OnSelectItemListener);
    if (background) background->color = kRestColor;  // a flash cut short does not stay lit
}

CategoryInfo* ItemElement::category() const {
    const TabInfo* tab = ResourcesManager::GetCurrentTab();
    if (!tab || categoryIndex < 0 || static_cast<size_t>(categoryIndex) >= tab->categories.size())
        return nullptr;
    return tab->categories[static_cast<size_t>(categoryIndex)];
}

ItemInfo* ItemElement::item() const {
    const CategoryInfo* c = category();
    if (!c || index < 0 || static_cast<size_t>(index) >= c->items.size()) return nullptr;
    return c->items[static_cast<size_t>(index)];
}

void ItemElement::Setup(int category, int itemIndex) {
    categoryIndex = category;
    index = itemIndex;
    // Ends a flash begun for the previous item. The stopped task no longer restores the colour, so
    // the next line does it.
    stopAllTasks();
    if (background) background->color = kRestColor;
    draw();
}

void ItemElement::draw() {
    const ItemInfo* i = item();
    const CategoryInfo* c = category();
    if (!i || !c) return;
    const bool video = c->unlockBy == CategoryInfo::UnlockMode::unlockVideoReward;
    const bool unlocked = i->unlocked();
    if (icon) icon->sprite = i->icon;
    if (hideIcon) hideIcon->sprite = i->icon;
    show(icon.get(), unlocked || video);
    show(hideIcon.get(), !unlocked && !video);
    // Every locked item wears the lock, so a faded icon reads as "not yours yet", not as missing.
    show(lockIcon.get(), !unlocked);
    show(buttonAd.get(), video && !unlocked);
    // The progress belongs to video items; elsewhere it would only read 0/0.
    show(amount.get(), video);
    show(fill.get(), video);
    if (video) {
        const int watched = i->currentVideosWatched();
        const int price = i->priceInVideos;
        if (amount) amount->text = std::to_string(watched) + "/" + std::to_string(price);
        // In doubles: a price or count at the top of the int range has no "+ 1" in an int.
        if (fill)
            fill->setFillAmount(static_cast<float>((static_cast<double>(watched) + 1.0) /
                                                   (static_cast<double>(price) + 1.0)));
    }
    show(frame.get(), i->selected() && !i->noSelectable);
}

void ItemElement::ActionButton() {
    ItemInfo* i = item();
    const CategoryInfo* c = category();
    if (!i || !c) return;
    // While the page's roulette plays, its item is already won but not yet shown: wait for it.
    if (const ItemsPanel* panel = ItemsPanel::instance())
        if (const CategoryGroup* page = panel->page(categoryIndex); page && page->rouletteRunning()) return;
    if (i->unlocked()) {
        i->SelectItem();  // every shown slot hears it and moves its frame
    } else if (c->unlockBy == CategoryInfo::UnlockMode::unlockVideoReward) {
        OnGetReward();
    }
}

void ItemElement::OnGetReward() {
    const ItemInfo* i = item();
    if (!i) return;
    ItemInfo::NotifyWatchVideoItem(i->id);
    draw();
}

// The tab id is ignored and the item id alone decides; a slot that does not match hides its frame,
// which is how the previous selection loses it.
void ItemElement::OnSelectItemListener(const std::string&, const std::string& id) {
    const ItemInfo* i = item();
    show(frame.get(), i && i->id == id && !i->noSelectable);
}

void ItemElement::UnlockItem() {
    // After a roulette the item is already unlocked, so this repeats the flag and the redraw is
    // what the player sees.
    if (ItemInfo* i = item()) i->setUnlocked(true);
    draw();
}

void ItemElement::Focus() {
    startTask(WaitFocus());
}

engine::Task ItemElement::WaitFocus() {
    const SetupInfo* setup = ResourcesManager::setup();
    // The fallback of 0.1 seconds is shorter than the roulette's fallback step of 0.15, so one
    // slot goes dark before the next lights up.
    const float hold = setup ? setup->timeItemFocusFade : 0.1f;
    if (background) background->color = kFocusColor;
    co_await engine::seconds(hold);
    if (background) background->color = kRestColor;
    co_await engine::endOfFrame();
}

}  // namespace thimble
