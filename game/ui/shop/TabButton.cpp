/*
 * Shows one catalogue tab as a button and makes it current when pressed. A press only sets the
 * current tab; the colours follow from the tab change event, which each enabled button compares
 * with its own index.
 */
#include "game/ui/shop/TabButton.h"

#include "game/economy/ResourcesManager.h"
#include "game/economy/TabInfo.h"

namespace thimble {

void TabButton::onCreate() {
    if (buttonTab) buttonTab->OnClickEvent().add(this, &TabButton::ActionTab);
}

void TabButton::onDestroy() {
    if (buttonTab) buttonTab->OnClickEvent().remove(this, &TabButton::ActionTab);
}

void TabButton::onEnable() {
    ResourcesManager::OnChangeTab.add(this, &TabButton::ChangeListener);
}

void TabButton::onDisable() {
    ResourcesManager::OnChangeTab.remove(this, &TabButton::ChangeListener);
}

void TabButton::Setup(int tabIndex) {
    index = tabIndex;
    const std::vector<TabInfo*>& tabs = ResourcesManager::tabs();
    // A tab counts as present only if the index is in range and its entry is not null; the lines
    // after the early return rely on both.
    const bool exists =
        tabIndex >= 0 && static_cast<size_t>(tabIndex) < tabs.size() && tabs[static_cast<size_t>(tabIndex)];
    gameObject().setActive(exists);
    if (!exists) return;
    if (titleLabel) titleLabel->text = tabs[static_cast<size_t>(tabIndex)]->tabName;
    // Coloured here as well because a button that was disabled has not heard the tab changes made
    // meanwhile.
    ActivateTab(tabIndex == ResourcesManager::currentTab());
}

void TabButton::ActionTab() {
    ResourcesManager::setCurrentTab(index);
}

void TabButton::ActivateTab(bool onOff) {
    if (tabImage) tabImage->color = onOff ? kActive : kInactive;
}

void TabButton::DeactivateTab() {
    if (tabImage) tabImage->color = kInactive;
}

void TabButton::ChangeListener(int tab) {
    // Runs for the other tabs too, which is how the one left behind fades.
    ActivateTab(tab == index);
}

}  // namespace thimble
