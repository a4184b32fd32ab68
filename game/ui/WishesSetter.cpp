/*
 * Turns the order's two results into lines of text with a met flag, then lays them over the
 * authored rows by index. The order is reached through the panels registry each time the rows are
 * filled.
 */
#include "game/ui/WishesSetter.h"

#include "game/economy/ColorTrio.h"
#include "game/economy/DecorationInfo.h"
#include "game/levelflow/OrderManager.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

namespace {

std::string state(bool met) {
    return met ? "done" : "missed";
}

}  // namespace

std::vector<WishesSetter::Wish> WishesSetter::Wishes(const OrderManager& order) {
    const ColorTrio* trio = order.colorTrioOrdered;
    const DecorationInfo* deco = order.decorationInfoOrdered;
    // A missing trio and one with an empty name both fall back to the plain word.
    const std::string colour = trio && !trio->colorName.empty() ? trio->colorName + " dye" : "Colour";
    const std::string decoration = deco && !deco->decoName.empty() ? deco->decoName : "Decoration";
    return {{colour + ": " + state(order.colorCorrect), order.colorCorrect},
            {decoration + ": " + state(order.decorationCorrect), order.decorationCorrect}};
}

void WishesSetter::SetWishes() {
    PanelsManager* panels = PanelsManager::instance();
    const OrderManager* order = panels ? panels->orderManager.get() : nullptr;
    // No registry or no order gives an empty list, which hides every row below.
    const std::vector<Wish> wishes = order ? Wishes(*order) : std::vector<Wish>{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Rows past the last wish are hidden: with two wishes, a third row gets no label, tick or
        // cross.
        const bool shown = i < wishes.size();
        if (row.label) {
            row.label->gameObject().setActive(shown);
            if (shown) row.label->text = wishes[i].text;
        }
        if (row.tick) row.tick->setActive(shown && wishes[i].met);
        if (row.cross) row.cross->setActive(shown && !wishes[i].met);
    }
}

}  // namespace thimble
