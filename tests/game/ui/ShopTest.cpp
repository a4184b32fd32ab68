// The customization shop as the level scene authors it, over a small catalogue: drawing tabs,
// pages and slots, selection, video unlocks, the random-unlock roulette and the rules that keep a
// purchase from losing coins, the header by unlock mode, and tab and category changes reaching
// the pages and the paged view.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/ShopScreen.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui.h"
#include "game/economy/ItemInfo.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/shop/CategoryGroup.h"
#include "game/ui/shop/ItemElement.h"
#include "game/ui/shop/ItemsPanel.h"
#include "game/ui/shop/TabButton.h"
#include "game/ui/shop/UnlockModeHeader.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

constexpr float kRoulette = 0.25f;

// Tab "irons": a roulette category (two unlocked items, four locked), a video category and a
// coming-soon one. Tab "patterns": a chest category, a roulette of ten and one of five. Tab
// "empty": no categories.
engine::assets::MemoryFiles catalogue() {
    engine::assets::MemoryFiles f;
    f["Setup/SetupInfo.json"] = R"({"timeRoulette": 0.25, "timeItemFocusFade": 0.1})";
    auto item = [&](const std::string& id, const std::string& tab, const std::string& extra = "") {
        f["Items/" + id + ".json"] = R"({"id": ")" + id + R"(", "tab": "Tabs/)" + tab +
                                     R"(", "icon": "Sprites/Items/)" + id + "\"" + extra + "}";
        return "\"Items/" + id + "\"";
    };
    auto list = [](const std::vector<std::string>& refs) {
        std::string out;
        for (const std::string& r : refs) out += (out.empty() ? "" : ", ") + r;
        return "[" + out + "]";
    };
    f["Categories/0_Roulette.json"] =
        R"({"id": "roulette", "categoryName": "Irons", "unlockBy": "unlockRandomVideoReward", "priceRandomUnlock": 100, "rewardAmount": 25, "items": )" +
        list({item("basic", "0_Irons", R"(, "selectedAtStart": true)"),
              item("silver", "0_Irons", R"(, "unlockedAtStart": true)"), item("c", "0_Irons"),
              item("d", "0_Irons"), item("e", "0_Irons"), item("f", "0_Irons")}) +
        "}";
    f["Categories/1_Video.json"] =
        R"({"id": "video", "categoryName": "Watch", "unlockBy": "unlockVideoReward", "items": )" +
        list({item("three", "0_Irons", R"(, "priceInVideos": 3)"),
              item("free", "0_Irons", R"(, "priceInVideos": 0)"),
              item("plain", "0_Irons", R"(, "unlockedAtStart": true, "noSelectable": true)")}) +
        "}";
    f["Categories/2_Soon.json"] = R"({"id": "soon", "categoryName": "Soon", "comingSoon": true, "items": )" +
                                  list({item("soon", "0_Irons")}) + "}";
    f["Categories/3_Chest.json"] =
        R"({"id": "chest", "categoryName": "Chest", "unlockBy": "unlockChest", "items": )" +
        list({item("dots", "1_Patterns", R"(, "selectedAtStart": true)"), item("stripes", "1_Patterns")}) +
        "}";
    std::vector<std::string> ten, five;
    for (int i = 0; i < 10; ++i) ten.push_back(item("ten" + std::to_string(i), "1_Patterns"));
    for (int i = 0; i < 5; ++i) five.push_back(item("five" + std::to_string(i), "1_Patterns"));
    f["Categories/4_Ten.json"] =
        R"({"id": "ten", "categoryName": "Ten", "priceRandomUnlock": 50, "items": )" + list(ten) + "}";
    f["Categories/5_Five.json"] =
        R"({"id": "five", "categoryName": "Five", "priceRandomUnlock": 50, "items": )" + list(five) + "}";
    f["Tabs/0_Irons.json"] = R"({"id": "irons", "tabName": "Irons",
        "categories": ["Categories/0_Roulette", "Categories/1_Video", "Categories/2_Soon"]})";
    f["Tabs/1_Patterns.json"] = R"({"id": "patterns", "tabName": "Patterns",
        "categories": ["Categories/3_Chest", "Categories/4_Ten", "Categories/5_Five"]})";
    f["Tabs/2_Empty.json"] = R"({"id": "empty", "tabName": "Empty", "categories": []})";
    return f;
}

