// The chest and gift screens: one key per chest, the video button's three keys, a chest taken
// once, item rewards unlocking items, the best-reward display, and the free gift.

#include <memory>
#include <stdexcept>
#include <string>

#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/ui/ChestPanel.h"
#include "game/ui/GiftPanel.h"
#include "tests/game/ui/ScreensFixture.h"

namespace thimble::testing {
namespace {

using Types = ChestsManager::RewardTypes;

// Builds one chest with the parts the tests look at. The icon and the button sit on the chest's
// own object, while the radial, the coins and the item are children that can be shown one by one.
// The amount hangs under the coins and the item icon under the item, so each goes with its parent.
ChestItem* buildChest(engine::Scene& s, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = s.createObject(name, parent);
    auto* chest = o->addComponent<ChestItem>();
    chest->chestIcon = o->addComponent<engine::ui::Image>();
    chest->openButton = o->addComponent<engine::ui::Button>();
    chest->radial = s.createObject(name + "Radial", o);
    chest->coins = s.createObject(name + "Coins", o);
    chest->coinsAmount =
        s.createObject(name + "Amount", chest->coins.get())->addComponent<engine::ui::Text>();
    chest->item = s.createObject(name + "Item", o);
    chest->itemIcon = s.createObject(name + "ItemIcon", chest->item.get())->addComponent<engine::ui::Image>();
    return chest;
}

class ChestScreensTest : public ScreensFixture {
protected:
    // Wires both screens into a level but leaves them inactive, so each test sets its keys, coins
    // or unlocks first and then decides when a screen opens.
    void start() {
        useScreensContent();
        startLevel([&](engine::Scene& s) {
            engine::GameObject* c = s.createObject("ChestPanel");
            c->setActive(false);
            chests = c->addComponent<ChestPanel>();
            chests->bestRewardItem = s.createObject("BestItem", c);
            chests->bestRewardIcon = s.createObject("BestIcon", c)->addComponent<engine::ui::Image>();
            chests->bestRewardCoins = s.createObject("BestCoins", c);
            chests->bestRewardCoinsAmount = s.createObject("BestAmount", c)->addComponent<engine::ui::Text>();
            chests->videoRewardButton =
                s.createObject("ChestVideo", c)->addComponent<UITools::FlexibleUIButton>();
            chests->noThanksButton = s.createObject("ChestNoThanks", c)->addComponent<engine::ui::Button>();
            // Nine chests, in the order of ChestsManager::rewards: chest i is checked against
            // reward i throughout.
            for (int i = 0; i < 9; ++i)
                chests->chestItems.emplace_back(buildChest(s, "Chest" + std::to_string(i), c));

            engine::GameObject* g = s.createObject("GiftPanel");
            g->setActive(false);
            gift = g->addComponent<GiftPanel>();
            gift->buttonVideoReward =
                s.createObject("GiftVideo", g)->addComponent<UITools::FlexibleUIButton>();
            gift->buttonNoThanks = s.createObject("GiftNoThanks", g)->addComponent<engine::ui::Button>();
            gift->chest = buildChest(s, "Gift", g);
            // An id outside the 0 to 8 by which the tests index the panel's chests, since the
            // gift's reward is kept apart in giftReward.
            gift->chest->id = -1;
        });
    }
    // Activating the panel is what opens the screen, so opening it again needs a setActive(false)
    // first.
    void openChestScreen() { chests->gameObject().setActive(true); }
    // Goes through the button as a player would; the test of the failing save calls OpenChest()
    // itself.
    void tapChest(int i) { chests->chestItems[static_cast<size_t>(i)]->openButton->onClick.raise(); }
    ChestItem& chest(int i) { return *chests->chestItems[static_cast<size_t>(i)]; }
    static ItemInfo* itemById(const std::string& id) {
        for (ItemInfo* i : ResourcesManager::items())
            if (i->id == id) return i;
        return nullptr;
    }

