// The autoplay's shop visit in the shipped level scene: with coins it taps its way to affordable
// roulettes and spends them, and always leaves the player back at the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/autoplay/ShopVisit.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

class ShopVisitTest : public ContentFixture {
protected:
    ShopVisitTest() : ContentFixture(5) { content::registerScenes(rt.scenes()); }

    ShopVisit* start() {
        rt.scenes().loadSceneNow(content::kLevelScene);
        runner.run(30);
        auto* visit =
            rt.scenes()
                .activeScene()
                .createObject("Autoplay")
                ->addComponent<ShopVisit>([this](const std::string& line) { lines.push_back(line); });
        visit->Begin();
        // The limit makes a visit that never stops fail here instead of hanging the run.
        EXPECT_TRUE(runner.runUntil([&] { return !visit->running(); }, 60 * 60));
        return visit;
    }
    static int unlockedItems() {
        int n = 0;
        for (const ItemInfo* item : ResourcesManager::items()) n += item->unlocked();
        return n;
    }

    engine::headless::HeadlessRunner runner{rt};
    std::vector<std::string> lines;
};

TEST_F(ShopVisitTest, SpendsTheCoinsOnRoulettesAndReturnsToTheMenu) {
    ResourcesManager::setCoins(5000);  // three spins of the cheapest roulette, at least
    const int before = unlockedItems();
    EXPECT_TRUE(ShopVisit::WorthAVisit());
    ShopVisit* visit = start();
    EXPECT_GE(visit->itemsWon(), 3);
    EXPECT_EQ(ResourcesManager::coins(), 5000 - visit->coinsSpent());
    EXPECT_EQ(unlockedItems(), before + visit->itemsWon());
    // The balance report names what was bought: each item won, once, and then nothing more.
    const std::vector<std::string> bought = visit->takeBought();
    EXPECT_EQ(static_cast<int>(bought.size()), visit->itemsWon());
    for (const std::string& id : bought) {
        const auto& items = ResourcesManager::items();
        const auto it =
            std::find_if(items.begin(), items.end(), [&](const ItemInfo* i) { return i->id == id; });
        EXPECT_TRUE(it != items.end() && (*it)->unlocked()) << id;
    }
    EXPECT_TRUE(visit->takeBought().empty());
    EXPECT_FALSE(ShopVisit::WorthAVisit());  // it stopped only when nothing more was affordable
    EXPECT_NE(rt.scenes().findObject("MainPanel"), nullptr);
    EXPECT_EQ(rt.scenes().findObject("ItemsPanel"), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("won " + std::to_string(visit->itemsWon()) + " items"), std::string::npos)
        << lines.back();
}

// Begin is called although WorthAVisit says no, so the visit itself has to cope with an empty
// purse and still find its way out.
TEST_F(ShopVisitTest, WithoutCoinsItLooksAndLeaves) {
    EXPECT_FALSE(ShopVisit::WorthAVisit());
    ShopVisit* visit = start();
    EXPECT_EQ(visit->itemsWon(), 0);
    EXPECT_EQ(ResourcesManager::coins(), 0);
    EXPECT_NE(rt.scenes().findObject("MainPanel"), nullptr);
    EXPECT_EQ(rt.scenes().findObject("ItemsPanel"), nullptr);
}

}  // namespace
}  // namespace thimble::testing