class ShopTest : public EconomyFixture {
protected:
    ShopTest() {
        clearGameStatics();
        engine::platform::installRecordingServices(runtime);
        engine::installFrameServices(runtime);
        useContent(catalogue());
    }
    ~ShopTest() override {
        runtime.scenes().unloadAll();
        clearGameStatics();
    }

    /// The level's interface with the main menu and the shop; Customize opens the shop.
    void openShop() {
        runtime.scenes().loadSceneNow("Level", [&](engine::Scene& s) {
            engine::GameObject* canvas = s.createObject("Canvas");
            canvas->addComponent<engine::ui::Canvas>();
            menu = s.createObject("MainPanel", canvas)->addComponent<MainPanel>();
            shop = content::buildShopScreen(s, canvas);
            auto* registry = canvas->addComponent<PanelsManager>();
            registry->mainPanel = menu;
            registry->itemsPanel = shop;
        });
        menu->ActionCustomize();
        header = shop->unlockModeHeader.get();
    }
    void frames(int n) { runtime.run(n, kStep); }

    CategoryGroup* page(int p) { return shop->categoryGroups[static_cast<size_t>(p)].get(); }
    ItemElement* slot(int p, int i) { return page(p)->items[static_cast<size_t>(i)].get(); }
    static bool shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
    static bool shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    static bool framed(ItemElement* s) { return shown(s->frame.get()); }
    static bool bright(ItemElement* s) { return s->background->color == ItemElement::kFocusColor; }

    MainPanel* menu = nullptr;
    ItemsPanel* shop = nullptr;
    UnlockModeHeader* header = nullptr;
};

TEST_F(ShopTest, CustomizeOpensTheShopOnTheFirstTabAndItsCategories) {
    openShop();
    EXPECT_FALSE(shown(menu));
    EXPECT_TRUE(shown(shop));
    ASSERT_EQ(shop->tabs.size(), 3u);
    EXPECT_EQ(shop->tabs[0]->titleLabel->text, "Irons");
    EXPECT_EQ(shop->tabs[0]->tabImage->color, TabButton::kActive);
    EXPECT_EQ(shop->tabs[1]->tabImage->color, TabButton::kInactive);
    // As many pages as the tab has categories: the paged view pages through exactly those.
    EXPECT_EQ(shop->categoryView->pageCount(), 3);
    EXPECT_EQ(shop->indexTitle->text, "Irons");
    EXPECT_TRUE(shop->indexPages[0]->isOn());
    EXPECT_FALSE(shop->indexPages[1]->isOn());
    EXPECT_FALSE(shown(shop->buttonPrev.get()));  // nowhere to go back to
    EXPECT_TRUE(shown(shop->buttonNext.get()));

    shop->CloseAction();
    EXPECT_FALSE(shown(shop));
    EXPECT_TRUE(shown(menu));
}

TEST_F(ShopTest, PagesAndSlotsDrawEachUnlockMode) {
    openShop();
    // Roulette: unlocked items in colour (the selected one framed), locked ones in their locked look.
    ItemElement* basic = slot(0, 0);
    EXPECT_TRUE(shown(basic->icon.get()));
    EXPECT_FALSE(shown(basic->hideIcon.get()));
    EXPECT_EQ(basic->icon->sprite, "Sprites/Items/basic");
    EXPECT_TRUE(framed(basic));
    EXPECT_TRUE(shown(slot(0, 1)->icon.get()));
    EXPECT_FALSE(framed(slot(0, 1)));
    ItemElement* locked = slot(0, 2);
    EXPECT_FALSE(shown(locked->icon.get()));
    EXPECT_TRUE(shown(locked->hideIcon.get()));
    EXPECT_EQ(locked->hideIcon->sprite, "Sprites/Items/c");
    EXPECT_TRUE(shown(locked->lockIcon.get())) << "a locked item wears the lock, whatever unlocks it";
    EXPECT_FALSE(shown(locked->buttonAd.get()));
    // Pages have a slot for every item of the longest category (ten, in rows of three): twelve.
    EXPECT_EQ(page(0)->items.size(), 12u);
    EXPECT_FALSE(shown(slot(0, 6)));
    EXPECT_FALSE(shown(page(0)->comingSoon.get()));

    // Video: the colour icon with the lock, the badge and the progress.
    ItemElement* three = slot(1, 0);
    EXPECT_TRUE(shown(three->icon.get()));
    EXPECT_FALSE(shown(three->hideIcon.get()));
    EXPECT_TRUE(shown(three->lockIcon.get()));
    EXPECT_TRUE(shown(three->buttonAd.get()));
    EXPECT_EQ(three->amount->text, "0/3");
    EXPECT_FLOAT_EQ(three->fill->fillAmount(), 0.25f);

    // Coming soon: only the cover, whatever its items.
    EXPECT_TRUE(shown(page(2)->comingSoon.get()));
    for (const auto& s : page(2)->items) EXPECT_FALSE(shown(s.get()));

    // Twelve slots and a category of five: slots 0 to 4 only.
    ResourcesManager::setCurrentTab(1);
    ResourcesManager::setCurrentCategory(2);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(shown(slot(2, i)), i < 5) << i;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(shown(slot(1, i)), i < 10) << i;
}

