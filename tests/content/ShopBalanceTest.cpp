// How long the shipped shop lasts under the autoplay's spending. The economy's rules are played out
// over the shipped catalogue level by level, without the levels themselves: each level pays three
// stars' reward, the end screen's chests (three opened, with the keys the chest screen tops up) and
// gift come when the end screen offers them, and before every level the playbook visits the shop
// on, the visit buys by the autoplay's own rule until the coins run short. A headless run of the
// same 200 levels takes half a minute; this takes a blink, so it can try many seeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/autoplay/ShopVisit.h"
#include "content/scenes/DecorationTemplates.h"
#include "engine/assets/assets.h"
#include "engine/core/Runtime.h"
#include "game/economy/CategoryInfo.h"
#include "game/economy/ChestsManager.h"
#include "game/economy/DecorationInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/TabInfo.h"
#include "game/levelflow/Playbook.h"
#include "game/stations/decorating/DecorationManager.h"
#include "game/stations/ironing/IronInfo.h"
#include "game/stations/patterns/PatternInfo.h"
#include "game/stations/patterns/PatternsManager.h"
#include "game/ui/ChestPanel.h"
#include "game/ui/EndGamePanel.h"
#include "game/ui/EndScreenBindings.h"
#include "game/util/TorvelUtils.h"
#include "tests/content/ContentFixture.h"

namespace thimble::testing {
namespace {

// The chests the playbook opens on the chest screen (Chest0, Chest4, Chest8).
constexpr size_t kChestsOpened[] = {0, 4, 8};

bool lockable(const ItemInfo* item) {
    return item && !item->unlockedAtStart && !item->selectedAtStart && !ResourcesManager::IsComingSoon(item);
}

class ShopBalanceTest : public ContentFixture {
protected:
    ShopBalanceTest() : ContentFixture(11) {
        const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
        if (playbook)
            for (const PlaybookVisit& visit : playbook->beforeStart)
                for (const PlaybookStep& step : visit.steps)
                    if (step.action == PlaybookStep::Action::VisitShop) visitEvery = visit.everyLevels;
    }
    ~ShopBalanceTest() override { ChestsManager::Clear(); }

    static int lockedCount() {
        int n = 0;
        for (const ItemInfo* item : ResourcesManager::items()) n += lockable(item) && !item->unlocked();
        return n;
    }

    static void grant(const ChestsManager::Reward& reward) {
        if (!reward) return;
        if (reward->rewardType == ChestsManager::RewardTypes::Item) {
            if (reward->item) reward->item->setUnlocked(true);
        } else {
            ResourcesManager::setCoins(ResourcesManager::coins() + reward->amount);
        }
    }

    struct Series {
        std::vector<int> lockedAfter;  // [n]: lockable items still locked once level n + 1 is done
        int allUnlockedAt = 0;         // the level that unlocked the last one; 0 if none did
    };

    /// Plays `levels` levels from a fresh save under `seed`.
    Series play(uint32_t seed, int levels) {
        engine::random().seed(seed);
        ResourcesManager::setCoins(0);
        ResourcesManager::setKeys(0);
        for (ItemInfo* item : ResourcesManager::items())
            if (item) item->setUnlocked(item->unlockedAtStart || item->selectedAtStart);
        const EndScreenBindings offers;  // the end screen's cadence of chests and gifts
        Series s;
        for (int level = 1; level <= levels; ++level) {
            if (level % visitEvery == 0) {
                while (CategoryInfo* c = ShopVisit::RouletteToBuy()) {
                    std::vector<ItemInfo*> locked;
                    for (ItemInfo* item : c->items)
                        if (item && !item->unlocked()) locked.push_back(item);
                    TorvelUtils::Shuffle(locked);
                    ResourcesManager::setCoins(ResourcesManager::coins() - c->priceRandomUnlock);
                    locked.back()->setUnlocked(true);
                }
            }
            ResourcesManager::setCoins(ResourcesManager::coins() + EndGamePanel::kRewardByStars[2]);
            if (EndScreenBindings::Offers(level, offers.chestEvery)) {
                ResourcesManager::setKeys(ChestPanel::kVideoKeys);
                ChestsManager::GenerateRewards();
                for (size_t chest : kChestsOpened)
                    if (chest < ChestsManager::rewards.size()) grant(ChestsManager::rewards[chest]);
            }
            if (EndScreenBindings::Offers(level, offers.giftEvery)) {
                ChestsManager::GenerateGiftReward();
                grant(ChestsManager::giftReward);
            }
            s.lockedAfter.push_back(lockedCount());
            if (s.allUnlockedAt == 0 && s.lockedAfter.back() == 0) s.allUnlockedAt = level;
        }
        return s;
    }

