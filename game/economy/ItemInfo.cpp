/*
 * Keeps an item's unlocked, selected and video-count state in the store under keys made from its
 * id, and changes it through broadcasts. The static Notify functions raise an event, every
 * subscribed item hears it, and each one compares the tab or id with its own before it writes. An
 * item must therefore have run onLoad() before a broadcast can reach it. A watched video can lead
 * to a second broadcast, the unlock, raised from inside the first.
 */
#include "game/economy/ItemInfo.h"

#include "engine/core/Runtime.h"
#include "engine/prefs/prefs.h"
#include "game/economy/BoolPP.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SaveKeys.h"
#include "game/economy/TabInfo.h"
#include "game/util/Counts.h"

namespace thimble {

ItemInfo::~ItemInfo() {
    // An item that never ran onLoad() has no handlers to take back. The others must, since the
    // events are static and outlive the item.
    if (!subscribed_) return;
    OnSelectItem.remove(this, &ItemInfo::CheckSelectItem);
    OnUnlockItem.remove(this, &ItemInfo::CheckUnlockItem);
    OnWatchVideoItem.remove(this, &ItemInfo::CheckVideoWatched);
}

bool ItemInfo::unlocked() const {
    // The start flags are only the default: once 0 is stored, the item reads as locked whatever
    // its content says.
    return BoolPP::Read(SaveKeys::unlocked(id), unlockedAtStart || selectedAtStart);
}
void ItemInfo::setUnlocked(bool value) {
    BoolPP::Save(SaveKeys::unlocked(id), value);
}

bool ItemInfo::selected() const {
    return BoolPP::Read(SaveKeys::selected(id), selectedAtStart);
}
void ItemInfo::setSelected(bool value) {
    BoolPP::Save(SaveKeys::selected(id), value);
}

int ItemInfo::currentVideosWatched() const {
    return engine::prefs::store().getInt(SaveKeys::videos(id), 0);
}
void ItemInfo::setCurrentVideosWatched(int value) {
    engine::prefs::store().setInt(SaveKeys::videos(id), value);
}

void ItemInfo::SelectItem() {
    if (!tab) {
        engine::log().warning("economy: item '" + id + "' (" + path() +
                              ") has no tab, so it cannot be selected");
        return;
    }
    NotifySelectItem(tab->id, id);
}

ItemInfo* ItemInfo::GetSelectedItem(const std::string& tabId) {
    // Goes through the whole catalogue and reads the store for each item of the tab, so the answer
    // follows the save at once.
    for (ItemInfo* item : ResourcesManager::items())
        if (item && item->tab && item->tab->id == tabId && item->selected()) return item;
    return nullptr;
}

void ItemInfo::NotifySelectItem(const std::string& tabId, const std::string& itemId) {
    if (OnSelectItem.hasListeners()) OnSelectItem.raise(tabId, itemId);
}

void ItemInfo::NotifyUnlockItem(const std::string& id) {
    if (OnUnlockItem.hasListeners()) OnUnlockItem.raise(id);
}

void ItemInfo::NotifyWatchVideoItem(const std::string& id) {
    if (OnWatchVideoItem.hasListeners()) OnWatchVideoItem.raise(id);
}

void ItemInfo::CheckSelectItem(const std::string& tabId, const std::string& itemId) {
    if (!tab || tab->id != tabId) return;
    // Every item of the tab writes its flag, 1 for the chosen one and 0 for the rest, which keeps
    // the selection exclusive. An itemId that no item of the tab has leaves the tab without a
    // selection.
    setSelected(id == itemId);
}

void ItemInfo::CheckUnlockItem(const std::string& itemId) {
    if (!unlocked() && id == itemId) setUnlocked(true);
}

void ItemInfo::CheckVideoWatched(const std::string& itemId) {
    if (unlocked() || id != itemId) return;
    const int watched = AddSaturated(currentVideosWatched(), 1, SaveKeys::videos(id));
    // Stored before the unlock is raised, so its listeners read the new count. With a price of 3
    // and 2 videos watched, 3 is stored, and 3 >= 3 unlocks the item.
    setCurrentVideosWatched(watched);
    // The count stays where it is after the unlock.
    if (watched >= priceInVideos) NotifyUnlockItem(id);
}

void ItemInfo::read(engine::assets::Reader& reader) {
    reader.required("id", id);
    reader.optional("itemName", itemName);
    // Without its tab an item still unlocks and is still offered; it only cannot be selected.
    reader.optionalRefOrNull("tab", tab);
    reader.optional("icon", icon);
    reader.picture("icon", icon);
    reader.optional("index", index);
    reader.optional("selectedAtStart", selectedAtStart);
    reader.optional("unlockedAtStart", unlockedAtStart);
    reader.optional("priceInVideos", priceInVideos);
    reader.optional("noSelectable", noSelectable);

    reader.range("index", index, 0, 1000000, "a position");
    // 0 unlocks at the first video; counts stay far from the limit of the saved integer.
    reader.range("priceInVideos", priceInVideos, 0, kMaxPriceInVideos, "videos");
}

void ItemInfo::onLoad() {
    // A second call must not add the handlers again, or one video would count twice.
    if (subscribed_) return;
    subscribed_ = true;
    OnSelectItem.add(this, &ItemInfo::CheckSelectItem);
    OnUnlockItem.add(this, &ItemInfo::CheckUnlockItem);
    OnWatchVideoItem.add(this, &ItemInfo::CheckVideoWatched);
}

}  // namespace thimble