TEST_F(ShopTest, SelectingMovesTheFrameAndTheSelectionStaysWithinTheTab) {
    openShop();
    slot(0, 1)->button->onClick.raise();  // silver, unlocked
    EXPECT_TRUE(framed(slot(0, 1)));
    EXPECT_FALSE(framed(slot(0, 0)));
    EXPECT_EQ(ItemInfo::GetSelectedItem("irons"), item("silver"));
    EXPECT_FALSE(item("basic")->selected());
    EXPECT_TRUE(item("dots")->selected());  // another tab's selection stands
    // A noSelectable item takes the selection but never shows the frame.
    ResourcesManager::setCurrentCategory(1);
    slot(1, 2)->ActionButton();
    EXPECT_TRUE(item("plain")->selected());
    EXPECT_FALSE(framed(slot(1, 2)));
    // Locked items of a roulette category ignore presses.
    ResourcesManager::setCurrentCategory(0);
    slot(0, 2)->ActionButton();
    EXPECT_FALSE(item("c")->unlocked());
    EXPECT_FALSE(item("c")->selected());
}

TEST_F(ShopTest, VideoItemsUnlockAfterTheirVideosAndAreSelectedOnlyWhenPressedAgain) {
    openShop();
    ResourcesManager::setCurrentCategory(1);
    ItemElement* three = slot(1, 0);
    const struct {
        const char* text;
        float fill;
    } steps[] = {{"1/3", 0.5f}, {"2/3", 0.75f}, {"3/3", 1.0f}};
    for (const auto& step : steps) {
        three->ActionButton();
        EXPECT_EQ(three->amount->text, step.text);
        EXPECT_FLOAT_EQ(three->fill->fillAmount(), step.fill);
    }
    EXPECT_TRUE(item("three")->unlocked());
    EXPECT_FALSE(shown(three->lockIcon.get()));
    EXPECT_FALSE(shown(three->buttonAd.get()));
    EXPECT_TRUE(shown(three->icon.get()));
    EXPECT_FALSE(item("three")->selected());
    three->ActionButton();
    EXPECT_TRUE(item("three")->selected());
    EXPECT_EQ(item("three")->currentVideosWatched(), 3);

    slot(1, 1)->ActionButton();  // a price of no videos: the first press unlocks
    EXPECT_TRUE(item("free")->unlocked());

    // A price and a count at the top of the int range draw without wrapping round.
    item("free")->setUnlocked(false);
    item("free")->priceInVideos = std::numeric_limits<int>::max();
    item("free")->setCurrentVideosWatched(std::numeric_limits<int>::max() - 1);
    slot(1, 1)->Setup(1, 1);
    EXPECT_GE(slot(1, 1)->fill->fillAmount(), 0.99f);
    slot(1, 1)->ActionButton();
    EXPECT_TRUE(item("free")->unlocked());
    EXPECT_EQ(item("free")->currentVideosWatched(), std::numeric_limits<int>::max());
}

