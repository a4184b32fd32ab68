/*
 * Runs the shop screen by keeping its widgets in step with the current tab and category held by
 * ResourcesManager. Arrows and swipes do not touch the widgets directly: they set the current
 * category, and OnChangeCategoryListener then updates title, dots, arrows and page. A tab change
 * goes through OnChangeTabListener, which redraws the pages. The panel listens to these events
 * only while enabled, so Setup redraws everything each time it is enabled.
 */
#include "game/ui/shop/ItemsPanel.h"

#include "game/economy/CategoryInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/TabInfo.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/shop/CategoryGroup.h"
#include "game/ui/shop/TabButton.h"

namespace thimble {

namespace {

// Gives 0 without a current tab, which hides every page, every dot and the next arrow.
int categoryCount() {
    const TabInfo* tab = ResourcesManager::GetCurrentTab();
    return tab ? static_cast<int>(tab->categories.size()) : 0;
}

void setShown(engine::Component* c, bool shown) {
    if (c) c->gameObject().setActive(shown);
}

}  // namespace

void ItemsPanel::onCreate() {
    instanceR.claim(*this);
    if (buttonClose) buttonClose->onClick.add(this, &ItemsPanel::CloseAction);
    if (buttonNext) buttonNext->onClick.add(this, &ItemsPanel::ButtonNext);
    if (buttonPrev) buttonPrev->onClick.add(this, &ItemsPanel::ButtonPrev);
}

void ItemsPanel::onDestroy() {
    if (buttonClose) buttonClose->onClick.remove(this, &ItemsPanel::CloseAction);
    if (buttonNext) buttonNext->onClick.remove(this, &ItemsPanel::ButtonNext);
    if (buttonPrev) buttonPrev->onClick.remove(this, &ItemsPanel::ButtonPrev);
}

void ItemsPanel::onEnable() {
    instanceR.claim(*this);
    ResourcesManager::OnChangeTab.add(this, &ItemsPanel::OnChangeTabListener);
    ResourcesManager::OnChangeCategory.add(this, &ItemsPanel::OnChangeCategoryListener);
    if (categoryView) categoryView->onPageChanged.add(this, &ItemsPanel::SnapToCategory);
    Setup();
}

void ItemsPanel::onDisable() {
    ResourcesManager::OnChangeTab.remove(this, &ItemsPanel::OnChangeTabListener);
    ResourcesManager::OnChangeCategory.remove(this, &ItemsPanel::OnChangeCategoryListener);
    if (categoryView) categoryView->onPageChanged.remove(this, &ItemsPanel::SnapToCategory);
}

void ItemsPanel::Setup() {
    // Selection reaches only loaded items: load the whole catalogue, not just what the pages name,
    // so selecting an item unselects every other item of its tab.
    ResourcesManager::items();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->Setup(static_cast<int>(i));
    // The pages must be shown or hidden before the category is, because the listener may turn the
    // view to a page that has to belong to this tab by then.
    SetCategories();
    // The title, dots and page show the current category from the moment the shop opens.
    OnChangeCategoryListener(ResourcesManager::currentCategory());
}

void ItemsPanel::SetCategories() {
    const int count = categoryCount();
    for (size_t c = 0; c < categoryGroups.size(); ++c) {
        CategoryGroup* group = categoryGroups[c].get();
        if (!group) continue;
        const bool used = static_cast<int>(c) < count;
        // Hidden pages drop out of the paged view, which then pages through this tab only.
        group->gameObject().setActive(used);
        // Only pages in use are set up: with 3 categories and 5 groups, groups 0 to 2 are drawn
        // and 3 and 4 are just hidden.
        if (used) group->Setup(static_cast<int>(c));
    }
}

void ItemsPanel::ButtonPrev() {
    // The arrow is hidden at category 0, so a press on a shown arrow asks for 0 or more.
    ResourcesManager::setCurrentCategory(ResourcesManager::currentCategory() - 1);
}

void ItemsPanel::ButtonNext() {
    ResourcesManager::setCurrentCategory(ResourcesManager::currentCategory() + 1);
}

void ItemsPanel::SnapToCategory(int category) {
    ResourcesManager::setCurrentCategory(category);
}

void ItemsPanel::CloseAction() {
    PanelsManager* panels = PanelsManager::instance();
    // Without the manager there is no main menu to go to, so the shop stays open.
    if (!panels) return;
    setShown(panels->itemsPanel.get(), false);
    setShown(panels->mainPanel.get(), true);
}

void ItemsPanel::SetIndexPage(int index) {
    const int count = categoryCount();
    for (size_t i = 0; i < indexPages.size(); ++i) {
        engine::ui::Toggle* dot = indexPages[i].get();
        if (!dot) continue;
        dot->gameObject().setActive(static_cast<int>(i) < count);
        // Each dot is set, hidden ones included, so the dot of the category just left goes out as
        // the new one lights.
        dot->setIsOn(static_cast<int>(i) == index);
    }
}

void ItemsPanel::OnChangeTabListener(int) {
    SetCategories();
}

void ItemsPanel::OnChangeCategoryListener(int index) {
    if (indexTitle) {
        const CategoryInfo* category = ResourcesManager::GetCurrentCategory();
        indexTitle->text = category ? category->categoryName : "";
    }
    SetIndexPage(index);
    // An arrow or a tab turns the view's page; a swipe got here from the view and is there already.
    if (categoryView && categoryView->currentPage() != index)
        categoryView->goToPage(index, isActiveAndEnabled());
    const int count = categoryCount();
    if (buttonPrev) buttonPrev->gameObject().setActive(index > 0);
    // With 3 categories the next arrow shows at 0 and 1 and hides at 2, as 2 < 2 fails; a single
    // category shows neither arrow.
    if (buttonNext) buttonNext->gameObject().setActive(index < count - 1);
}

bool ItemsPanel::rouletteRunning() const {
    // Looks at every page, not just the current one, as UnlockModeHeader refuses a purchase while
    // a roulette runs anywhere in the shop.
    for (const auto& group : categoryGroups)
        if (group && group->rouletteRunning()) return true;
    return false;
}

CategoryGroup* ItemsPanel::page(int index) const {
    // The bound is the number of groups, not of the tab's categories, so a hidden page can be
    // returned; an unset entry gives nullptr.
    if (index < 0 || static_cast<size_t>(index) >= categoryGroups.size()) return nullptr;
    return categoryGroups[static_cast<size_t>(index)].get();
}

}  // namespace thimble
