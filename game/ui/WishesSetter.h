#pragma once
// The end screen's lines about the customer's two wishes, the dye and the decoration: each says in
// the player's words whether it was met ("Charcoal dye: done", "Flower: missed"), with a tick or a
// cross beside it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace thimble {

class OrderManager;

class WishesSetter : public engine::Component {
public:
    struct Wish {
        std::string text;
        bool met = false;
        friend bool operator==(const Wish&, const Wish&) = default;
    };
    /// One line of the screen: its words and its two marks, one shown.
    struct Row {
        engine::Ref<engine::ui::Text> label;
        engine::Ref<engine::GameObject> tick;
        engine::Ref<engine::GameObject> cross;
    };

    /// The colour's row, then the decoration's (authored).
    std::vector<Row> rows;

    /// The order's wishes, the colour's first: named after the ordered dye and decoration (plain
    /// "Colour" and "Decoration" when the order has none to name).
    static std::vector<Wish> Wishes(const OrderManager& order);

    /// Fills the rows from the level's order; with no order, the rows are hidden.
    void SetWishes();

protected:
    void onEnable() override { SetWishes(); }
};

}  // namespace thimble