TEST_F(ShopTest, TheRouletteFlashesEveryLockedItemOnceAndLandsOnTheLastOne) {
    ResourcesManager::setCoins(100);
    openShop();
    std::vector<int> flashed;
    header->ActionRandomUnlock();
    EXPECT_EQ(ResourcesManager::coins(), 0);  // exactly the price
    EXPECT_TRUE(shop->rouletteRunning());
    for (int f = 0; f < 90 && shop->rouletteRunning(); ++f) {
        for (int i = 2; i < 6; ++i)
            if (bright(slot(0, i)) && (flashed.empty() || flashed.back() != i)) flashed.push_back(i);
        frames(1);
    }
    ASSERT_FALSE(shop->rouletteRunning());
    // Four locked items, a quarter of a second each: about one second of flashes.
    EXPECT_NEAR(static_cast<float>(engine::time().time), 4 * kRoulette, 0.1f);
    ASSERT_EQ(flashed.size(), 4u);
    EXPECT_EQ(std::set<int>(flashed.begin(), flashed.end()).size(), 4u);
    const std::string won = std::string(1, static_cast<char>('c' + flashed.back() - 2));
    for (const char* id : {"c", "d", "e", "f"}) EXPECT_EQ(item(id)->unlocked(), won == id) << id;
    EXPECT_FALSE(item(won)->selected());
    EXPECT_TRUE(shown(slot(0, flashed.back())->icon.get()));  // the win shows once the spin lands

    // One coin short of the next: nothing happens.
    ResourcesManager::setCoins(99);
    header->ActionRandomUnlock();
    EXPECT_FALSE(shop->rouletteRunning());
    EXPECT_EQ(ResourcesManager::coins(), 99);
}

TEST_F(ShopTest, APaidRouletteAlwaysDeliversAndASecondOneWaits) {
    ResourcesManager::setCoins(1000);
    openShop();
    header->ActionRandomUnlock();
    ASSERT_TRUE(shop->rouletteRunning());
    EXPECT_FALSE(header->buttonRandomUnlock->interactable);
    // A second purchase during the spin is refused and charges nothing.
    header->ActionRandomUnlock();
    EXPECT_EQ(ResourcesManager::coins(), 900);
    // Closing the shop mid-spin stops the show, not the purchase: the item is the player's.
    frames(20);
    shop->CloseAction();
    int unlocked = 0;
    for (const char* id : {"c", "d", "e", "f"}) unlocked += item(id)->unlocked();
    EXPECT_EQ(unlocked, 1);
    menu->ActionCustomize();
    EXPECT_FALSE(shop->rouletteRunning());
    EXPECT_TRUE(header->buttonRandomUnlock->interactable);
    int colour = 0;
    for (int i = 2; i < 6; ++i) colour += shown(slot(0, i)->icon.get());
    EXPECT_EQ(colour, 1);
    for (int i = 2; i < 6; ++i) EXPECT_FALSE(bright(slot(0, i)));  // no flash left lit
}

// Records each int write with the number of store transactions open at that moment.
class WriteLog : public engine::prefs::MemoryStore {
public:
    void setInt(std::string_view key, int value) override {
        writes.emplace_back(std::string(key), transactionDepth());
        MemoryStore::setInt(key, value);
    }
    std::vector<std::pair<std::string, int>> writes;
};

TEST_F(ShopTest, ThePriceAndTheWonItemAreWrittenInOneTransaction) {
    auto& log = runtime.addService<engine::prefs::Store>(std::make_unique<WriteLog>());
    ResourcesManager::setCoins(100);
    openShop();
    static_cast<WriteLog&>(log).writes.clear();
    header->ActionRandomUnlock();
    const auto& writes = static_cast<WriteLog&>(log).writes;
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].first, "coins");
    EXPECT_EQ(writes[1].first.rfind("unlocked_", 0), 0u);
    // A game killed between the two leaves neither: both went inside one open transaction,
    // committed once the second was made.
    EXPECT_EQ(writes[0].second, 1);
    EXPECT_EQ(writes[1].second, 1);
    EXPECT_EQ(log.transactionDepth(), 0);
}

TEST_F(ShopTest, ARouletteWithNothingLeftChargesNothingAndTheOfferGoes) {
    ResourcesManager::setCoins(1000);
    openShop();
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(shown(header->unlockRandomVideoReward.get())) << round;
        header->ActionRandomUnlock();
        frames(80);  // longer than four flashes
        ASSERT_FALSE(shop->rouletteRunning());
    }
    EXPECT_EQ(ResourcesManager::coins(), 600);
    for (const char* id : {"c", "d", "e", "f"}) EXPECT_TRUE(item(id)->unlocked()) << id;
    // The header was redrawn when the last spin landed: no offer left, and a note in its place.
    EXPECT_FALSE(shown(header->unlockRandomVideoReward.get()));
    EXPECT_TRUE(shown(header->soldOut.get()));
    header->ActionRandomUnlock();
    EXPECT_EQ(ResourcesManager::coins(), 600);
    EXPECT_FALSE(shop->rouletteRunning());
}

