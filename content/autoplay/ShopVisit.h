#pragma once
// The autoplay's trip to the shop between levels: from the main menu it taps Customize, goes
// (by tab and arrows) to a category whose roulette it can pay for, buys random unlocks there and
// in the next such category until the coins run short or nothing is left to win, then closes the
// shop. Every step is a real tap through the input service, as a player's finger would make it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace thimble {

class CategoryInfo;

class ShopVisit : public engine::Component {
public:
    using Writer = std::function<void(const std::string&)>;
    explicit ShopVisit(Writer writer = {}) : write_(std::move(writer)) {}

    /// Whether a visit would buy anything: some category's roulette has an item left to win and
    /// the coins cover its price.
    static bool WorthAVisit();
    /// The category the visit buys in next: the first, in tab order, whose roulette can still win
    /// something and whose price the coins cover; nullptr when there is none. (The balance tests
    /// spend by the same rule.)
    static CategoryInfo* RouletteToBuy();

    /// Starts a visit; the main menu must be up. Nothing happens while a visit runs.
    void Begin();
    /// From Begin() until the shop has closed again (the menu is back).
    bool running() const { return running_; }
    /// What the last visit won, and paid.
    int itemsWon() const { return itemsWon_; }
    int coinsSpent() const { return coinsSpent_; }
    /// The ids of the items the visits won since the last call, in the order they were won (the
    /// balance report's "bought" column).
    std::vector<std::string> takeBought() { return std::exchange(bought_, {}); }

protected:
    void onDisable() override;

private:
    engine::Task Visit();
    /// Taps the centre of the element named `name` (press this frame, release the next); false
    /// when no such element is shown.
    bool tapAt(const std::string& name, engine::Vec2& at);
    void say(const std::string& line) const {
        if (write_) write_("autoplay: shop: " + line);
    }

    Writer write_;
    bool running_ = false;
    bool pressed_ = false;
    engine::Vec2 pressAt_{0.0f};
    int itemsWon_ = 0;
    int coinsSpent_ = 0;
    std::vector<std::string> bought_;
};

}  // namespace thimble
