/*
 * Runs a shop visit as a coroutine that presses and releases named buttons and then reads the
 * game's state to learn what happened. Begin() starts Visit(), which asks affordable() for a
 * category, walks to its tab and page, spins the roulette and books the coins that went, until
 * nothing suitable is left or a step fails. A tap spans two frames: tapAt() presses, and the
 * coroutine lifts the finger in the next. pressed_ and pressAt_ remember a finger that is down, so
 * that onDisable() can lift it when the visit is cut short.
 */
#include "content/autoplay/ShopVisit.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CategoryInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/TabInfo.h"
#include "game/ui/MainPanel.h"
#include "game/ui/shop/ItemsPanel.h"

namespace thimble {

namespace {

// Pauses between taps, as a person would make them (seconds of game time).
constexpr float kLook = 0.4f;
// A visit that has not closed the shop after this many taps gives up.
constexpr int kMaxTaps = 200;

engine::input::Input* input() {
    return engine::Runtime::current().service<engine::input::Input>();
}

// Both fields at -1 mean that no category was found; callers test only the tab.
struct Target {
    int tab = -1, category = -1;
};

// The first category, in tab order, whose roulette can win something that the coins cover.
Target affordable() {
    // Null entries are passed over but still counted, since the index also names the button: with
    // tabs[0] null and a match in tabs[1], the visit taps "Tab1".
    const std::vector<TabInfo*>& tabs = ResourcesManager::tabs();
    for (size_t t = 0; t < tabs.size(); ++t) {
        if (!tabs[t]) continue;
        for (size_t c = 0; c < tabs[t]->categories.size(); ++c) {
            const CategoryInfo* category = tabs[t]->categories[c];
            if (category && category->CanUnlockSomething() && category->HasResourcesNeededToUnlock())
                return {static_cast<int>(t), static_cast<int>(c)};
        }
    }
    return {};
}

}  // namespace

CategoryInfo* ShopVisit::RouletteToBuy() {
    const Target t = affordable();
    if (t.tab < 0) return nullptr;
    return ResourcesManager::tabs()[static_cast<size_t>(t.tab)]->categories[static_cast<size_t>(t.category)];
}

bool ShopVisit::WorthAVisit() {
    return MainPanel::SomeRandomUnlockIsAffordable();
}

// The two counters restart with each visit, while bought_ keeps its ids until takeBought()
// collects them.
void ShopVisit::Begin() {
    if (running_) return;
    running_ = true;
    itemsWon_ = coinsSpent_ = 0;
    startTask(Visit());
}

// A stop between press and lift would leave the input service with a finger down. Clearing
// running_ lets a later Begin() start again.
void ShopVisit::onDisable() {
    if (pressed_)
        if (engine::input::Input* in = input()) in->release(pressAt_);
    pressed_ = false;
    running_ = false;
}

// Only presses; the caller waits a frame and lifts. False means that nothing was pressed, so there
// is nothing to lift.
bool ShopVisit::tapAt(const std::string& name, engine::Vec2& at) {
    engine::GameObject* o = engine::scenes().findObject(name);
    auto* rect = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
    engine::input::Input* in = input();
    if (!rect || !in) return false;
    const engine::ui::Rect r = rect->screenRect();
    at = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    in->press(at);
    pressed_ = true;
    pressAt_ = at;
    return true;
}

engine::Task ShopVisit::Visit() {
    int taps = 0;
    engine::Vec2 at{0.0f};
    // One tap: down now, up in the next frame, then a look at what it did.
    auto tap = [&](const std::string& name) -> bool {
        // Failed attempts count towards kMaxTaps too.
        ++taps;
        return tapAt(name, at);
    };
    auto lift = [&] {
        if (engine::input::Input* in = input()) in->release(at);
        pressed_ = false;
    };

    if (!tap("ButtonCustomize")) {
        say("the main menu's Customize button is not shown; no visit");
        running_ = false;
        co_return;
    }
    co_await engine::nextFrame();
    lift();
    co_await engine::seconds(kLook);

    // The target is worked out anew after each spin, because the spin has changed the coins and
    // perhaps what is still locked.
    for (Target target = affordable(); target.tab >= 0 && taps < kMaxTaps; target = affordable()) {
        if (ResourcesManager::currentTab() != target.tab) {
            if (!tap("Tab" + std::to_string(target.tab))) break;
            co_await engine::nextFrame();
            lift();
            co_await engine::seconds(kLook);
            // If the tap did not change the tab, trying again would likely go on without end, so
            // the visit leaves.
            if (ResourcesManager::currentTab() != target.tab) break;
        }
        // The position is read again after each tap. Going from category 0 to 2 takes two taps on
        // the next arrow if each turns one page; a page that does not turn is tapped again until
        // kMaxTaps.
        while (ResourcesManager::currentCategory() != target.category && taps < kMaxTaps) {
            const bool forward = ResourcesManager::currentCategory() < target.category;
            if (!tap(forward ? "ButtonNextCategory" : "ButtonPrevCategory")) break;
            co_await engine::nextFrame();
            lift();
            co_await engine::seconds(kLook);  // the page glides over
        }
        if (ResourcesManager::currentCategory() != target.category) break;

        const CategoryInfo* category = ResourcesManager::GetCurrentCategory();
        // Noted before the spin, so that comparing afterwards shows which items it unlocked.
        std::vector<const ItemInfo*> locked;
        if (category)
            for (const ItemInfo* item : category->items)
                if (item && !item->unlocked()) locked.push_back(item);
        const int before = ResourcesManager::coins();
        if (!tap("ButtonRandomUnlock")) break;
        co_await engine::nextFrame();
        lift();
        co_await engine::nextFrame();  // the lift reaches the button: its click
        // The price is measured as the drop in coins: 500 before and 400 after make 100. No drop
        // means that the spin did not start.
        const int paid = before - ResourcesManager::coins();
        if (paid <= 0) {
            say("the roulette of \"" + (category ? category->categoryName : std::string()) +
                "\" took nothing; leaving");
            break;
        }
        // The items are compared only after the roulette has stopped; without a panel instance
        // there is no wait.
        const ItemsPanel* shop = ItemsPanel::instance();
        while (shop && shop->rouletteRunning()) co_await engine::nextFrame();
        ++itemsWon_;
        coinsSpent_ += paid;
        for (const ItemInfo* item : locked)
            if (item->unlocked()) bought_.push_back(item->id);
        say("spun \"" + (category ? category->categoryName : std::string()) + "\" for " +
            std::to_string(paid) + " coins, " + std::to_string(ResourcesManager::coins()) + " left");
        co_await engine::seconds(kLook);
    }

    // The breaks above all lead here, so the shop gets its closing tap however the buying ended.
    if (tap("ButtonCloseShop")) {
        co_await engine::nextFrame();
        lift();
        co_await engine::nextFrame();
    }
    if (ItemsPanel* shop = ItemsPanel::instance(); shop && shop->isActiveAndEnabled()) {
        say("the close button did not close the shop; closing it directly");
        shop->CloseAction();
    }
    say("won " + std::to_string(itemsWon_) + " item" + (itemsWon_ == 1 ? "" : "s") + " for " +
        std::to_string(coinsSpent_) + " coins");
    running_ = false;
}

}  // namespace thimble