TEST_F(ShopTest, TheHeaderFollowsTheCategorysUnlockMode) {
    ResourcesManager::setKeys(2);
    openShop();
    EXPECT_TRUE(shown(header->unlockRandomVideoReward.get()));
    EXPECT_FALSE(shown(header->unlockChest.get()));
    EXPECT_FALSE(shown(header->unlockVideoReward.get()));
    EXPECT_FALSE(shown(header->soldOut.get()));
    EXPECT_EQ(header->priceRandomUnlockLabel->text, "100");
    EXPECT_EQ(header->rewardAmountLabel->text, "+25");
    header->buttonVideoReward->OnClickEvent().raise();  // the bonus video, granted at once
    EXPECT_EQ(ResourcesManager::coins(), 25);

    ResourcesManager::setCurrentCategory(1);
    EXPECT_FALSE(shown(header->unlockRandomVideoReward.get()));
    EXPECT_TRUE(shown(header->unlockVideoReward.get()));
    ResourcesManager::setCurrentCategory(2);  // coming soon: no offer at all
    EXPECT_FALSE(shown(header->unlockRandomVideoReward.get()));
    EXPECT_FALSE(shown(header->unlockVideoReward.get()));
    EXPECT_FALSE(shown(header->unlockChest.get()));
    EXPECT_FALSE(shown(header->soldOut.get()));

    ResourcesManager::setCurrentTab(1);  // keeps category 2: "Five"
    EXPECT_EQ(shop->indexTitle->text, "Five");
    ResourcesManager::setCurrentCategory(0);
    EXPECT_TRUE(shown(header->unlockChest.get()));
    ASSERT_EQ(header->keys.size(), 3u);
    EXPECT_TRUE(header->keys[0]->isOn());
    EXPECT_TRUE(header->keys[1]->isOn());
    EXPECT_FALSE(header->keys[2]->isOn());
}

TEST_F(ShopTest, TabsAndCategoriesReachThePagesAndTheViewBothWays) {
    openShop();
    // An arrow changes the category and turns the view's page with it.
    shop->buttonNext->onClick.raise();
    EXPECT_EQ(ResourcesManager::currentCategory(), 1);
    EXPECT_EQ(shop->categoryView->currentPage(), 1);
    EXPECT_EQ(shop->indexTitle->text, "Watch");
    EXPECT_TRUE(shop->indexPages[1]->isOn());
    EXPECT_FALSE(shop->indexPages[0]->isOn());
    // A swipe that settles on a page makes it the current category.
    shop->categoryView->goToPage(2);
    EXPECT_EQ(ResourcesManager::currentCategory(), 2);
    EXPECT_EQ(shop->indexTitle->text, "Soon");
    EXPECT_FALSE(shown(shop->buttonNext.get()));
    shop->ButtonNext();  // past the last: nothing changes
    EXPECT_EQ(ResourcesManager::currentCategory(), 2);

    // A tab change keeps the category where the new tab has it, and redraws the pages for it.
    shop->tabs[1]->buttonTab->OnClickEvent().raise();
    EXPECT_EQ(ResourcesManager::currentTab(), 1);
    EXPECT_EQ(ResourcesManager::currentCategory(), 2);
    EXPECT_EQ(shop->tabs[1]->tabImage->color, TabButton::kActive);
    EXPECT_EQ(shop->tabs[0]->tabImage->color, TabButton::kInactive);
    EXPECT_EQ(slot(0, 0)->icon->sprite, "Sprites/Items/dots");
    EXPECT_FALSE(shown(page(2)->comingSoon.get()));

    // A tab without categories shows no page and no offer, and nothing breaks.
    ResourcesManager::setCurrentTab(2);
    EXPECT_EQ(shop->categoryView->pageCount(), 0);
    EXPECT_EQ(shop->indexTitle->text, "");
    EXPECT_FALSE(shown(header->unlockRandomVideoReward.get()));
    header->ActionRandomUnlock();
    shop->ButtonPrev();
    ResourcesManager::setCurrentTab(0);
    EXPECT_EQ(ResourcesManager::currentCategory(), 0);
    EXPECT_EQ(shop->categoryView->pageCount(), 3);
}

}  // namespace
}  // namespace thimble::testing
