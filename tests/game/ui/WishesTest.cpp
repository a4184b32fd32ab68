// The end screen's lines about the customer's wishes: each of the four ways the two wishes can go
// gives its own words and mark, the wish named as the player knows it; an order without a dye or a
// decoration to name still says how it went.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/ui/ui.h"
#include "game/economy/ColorTrio.h"
#include "game/economy/DecorationInfo.h"
#include "game/levelflow/OrderManager.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/WishesSetter.h"

namespace thimble {
namespace {

class WishesTest : public ::testing::Test {
protected:
    WishesTest() {
        trio.colorName = "Charcoal";
        deco.decoName = "Flower";
        rt.scenes().loadSceneNow("wishes", [&](engine::Scene& s) {
            auto* panels = s.createObject("Panels")->addComponent<PanelsManager>();
            // Off, so that it draws no order of its own: the test says what was ordered and met.
            engine::GameObject* orderObject = s.createObject("Order");
            orderObject->setActive(false);
            order = orderObject->addComponent<OrderManager>();
            panels->orderManager = order;
            screen = s.createObject("Wishes");
            screen->setActive(false);
            setter = screen->addComponent<WishesSetter>();
            for (int i = 0; i < 2; ++i) {
                WishesSetter::Row row;
                row.label = s.createObject("Label", screen)->addComponent<engine::ui::Text>();
                row.tick = s.createObject("Tick", screen);
                row.cross = s.createObject("Cross", screen);
                setter->rows.push_back(row);
            }
        });
    }
    ~WishesTest() override {
        rt.scenes().unloadAll();
        PanelsManager::setInstance(nullptr);
    }
    /// The rows as shown: "+text" for a tick, "-text" for a cross.
    std::vector<std::string> shown() {
        screen->setActive(false);
        screen->setActive(true);
        std::vector<std::string> out;
        for (const WishesSetter::Row& r : setter->rows) {
            EXPECT_NE(r.tick->activeSelf(), r.cross->activeSelf()) << r.label->text << ": one mark";
            out.push_back((r.tick->activeSelf() ? "+" : "-") + r.label->text);
        }
        return out;
    }

    engine::Runtime rt;
    ColorTrio trio;
    DecorationInfo deco;
    OrderManager* order = nullptr;
    engine::GameObject* screen = nullptr;
    WishesSetter* setter = nullptr;
};

TEST_F(WishesTest, EachWishSaysWhetherItWasMetWithItsMark) {
    struct Case {
        bool colour, decoration;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {true, true, {"+Charcoal dye: done", "+Flower: done"}},
        {true, false, {"+Charcoal dye: done", "-Flower: missed"}},
        {false, true, {"-Charcoal dye: missed", "+Flower: done"}},
        {false, false, {"-Charcoal dye: missed", "-Flower: missed"}},
    };
    order->colorTrioOrdered = &trio;
    order->decorationInfoOrdered = &deco;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colour ? "colour met" : "colour missed") +
                     (c.decoration ? ", decoration met" : ", decoration missed"));
        order->colorCorrect = c.colour;
        order->decorationCorrect = c.decoration;
        EXPECT_EQ(shown(), c.rows);
        const std::vector<WishesSetter::Wish> wishes = WishesSetter::Wishes(*order);
        ASSERT_EQ(wishes.size(), 2u);
        EXPECT_EQ(wishes[0].met, c.colour);
        EXPECT_EQ(wishes[1].met, c.decoration);
    }
}

TEST_F(WishesTest, AnOrderWithNothingToNameAndNoOrderAtAll) {
    order->colorCorrect = false;
    order->decorationCorrect = true;
    EXPECT_EQ(shown(), (std::vector<std::string>{"-Colour: missed", "+Decoration: done"}));
    // Without an order (a screen shown outside a level) the rows are hidden, marks and all.
    PanelsManager::instance()->orderManager = nullptr;
    screen->setActive(false);
    screen->setActive(true);
    for (const WishesSetter::Row& r : setter->rows) {
        EXPECT_FALSE(r.label->gameObject().activeSelf());
        EXPECT_FALSE(r.tick->activeSelf());
        EXPECT_FALSE(r.cross->activeSelf());
    }
}

}  // namespace
}  // namespace thimble
