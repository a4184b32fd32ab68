/*
 * Holds the wallet, the settings asset, the shop catalogues and the shop's current place behind
 * static functions. Coins and keys live in the store and are read from it on each call; the rest
 * sits in caches tied to the asset database, so its pointers must not be kept beyond that
 * database. Setters write first and notify afterwards, so a listener that reads back sees the new
 * value. The unlock queries combine the catalogues with the current level and the items' saved
 * flags.
 */
#include "game/economy/ResourcesManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/prefs/prefs.h"
#include "game/economy/CatalogueCache.h"
#include "game/economy/CategoryInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/SaveKeys.h"
#include "game/economy/SetupInfo.h"
#include "game/economy/TabInfo.h"
#include "game/economy/UnlockableElementInfo.h"
#include "game/levelflow/LevelManager.h"
#include "game/util/TorvelUtils.h"

namespace thimble {

namespace {

constexpr const char* kSetupPath = "Setup/SetupInfo";

// Tells three cases apart: loaded (setupR set), missing (setupR null, malformed false, so it is
// looked for again) and broken (malformed true, so it is not).
struct SetupState {
    SetupInfo* setupR = nullptr;
    bool malformed = false;  // reported once; looking again would only report it again
    // The text of the load error; empty while the asset is merely missing.
    std::string problem;
};

// The shop's place; memory only, so it starts at 0 with each asset database (each run).
struct ShopPosition {
    int currentTabR = 0;
    int currentCategoryR = 0;
};

detail::CatalogueCache<SetupState> setupR;
detail::CatalogueCache<std::vector<TabInfo*>> tabsR;
detail::CatalogueCache<std::vector<CategoryInfo*>> categoriesR;
detail::CatalogueCache<std::vector<ItemInfo*>> itemsR;
detail::CatalogueCache<std::vector<UnlockableElementInfo*>> unlockableElementsR;
detail::CatalogueCache<ShopPosition> shopR;

// The reference points into the cache, so writing through it moves the shop. Without an asset
// database the cache keeps nothing, and each call starts again at 0.
ShopPosition& shop() {
    return shopR.get([] { return ShopPosition{}; });
}

// A load that throws marks the settings as malformed. One that returns nullptr leaves the mark
// off, which lets setup() try again.
SetupState loadSetup() {
    try {
        return {engine::assets::database().load<SetupInfo>(kSetupPath), false, {}};
    } catch (const engine::assets::AssetError& e) {
        engine::log().error(std::string("economy: the settings asset ") + kSetupPath +
                            " did not load: " + e.what());
        return {nullptr, true, e.what()};
    }
}

// Gives 0 for an empty list instead of -1, because std::clamp needs an upper bound that is not
// below the lower one.
int lastIndex(size_t count) {
    return count == 0 ? 0 : static_cast<int>(count) - 1;
}

int categoryCountOfCurrentTab() {
    const TabInfo* tab = ResourcesManager::GetCurrentTab();
    return tab ? static_cast<int>(tab->categories.size()) : 0;
}

}  // namespace

// --- Wallet -----------------------------------------------------------------------------------

int ResourcesManager::coins() {
    return engine::prefs::store().getInt(SaveKeys::kCoins, 0);
}

void ResourcesManager::setCoins(int value) {
    // The store is written before the event, so a listener that calls coins() gets the new
    // balance.
    engine::prefs::store().setInt(SaveKeys::kCoins, value);
    NotifyChangeCoins();
}

int ResourcesManager::keys() {
    return engine::prefs::store().getInt(SaveKeys::kKeys, 0);
}

void ResourcesManager::setKeys(int value) {
    engine::prefs::store().setInt(SaveKeys::kKeys, value);
    NotifyChangeKeys();
}

void ResourcesManager::NotifyChangeCoins() {
    if (OnChangeCoins.hasListeners()) OnChangeCoins.raise();
}

void ResourcesManager::NotifyChangeKeys() {
    if (OnChangeKeys.hasListeners()) OnChangeKeys.raise();
}

SetupInfo* ResourcesManager::setup() {
    // A new database starts with nothing cached; a missing asset is looked for again next time.
    SetupState& state = setupR.get([] { return SetupState{}; });
    // The state is a reference into the cache, so the result of this load, error text included, is
    // kept for the next call.
    if (!state.setupR && !state.malformed) state = loadSetup();
    return state.setupR;
}

void ResourcesManager::setSetup(SetupInfo* value) {
    // Also clears an earlier error. Setting nullptr makes the next setup() load the asset itself.
    setupR.set({value, false, {}});
}

std::string ResourcesManager::setupProblem() {
    // This call comes first because it is what attempts the load and fills in the problem read
    // below.
    if (setup()) return {};
    const SetupState& state = setupR.get([] { return SetupState{}; });
    if (!state.problem.empty()) return state.problem;
    return std::string("the settings asset ") + kSetupPath + ".json is missing";
}

// --- Catalogues -------------------------------------------------------------------------------

std::vector<TabInfo*>& ResourcesManager::tabs() {
    return tabsR.get([] { return detail::loadFolder<TabInfo>("Tabs"); });
}
void ResourcesManager::setTabs(std::vector<TabInfo*> value) {
    tabsR.set(std::move(value));
}

std::vector<CategoryInfo*>& ResourcesManager::categories() {
    return categoriesR.get([] { return detail::loadFolder<CategoryInfo>("Categories"); });
}
void ResourcesManager::setCategories(std::vector<CategoryInfo*> value) {
    categoriesR.set(std::move(value));
}

std::vector<ItemInfo*>& ResourcesManager::items() {
    return itemsR.get([] { return detail::loadFolder<ItemInfo>("Items"); });
}
void ResourcesManager::setItems(std::vector<ItemInfo*> value) {
    itemsR.set(std::move(value));
}

std::vector<UnlockableElementInfo*>& ResourcesManager::unlockableElements() {
    return unlockableElementsR.get([] {
        std::vector<UnlockableElementInfo*> list =
            detail::loadFolder<UnlockableElementInfo>("UnlokableElements");
        // The two element queries take the first match, so GetNextUnlockableElement() finds the
        // nearest goal only in a list sorted by level. A list given to setUnlockableElements()
        // must already be in that order.
        SortUnlockableElementList(list);
        return list;
    });
}
void ResourcesManager::setUnlockableElements(std::vector<UnlockableElementInfo*> value) {
    unlockableElementsR.set(std::move(value));
}

// A null against an element gives 0 - 1 = -1, and two nulls give 0. Levels are compared rather
// than subtracted, so extreme values cannot overflow.
int ResourcesManager::CompareElements(const UnlockableElementInfo* x, const UnlockableElementInfo* y) {
    // Loaded lists hold no nulls; a list set by hand might, and they go first.
    if (!x || !y) return (x ? 1 : 0) - (y ? 1 : 0);
    if (x->unlockAtLevel < y->unlockAtLevel) return -1;
    return x->unlockAtLevel > y->unlockAtLevel ? 1 : 0;
}

ResourcesManager::ElementComparer ResourcesManager::sortUnlockableElementsByLevel() {
    return &CompareElements;
}

std::vector<UnlockableElementInfo*>& ResourcesManager::SortUnlockableElementList(
    std::vector<UnlockableElementInfo*>& list) {
    const ElementComparer compare = sortUnlockableElementsByLevel();
    std::sort(list.begin(), list.end(), [&](const UnlockableElementInfo* x, const UnlockableElementInfo* y) {
        // Strictly below 0: std::sort requires that equal elements do not count as less than each
        // other.
        return compare(x, y) < 0;
    });
    return list;
}

// --- Shop position ----------------------------------------------------------------------------

int ResourcesManager::currentTab() {
    return shop().currentTabR;
}

void ResourcesManager::setCurrentTab(int value) {
    ShopPosition& pos = shop();
    // With three tabs, 7 becomes 2 and -1 becomes 0.
    const int tab = std::clamp(value, 0, lastIndex(tabs().size()));
    if (tab == pos.currentTabR) return;
    // Must be set before the category is clamped, since categoryCountOfCurrentTab() looks up the
    // tab through this index. Going from category 4 to a tab with three categories gives 2.
    pos.currentTabR = tab;
    // The category index is kept when the new tab has that many categories; otherwise it is
    // clamped into the new tab's range (0 for a tab without categories), so that the listeners of
    // OnChangeCategory, and GetCurrentCategory(), never see an index outside the current tab.
    pos.currentCategoryR = std::clamp(pos.currentCategoryR, 0, std::max(categoryCountOfCurrentTab() - 1, 0));
    NotifyChangeTab(tab);
    // Raised even when the index stayed the same, because it now stands for a category of another
    // tab. The index is read again here, as a listener of the tab event may have moved it.
    NotifyChangeCategory(currentCategory());
}

int ResourcesManager::currentCategory() {
    return shop().currentCategoryR;
}

void ResourcesManager::setCurrentCategory(int value) {
    ShopPosition& pos = shop();
    // A tab without categories gives max(0 - 1, 0) = 0, so the only index left is 0.
    const int category = std::clamp(value, 0, std::max(categoryCountOfCurrentTab() - 1, 0));
    if (category == pos.currentCategoryR) return;
    pos.currentCategoryR = category;
    NotifyChangeCategory(category);
}

void ResourcesManager::NotifyChangeTab(int tab) {
    if (OnChangeTab.hasListeners()) OnChangeTab.raise(tab);
}

void ResourcesManager::NotifyChangeCategory(int category) {
    if (OnChangeCategory.hasListeners()) OnChangeCategory.raise(category);
}

TabInfo* ResourcesManager::GetCurrentTab() {
    const std::vector<TabInfo*>& list = tabs();
    const int index = currentTab();
    // The check is needed although the setter clamps: the list may be empty, and setTabs() can put
    // in a shorter one without touching the index.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

CategoryInfo* ResourcesManager::GetCurrentCategory() {
    const TabInfo* tab = GetCurrentTab();
    if (!tab) return nullptr;
    const int index = currentCategory();
    return index >= 0 && static_cast<size_t>(index) < tab->categories.size()
               ? tab->categories[static_cast<size_t>(index)]
               : nullptr;
}

UnlockableElementInfo* ResourcesManager::GetCurrentUnlockableElement() {
    // At the last level there is no next one, rather than a wrap to the most negative.
    const int64_t level = static_cast<int64_t>(LevelManager::currentLevel()) + 1;
    // At level 4 this looks for an element with unlockAtLevel 5. The test for at least 1 keeps
    // elements at level 0 or below from ever matching.
    for (UnlockableElementInfo* element : unlockableElements())
        if (element && element->unlockAtLevel >= 1 && element->unlockAtLevel == level) return element;
    return nullptr;
}

UnlockableElementInfo* ResourcesManager::GetNextUnlockableElement(const UnlockableElementInfo* besides) {
    const int64_t level = static_cast<int64_t>(LevelManager::currentLevel()) + 1;
    // At level 4, with elements at 5, 8 and 12, the answer is the one at 8; if that one is passed
    // as besides, it is the one at 12.
    for (UnlockableElementInfo* element : unlockableElements())
        if (element && element != besides && element->unlockAtLevel > level) return element;
    return nullptr;
}

bool ResourcesManager::IsComingSoon(const ItemInfo* item) {
    // One coming-soon category is enough, even if another category that is open lists the same
    // item.
    for (const CategoryInfo* category : categories())
        if (category && category->comingSoon &&
            std::find(category->items.begin(), category->items.end(), item) != category->items.end())
            return true;
    return false;
}

ItemInfo* ResourcesManager::GetRandomUnlockedItem() {
    std::vector<ItemInfo*> locked;
    // A coming-soon item won now would stay behind the shop's "coming soon" cover for good.
    for (ItemInfo* item : items())
        if (item && !item->unlocked() && !IsComingSoon(item)) locked.push_back(item);
    if (locked.empty()) return nullptr;
    // The shuffle makes the first entry the random pick. Nothing is unlocked here; the caller only
    // gets the item.
    TorvelUtils::Shuffle(locked);
    return locked.front();
}

}  // namespace thimble
