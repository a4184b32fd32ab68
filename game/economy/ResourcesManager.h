#pragma once
// The game's static access to the player's wallet (coins and keys in the store), the settings
// asset, and the shop catalogues (tabs, categories, items, level-gated elements) with the shop's
// current tab and category.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/util/GameStatics.h"

namespace thimble {

class CategoryInfo;
class ItemInfo;
class SetupInfo;
class TabInfo;
class UnlockableElementInfo;

struct ResourcesManager {
    using EventHandler = engine::Event<>::Handler;
    using EventHandlerInt = engine::Event<int>::Handler;

    // --- Wallet ---------------------------------------------------------------------------
    /// Coin balance under "coins" (0 when absent). Not clamped: spenders check it themselves.
    static int coins();
    /// Stores the balance as given (negative too), then raises OnChangeCoins even if unchanged.
    static void setCoins(int value);
    /// Key balance under "keys"; the same rules as coins.
    static int keys();
    static void setKeys(int value);

    static inline StaticEvent<> OnChangeCoins;
    static inline StaticEvent<> OnChangeKeys;
    static void NotifyChangeCoins();
    static void NotifyChangeKeys();

    /// The settings asset "Setup/SetupInfo", loaded on first use. nullptr while it is missing (it
    /// is looked for again on the next call).
    static SetupInfo* setup();
    /// Replaces the cached settings asset; later reads return it without loading.
    static void setSetup(SetupInfo* value);
    /// Why setup() is null: the asset is missing or did not load (its file and field); empty
    /// when it loaded.
    static std::string setupProblem();

    // --- Catalogues -----------------------------------------------------------------------
    /// Every TabInfo of "Tabs", in folder order, loaded on first read.
    static std::vector<TabInfo*>& tabs();
    static void setTabs(std::vector<TabInfo*> value);
    /// Every CategoryInfo of "Categories".
    static std::vector<CategoryInfo*>& categories();
    static void setCategories(std::vector<CategoryInfo*> value);
    /// Every ItemInfo of "Items".
    static std::vector<ItemInfo*>& items();
    static void setItems(std::vector<ItemInfo*> value);
    /// Every UnlockableElementInfo of "UnlokableElements", sorted by unlockAtLevel (equal levels
    /// in no particular order). The setter takes the list as it is.
    static std::vector<UnlockableElementInfo*>& unlockableElements();
    static void setUnlockableElements(std::vector<UnlockableElementInfo*> value);

    /// Three-way order of two elements by unlockAtLevel: negative, 0 (same level) or positive.
    static int CompareElements(const UnlockableElementInfo* x, const UnlockableElementInfo* y);
    using ElementComparer = std::function<int(const UnlockableElementInfo*, const UnlockableElementInfo*)>;
    /// A new comparer that orders by CompareElements.
    static ElementComparer sortUnlockableElementsByLevel();
    /// Sorts `list` in place by level (not stable) and returns it.
    static std::vector<UnlockableElementInfo*>& SortUnlockableElementList(
        std::vector<UnlockableElementInfo*>& list);

    // --- Shop position (memory only; starts at 0 with each asset database) -----------------
    /// Index of the current tab in tabs().
    static int currentTab();
    /// Clamps into the tab list; when the index changes, raises OnChangeTab(tab) and then
    /// OnChangeCategory(currentCategory()).
    static void setCurrentTab(int value);
    /// Index of the current category within the current tab's categories.
    static int currentCategory();
    /// Clamps into the current tab's categories; raises OnChangeCategory when it changes.
    static void setCurrentCategory(int value);

    static inline StaticEvent<int> OnChangeTab;
    static inline StaticEvent<int> OnChangeCategory;
    static void NotifyChangeTab(int tab);
    static void NotifyChangeCategory(int category);

    /// tabs()[currentTab()], or nullptr when there are no tabs.
    static TabInfo* GetCurrentTab();
    /// The current tab's category at currentCategory(), or nullptr when there is none.
    static CategoryInfo* GetCurrentCategory();
    /// The first element (by level) whose unlockAtLevel is currentLevel + 1 (and at least 1): the
    /// one that finishing the running level unlocks. nullptr when there is none.
    static UnlockableElementInfo* GetCurrentUnlockableElement();
    /// The first element (by level) above currentLevel + 1: the goal after that. nullptr if none.
    /// `besides` is passed over: the end screen passes the garment just played, which a level
    /// may bring before it unlocks (a garment chosen on the command line) and is no goal to come.
    static UnlockableElementInfo* GetNextUnlockableElement(const UnlockableElementInfo* besides = nullptr);
    /// Whether a coming-soon category lists the item: nothing can unlock it yet.
    static bool IsComingSoon(const ItemInfo* item);
    /// A uniformly random item of items() that is still locked (despite the name) and not coming
    /// soon; nullptr when there is none. What a chest or a gift offers.
    static ItemInfo* GetRandomUnlockedItem();
};

}  // namespace thimble
