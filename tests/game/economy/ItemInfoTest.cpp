/*
 * Checks an item's unlocked, selected and video-count state, which is kept in the preferences
 * store under keys built from the item's id. Selecting, unlocking and watching a video are
 * broadcast through static events that reach all loaded items, and each item decides from the ids
 * whether it is concerned. The fixture therefore loads the whole shop before a test raises
 * anything.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/game/economy/EconomyFixture.h"

namespace thimble::testing {
namespace {

class Items : public EconomyFixture {
protected:
    Items() {
        useShop();
        ResourcesManager::items();  // every item loaded, so every item hears the broadcasts
    }
};

// The basic iron has only the selected-at-start flag, yet it must also read as unlocked: being
// selected from the start implies being owned.
TEST_F(Items, FreshInstallStatesFollowTheStartFlags) {
    struct Case {
        const char* file;
        bool unlocked, selected;
    };
    for (const Case c : {Case{"00_iron_basic", true, true}, Case{"01_iron_silver", true, false},
                         Case{"02_iron_gold", false, false}}) {
        const ItemInfo* i = item(c.file);
        EXPECT_EQ(i->unlocked(), c.unlocked) << c.file;
        EXPECT_EQ(i->selected(), c.selected) << c.file;
        EXPECT_EQ(i->currentVideosWatched(), 0) << c.file;
    }
}

TEST_F(Items, StateLivesInTheStoreUnderTheItemId) {
    ItemInfo* gold = item("02_iron_gold");
    gold->setUnlocked(true);
    gold->setSelected(true);
    gold->setCurrentVideosWatched(4);
    // The default of -1 tells a key that was never written apart from a stored 0.
    EXPECT_EQ(store().getInt("unlocked_iron_gold", -1), 1);
    EXPECT_EQ(store().getInt("selected_iron_gold", -1), 1);
    EXPECT_EQ(store().getInt("videos_iron_gold", -1), 4);

    // A stored 0 beats the start flag.
    store().setInt("selected_iron_basic", 0);
    EXPECT_FALSE(item("00_iron_basic")->selected());
}

// Selecting gold clears basic because both are in the irons tab; the dots pattern hears the same
// broadcast but ignores it. Gold is still locked here, so SelectItem does not depend on ownership.
TEST_F(Items, SelectingIsExclusiveWithinTheTabOnly) {
    std::vector<std::string> heard;
    ItemInfo::OnSelectItem.add(
        [&](const std::string& tab, const std::string& id) { heard.push_back(tab + "/" + id); });

    item("02_iron_gold")->SelectItem();
    EXPECT_EQ(heard, std::vector<std::string>{"irons/iron_gold"});
    EXPECT_TRUE(item("02_iron_gold")->selected());
    EXPECT_FALSE(item("00_iron_basic")->selected());
    EXPECT_FALSE(item("01_iron_silver")->selected());
    EXPECT_TRUE(item("06_pattern_dots")->selected()) << "another tab keeps its selection";
    EXPECT_FALSE(item("07_pattern_stripes")->selected());
}

// The count rises first and is then compared with the price, so the third video unlocks an item
// priced at 3 within the same call. Once unlocked, the item ignores further videos.
TEST_F(Items, VideosCountUpToThePriceThenUnlock) {
    int unlocks = 0;
    ItemInfo::OnUnlockItem.add([&](const std::string&) { ++unlocks; });
    const ItemInfo* video = item("03_iron_video");  // priceInVideos 3

    for (int watched = 1; watched <= 2; ++watched) {
        ItemInfo::NotifyWatchVideoItem("iron_video");
        EXPECT_EQ(video->currentVideosWatched(), watched);
        EXPECT_FALSE(video->unlocked());
    }
    ItemInfo::NotifyWatchVideoItem("iron_video");
    EXPECT_TRUE(video->unlocked()) << "unlocked inside the video call";
    EXPECT_EQ(unlocks, 1);
    ItemInfo::NotifyWatchVideoItem("iron_video");  // already unlocked: nothing
    EXPECT_EQ(video->currentVideosWatched(), 3);
    EXPECT_EQ(unlocks, 1);

    // A price of 0 does not unlock the item by itself; it takes one video, after which the count
    // of 1 covers the price.
    const ItemInfo* free = item("04_iron_free");  // priceInVideos 0
    ItemInfo::NotifyWatchVideoItem("iron_free");
    EXPECT_TRUE(free->unlocked());
    EXPECT_EQ(free->currentVideosWatched(), 1);
    EXPECT_EQ(item("02_iron_gold")->currentVideosWatched(), 0) << "other items ignore it";
}

// One video moves the count from one below the maximum exactly onto it, which meets the price and
// unlocks the item. Unlocked items ignore videos, so the count is not pushed past the int range.
TEST_F(Items, AVideoCountAtTheTopOfTheIntRangeStaysThere) {
    ItemInfo* video = item("03_iron_video");
    video->priceInVideos = std::numeric_limits<int>::max();
    video->setCurrentVideosWatched(std::numeric_limits<int>::max() - 1);
    ItemInfo::NotifyWatchVideoItem("iron_video");
    EXPECT_EQ(video->currentVideosWatched(), std::numeric_limits<int>::max());
    EXPECT_TRUE(video->unlocked());
}

TEST_F(Items, UnlockingReachesOnlyTheNamedLockedItem) {
    ItemInfo::NotifyUnlockItem("iron_gold");
    EXPECT_TRUE(item("02_iron_gold")->unlocked());
    EXPECT_FALSE(item("05_iron_soon")->unlocked());

    // Unlocking an unlocked item changes nothing, not even the selection.
    ItemInfo::NotifyUnlockItem("iron_basic");
    EXPECT_TRUE(item("00_iron_basic")->selected());
    // Basic is unlocked by its start flag alone, and the ignored call must not write a key for it.
    EXPECT_FALSE(store().hasKey("unlocked_iron_basic"));
}

// Each loaded item adds one listener per event. Replacing the database must remove them all, or a
// later broadcast would call into items that no longer exist.
TEST_F(Items, ItemsListenOnceWhileLoadedAndStopWithTheirDatabase) {
    const size_t count = ResourcesManager::items().size();
    EXPECT_EQ(ItemInfo::OnSelectItem.listenerCount(), count);
    EXPECT_EQ(ItemInfo::OnUnlockItem.listenerCount(), count);
    EXPECT_EQ(ItemInfo::OnWatchVideoItem.listenerCount(), count);

    useContent({});
    EXPECT_FALSE(ItemInfo::OnSelectItem.hasListeners());
    EXPECT_FALSE(ItemInfo::OnUnlockItem.hasListeners());
    EXPECT_FALSE(ItemInfo::OnWatchVideoItem.hasListeners());
}

}  // namespace
}  // namespace thimble::testing