    int visitEvery = 1;
};

TEST_F(ShopBalanceTest, EachTabHasAtLeastTwelveItemsAndEveryLockableOneCanBeWonWithoutVideos) {
    std::map<std::string, int> perTab;
    for (const ItemInfo* item : ResourcesManager::items()) {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->tab, nullptr) << item->id;
        ++perTab[item->tab->id];
    }
    ASSERT_EQ(perTab.size(), 3u);
    for (const auto& [tab, count] : perTab) EXPECT_GE(count, 12) << tab;

    // The video buttons pay nothing yet: an item only videos unlock would stay locked for good.
    for (const ItemInfo* item : ResourcesManager::items()) {
        if (!lockable(item)) continue;
        int homes = 0;
        for (const CategoryInfo* c : ResourcesManager::categories()) {
            if (!c || std::find(c->items.begin(), c->items.end(), item) == c->items.end()) continue;
            ++homes;
            EXPECT_NE(c->unlockBy, CategoryInfo::UnlockMode::unlockVideoReward)
                << item->id << " in " << c->id;
        }
        EXPECT_EQ(homes, 1) << item->id << " is in " << homes << " categories";
    }
}

TEST_F(ShopBalanceTest, EveryItemOfTheShopIsWhatItsStationPutsOnTheGarmentOrTheIron) {
    loadLevel();
    const std::filesystem::path content(THIMBLE_CONTENT_DIR);
    for (const ItemInfo* item : ResourcesManager::items()) {
        ASSERT_TRUE(item && item->tab) << (item ? item->id : "null");
        const std::string& tab = item->tab->id;
        int found = 0;
        if (tab == "irons") {
            for (const IronInfo* iron : IronInfo::irons())
                if (iron && iron->itemInfo == item) {
                    ++found;
                    EXPECT_NE(iron->material, nullptr) << item->id << ": the iron would wear nothing";
                }
        } else if (tab == "patterns") {
            for (const PatternInfo* pattern : PatternInfo::patterns())
                if (pattern && pattern->itemInfo == item) {
                    ++found;
                    EXPECT_TRUE(std::filesystem::is_regular_file(content / (pattern->image + ".png")))
                        << item->id;
                }
        } else if (tab == "decorations") {
            for (const DecorationInfo* deco : DecorationInfo::decorations())
                if (deco && deco->itemInfo == item) {
                    ++found;
                    EXPECT_TRUE(rt.scenes().hasPrefab(deco->template_.name)) << item->id;
                    EXPECT_TRUE(
                        std::filesystem::is_regular_file(content / (content::stickerOf(deco->icon) + ".png")))
                        << item->id;
                }
        } else {
            ADD_FAILURE() << item->id << " is in tab " << tab;
        }
        EXPECT_EQ(found, 1) << item->id;
    }
    // A button for every pattern and every sticker on the stations' lists.
    const auto* patterns = rt.scenes().findObjectOfType<PatternsManager>(true);
    const auto* stickers = rt.scenes().findObjectOfType<DecorationManager>(true);
    ASSERT_TRUE(patterns && stickers);
    EXPECT_GE(patterns->patternButtons.size(), PatternInfo::patterns().size());
    EXPECT_GE(stickers->decorationButtons.size(), DecorationInfo::decorations().size());
}

TEST_F(ShopBalanceTest, TheLastItemUnlocksAfterLevelSeventyNineAndEverythingBy200) {
    ASSERT_GT(lockedCount(), 0);
    constexpr int kSeeds = 60;
    int earliest = 1000, latest = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const Series s = play(seed, 200);
        EXPECT_GT(s.lockedAfter[78], 0) << "seed " << seed << ": all unlocked by level 79";
        EXPECT_GT(s.allUnlockedAt, 0)
            << "seed " << seed << ": " << s.lockedAfter.back() << " still locked after 200";
        if (s.allUnlockedAt > 0) {
            earliest = std::min(earliest, s.allUnlockedAt);
            latest = std::max(latest, s.allUnlockedAt);
        }
        // Something is still to be had for a while: a fifth of the catalogue at least after 40 levels.
        EXPECT_GE(s.lockedAfter[39] * 5, s.lockedAfter.front()) << "seed " << seed;
    }
    // Not a knife edge either way: the spread of these seeds (99 to 186, most of them 110 to 140)
    // stays well inside 80 to 200.
    EXPECT_GE(earliest, 90);
    EXPECT_LE(latest, 190);
}

}  // namespace
}  // namespace thimble::testing
