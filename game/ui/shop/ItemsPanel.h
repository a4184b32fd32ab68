#pragma once
// The customization shop: the catalogue's tabs, the current tab's categories as the pages of a
// paged view (one grid of item slots each), the title and page dots of the current category, the
// arrows between categories and the close button back to the main menu. The view's page and the
// current category are kept together both ways: an arrow turns the page, a swipe changes the
// category.

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace thimble {

class CategoryGroup;
class TabButton;
class UnlockModeHeader;

class ItemsPanel : public engine::Component {
public:
    /// The scene's shop (the rule of engine::SceneSingleton), registered when it is created, shown
    /// or not.
    static ItemsPanel* instance() { return instanceR.get(); }
    static void setInstance(ItemsPanel* panel) { instanceR.set(panel); }

    engine::Ref<engine::ui::Button> buttonClose;
    /// One per tab of the catalogue, in catalogue order; buttons beyond the tabs are hidden.
    std::vector<engine::Ref<TabButton>> tabs;
    /// The pages, at least as many as the largest tab has categories; pages beyond the current
    /// tab's categories are hidden, so the view pages through exactly that tab's categories.
    std::vector<engine::Ref<CategoryGroup>> categoryGroups;
    /// The current category's name.
    engine::Ref<engine::ui::Text> indexTitle;
    /// Page dots: the current category's is on; dots beyond the tab's categories are hidden.
    std::vector<engine::Ref<engine::ui::Toggle>> indexPages;
    engine::Ref<engine::ui::Button> buttonPrev;
    engine::Ref<engine::ui::Button> buttonNext;
    /// The paged view whose pages are the category groups.
    engine::Ref<engine::ui::ScrollSnap> categoryView;
    /// Draws itself; the panel leaves it alone.
    engine::Ref<UnlockModeHeader> unlockModeHeader;

    /// Draws the tabs and the current tab's pages, and shows the current category.
    void Setup();
    /// Draws the current tab's pages.
    void SetCategories();
    void ButtonPrev();
    void ButtonNext();
    /// The view settled on page `category`: it becomes the current category.
    void SnapToCategory(int category);
    /// Hides the shop and shows the main menu.
    void CloseAction();
    void SetIndexPage(int index);
    void OnChangeTabListener(int index);
    /// Shows the category's title and dot, turns the view to its page, and hides the arrow that
    /// would lead nowhere.
    void OnChangeCategoryListener(int index);

    /// Some page's roulette is running (a purchase waits for it to end).
    bool rouletteRunning() const;
    /// The page showing category `index` of the current tab, or nullptr.
    CategoryGroup* page(int index) const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static inline engine::SceneSingleton<ItemsPanel> instanceR;
};

}  // namespace thimble
