#pragma once
// One page of the shop: the grid of item slots of one category of the current tab, or its
// coming-soon cover; it also plays the random-unlock roulette over its slots.

#include <vector>

#include "engine/core/core.h"

namespace thimble {

class CategoryInfo;
class ItemElement;

class CategoryGroup : public engine::Component {
public:
    /// The category's position within the current tab.
    int index = 0;
    engine::Ref<engine::GameObject> comingSoon;
    /// The page's slots, in order.
    std::vector<engine::Ref<ItemElement>> items;

    /// Draws category `categoryIndex` of the current tab: its cover when it is coming soon, else
    /// one slot per item (slots beyond its items hidden). A roulette still playing on the page
    /// stops: its item was won already, and the page now shows it as it is.
    void Setup(int categoryIndex);

    /// The page's category of the current tab, or nullptr.
    CategoryInfo* category() const;
    /// The positions of the category's locked items, shuffled: the order a roulette flashes them
    /// in; the last one is the item it lands on.
    std::vector<int> RouletteOrder() const;
    /// Plays the roulette: each position of `order` flashes in turn for the settings' timeRoulette
    /// seconds, then the last one shows unlocked. The item itself is unlocked (and paid for) by
    /// the caller before the show starts, so stopping the show loses nothing.
    void InitRoulette(std::vector<int> order);
    bool rouletteRunning() const { return spinning_; }

protected:
    void onDisable() override;

private:
    engine::Task WaitRoulette(std::vector<int> order);

    engine::TaskHandle roulette_;
    bool spinning_ = false;
};

}  // namespace thimble
