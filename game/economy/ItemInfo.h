#pragma once
// A cosmetic item the player can unlock and select (iron skin, pattern, decoration), with its
// persisted flags and the three broadcasts every loaded item listens to.

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/Event.h"
#include "game/util/GameStatics.h"

namespace thimble {

class TabInfo;

class ItemInfo : public engine::assets::Asset {
public:
    using EventHandlerId = engine::Event<const std::string&>::Handler;
    using EventHandlerIdId = engine::Event<const std::string&, const std::string&>::Handler;

    ItemInfo() = default;
    ~ItemInfo() override;

    /// Unique; the suffix of the item's store keys and the argument of its broadcasts.
    std::string id;
    std::string itemName;
    /// Selection is exclusive within this tab.
    TabInfo* tab = nullptr;
    /// Sprite resource path.
    std::string icon;
    int index = 0;
    /// Selected on a fresh install (and so counted as unlocked).
    bool selectedAtStart = false;
    bool unlockedAtStart = false;
    /// Rewarded videos that unlock the item in a video-unlock category.
    int priceInVideos = 0;
    /// Largest priceInVideos content may set.
    static constexpr int kMaxPriceInVideos = 1000;
    /// The shop never frames this item as selected.
    bool noSelectable = false;

    // Persisted state, read from and written to the store on every access; writes raise nothing.
    /// "unlocked_<id>", default unlockedAtStart || selectedAtStart.
    bool unlocked() const;
    void setUnlocked(bool value);
    /// "selected_<id>", default selectedAtStart.
    bool selected() const;
    void setSelected(bool value);
    /// "videos_<id>", default 0.
    int currentVideosWatched() const;
    void setCurrentVideosWatched(int value);

    /// Makes this the selected item of its tab (every loaded item of the tab hears it).
    void SelectItem();
    /// The selected item of tab tabId (the first in the catalogue's order when the save has more
    /// than one); nullptr when none is. What the stations wear and print.
    static ItemInfo* GetSelectedItem(const std::string& tabId);

    static inline StaticEvent<const std::string&, const std::string&> OnSelectItem;  // tabId, itemId
    static inline StaticEvent<const std::string&> OnUnlockItem;                      // id
    static inline StaticEvent<const std::string&> OnWatchVideoItem;                  // id

    static void NotifySelectItem(const std::string& tabId, const std::string& itemId);
    /// Unlocks the item with that id (if it is loaded and still locked).
    static void NotifyUnlockItem(const std::string& id);
    /// Counts one watched video for the item with that id; the last one needed unlocks it.
    static void NotifyWatchVideoItem(const std::string& id);

    // Broadcast handlers: each item decides for itself whether a broadcast concerns it.
    void CheckSelectItem(const std::string& tabId, const std::string& itemId);
    void CheckUnlockItem(const std::string& itemId);
    void CheckVideoWatched(const std::string& itemId);

    void read(engine::assets::Reader& reader) override;
    /// Subscribes the three handlers; the destructor unsubscribes them.
    void onLoad() override;

private:
    bool subscribed_ = false;
};

}  // namespace thimble