    ChestPanel* chests = nullptr;
    GiftPanel* gift = nullptr;
};

// Works with any mix of coins and items in the set: the expected balance is summed from the
// rewards as they are opened, not written down as a number.
TEST_F(ChestScreensTest, ThreeKeysOpenThreeChestsAndAFourthTapDoesNothing) {
    start();
    ResourcesManager::setKeys(3);
    openChestScreen();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(chest(i).chestIcon->sprite, "Sprites/closed");
        EXPECT_FALSE(chest(i).coins->activeSelf());
        EXPECT_FALSE(chest(i).item->activeSelf());
        EXPECT_FALSE(chest(i).radial->activeSelf());
    }
    int coinsExpected = ResourcesManager::coins();
    for (int i = 0; i < 4; ++i) {
        // A handle to the reward and not a snapshot, so r->open read after the tap shows what the
        // tap did.
        const ChestsManager::Reward r = ChestsManager::rewards[static_cast<size_t>(i)];
        // Three keys pay for chests 0, 1 and 2; at i = 3 the balance is 0, and that chest has to
        // stay closed.
        const bool paid = i < 3;
        if (paid && r->rewardType == Types::Coins) coinsExpected += r->amount;
        tapChest(i);
        EXPECT_EQ(r->open, paid) << "chest " << i;
        EXPECT_EQ(chest(i).radial->activeSelf(), paid);
        EXPECT_EQ(chest(i).chestIcon->sprite, paid ? "Sprites/open" : "Sprites/closed");
        if (paid && r->rewardType == Types::Coins) {
            EXPECT_TRUE(chest(i).coins->activeSelf());
            EXPECT_EQ(chest(i).coinsAmount->text, std::to_string(r->amount));
        }
        if (paid && r->rewardType == Types::Item) {
            EXPECT_TRUE(chest(i).item->activeSelf());
            EXPECT_TRUE(r->item->unlocked()) << "an item reward unlocks the item";
            EXPECT_EQ(chest(i).itemIcon->sprite, r->item->icon);
        }
    }
    EXPECT_EQ(ResourcesManager::keys(), 0);
    EXPECT_EQ(ResourcesManager::coins(), coinsExpected);
}

// Starts with two keys, so one is left at the second tap: what refuses it is the chest being open
// already, not an empty balance.
TEST_F(ChestScreensTest, AChestIsTakenOnceForOneKey) {
    start();
    ResourcesManager::setKeys(2);
    openChestScreen();
    const int before = ResourcesManager::coins();
    tapChest(4);
    const int after = ResourcesManager::coins();
    tapChest(4);
    EXPECT_EQ(ResourcesManager::coins(), after);
    EXPECT_EQ(ResourcesManager::keys(), 1);
    const ChestsManager::Reward r = ChestsManager::rewards[4];
    // An item reward must leave the coins alone, hence the 0.
    EXPECT_EQ(after - before, r->rewardType == Types::Coins ? r->amount : 0);
}

TEST_F(ChestScreensTest, TheVideoButtonTopsTheKeysUpToThree) {
    start();
    openChestScreen();
    // The result is the larger of the balance and 3, not three keys added: 2 becomes 3, and 4
    // stays 4. Only the first entry names std::pair, and the others take their type from it.
    for (const auto& [keys, after] : {std::pair{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 4}}) {
        ResourcesManager::setKeys(keys);
        chests->videoRewardButton->OnClickEvent().raise();
        EXPECT_EQ(ResourcesManager::keys(), after) << "from " << keys;
    }
}

// Covers both forms of the display on one panel: first with an item still locked, then with every
// item unlocked, so that only coins can be the best.
TEST_F(ChestScreensTest, TheBestRewardShowsTheItemWhileOneIsLockedElseTheLargestCoins) {
    start();
    openChestScreen();
    EXPECT_TRUE(chests->bestRewardItem->activeSelf());
    EXPECT_FALSE(chests->bestRewardCoins->activeSelf());
    EXPECT_EQ(chests->bestRewardIcon->sprite, ChestsManager::bestReward->item->icon);

    // Must come before the screen is opened again, because the new set is drawn from what is still
    // locked at that moment.
    for (ItemInfo* i : ResourcesManager::items()) i->setUnlocked(true);
    chests->gameObject().setActive(false);
    openChestScreen();  // a new set each time the screen opens
    EXPECT_FALSE(chests->bestRewardItem->activeSelf());
    EXPECT_TRUE(chests->bestRewardCoins->activeSelf());
    // Taken from the set actually drawn, so the check holds for whatever amounts it contains.
    int largest = 0;
    for (const ChestsManager::Reward& r : ChestsManager::rewards) largest = std::max(largest, r->amount);
    EXPECT_EQ(chests->bestRewardCoinsAmount->text, std::to_string(largest));
    EXPECT_FALSE(chest(0).coins->activeSelf()) << "drawn closed as usual";

    chests->noThanksButton->onClick.raise();
    EXPECT_FALSE(chests->gameObject().activeSelf());
}

/// A save that fails at the write of the key balance, once armed: a game killed after a chest's
/// payout and before its key was spent.
class FailsAtTheKeys : public engine::prefs::MemoryStore {
public:
    // Throws before the base class is reached, so the old key balance stays in the store. Writes
    // to other keys go through even while armed, which lets a payout happen first and then need
    // undoing.
    void setInt(std::string_view key, int value) override {
        if (armed && key == "keys") throw std::runtime_error("killed before the key was spent");
        MemoryStore::setInt(key, value);
    }
    // Off by default, so that starting the level and setting the balances can write keys normally.
    bool armed = false;
};

TEST_F(ChestScreensTest, AChestsPayoutAndItsKeyAreOneChange) {
    // Installed before start(), so the level runs on this store from the beginning. The runtime
    // owns it and the reference only borrows it; the cast is sound because the service was created
    // as this type on the same line. The local name hides the fixture's save().
    auto& save = static_cast<FailsAtTheKeys&>(
        runtime.addService<engine::prefs::Store>(std::make_unique<FailsAtTheKeys>()));
    start();
    ResourcesManager::setKeys(2);
    ResourcesManager::setCoins(40);
    openChestScreen();
    // Tries all nine so that coin and item rewards are both covered. As each attempt is undone,
    // every chest starts from the same 40 coins and 2 keys.
    for (int i = 0; i < 9; ++i) {
        const ChestsManager::Reward r = ChestsManager::rewards[static_cast<size_t>(i)];
        SCOPED_TRACE("chest " + std::to_string(i) + (r->rewardType == Types::Item ? ", an item" : ", coins"));
        save.armed = true;
        // Called directly and not through the button, so the exception comes straight back to the
        // test.
        EXPECT_THROW(chest(i).OpenChest(), std::runtime_error);
        save.armed = false;
        EXPECT_EQ(ResourcesManager::coins(), 40) << "no payout without the key";
        EXPECT_EQ(ResourcesManager::keys(), 2);
        // Coin rewards carry no item, so the handle is checked before it is used.
        if (r->item) {
            EXPECT_FALSE(r->item->unlocked()) << "no item without the key";
        }
        // The reward's own flag has to stay clear as well as the balances, because an open chest
        // cannot be taken again.
        EXPECT_FALSE(r->open) << "still there to open";
    }
    // Unarmed, the same chest pays and takes its key.
    tapChest(0);
    EXPECT_TRUE(ChestsManager::rewards[0]->open);
    EXPECT_EQ(ResourcesManager::keys(), 1);
}

TEST_F(ChestScreensTest, AChestWhoseItemIsAlreadyOwnedTakesNoKey) {
    start();
    ResourcesManager::setKeys(2);
    openChestScreen();
    // Stays -1 if the set has no item. The assertion below then ends the test before -1 is turned
    // into a huge index.
    int index = -1;
    for (int i = 0; i < 9; ++i)
        if (ChestsManager::rewards[static_cast<size_t>(i)]->rewardType == Types::Item) index = i;
    ASSERT_GE(index, 0) << "a set holds the locked item while one is left";
    const ChestsManager::Reward r = ChestsManager::rewards[static_cast<size_t>(index)];
    // Unlocked after the set was drawn, so the chest still holds an item that is now owned.
    r->item->setUnlocked(true);  // won meanwhile, from the gift say
    const int coins = ResourcesManager::coins();
    tapChest(index);
    EXPECT_TRUE(r->open) << "it opens, showing the item";
    EXPECT_TRUE(chest(index).item->activeSelf());
    EXPECT_EQ(ResourcesManager::keys(), 2) << "but takes no key";
    EXPECT_EQ(ResourcesManager::coins(), coins);
    // Any chest but the one just opened: chest 1 if the item was in chest 0, otherwise chest 0.
    tapChest(index == 0 ? 1 : 0);
    EXPECT_EQ(ResourcesManager::keys(), 1) << "a coin chest still costs its key";
}

TEST_F(ChestScreensTest, TheGiftOpensFreeWithTheVideoButtonOnce) {
    start();
    // With no keys at all, the gift can only open if it is free.
    ResourcesManager::setKeys(0);
    gift->gameObject().setActive(true);
    // Read after the panel is activated, when the gift for this showing is in place.
    const ChestsManager::Reward r = ChestsManager::giftReward;
    ASSERT_NE(r, nullptr);
    const int before = ResourcesManager::coins();
    gift->chest->openButton->onClick.raise();
    EXPECT_FALSE(r->open) << "tapping the gift chest itself does nothing";
    gift->buttonVideoReward->OnClickEvent().raise();
    EXPECT_TRUE(r->open);
    EXPECT_EQ(ResourcesManager::keys(), 0) << "no key spent";
    const int after = ResourcesManager::coins();
    EXPECT_EQ(after - before, r->rewardType == Types::Coins ? r->amount : 0);
    if (r->rewardType == Types::Item) {
        EXPECT_TRUE(r->item->unlocked());
    }
    // The reward is already open, so this press must not pay a second time.
    gift->buttonVideoReward->OnClickEvent().raise();
    EXPECT_EQ(ResourcesManager::coins(), after) << "a second press does nothing";
    gift->buttonNoThanks->onClick.raise();
    EXPECT_FALSE(gift->gameObject().activeSelf());
}

}  // namespace
}  // namespace thimble::testing
