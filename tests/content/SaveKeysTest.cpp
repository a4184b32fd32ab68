// The shipped content against the save's list of keys: every item id, station and notification id
// makes keys of its own family, and none of them is a key of the game's or of another family.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/scenes/Reminders.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SaveKeys.h"
#include "game/levelflow/GestureHint.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/services/MobileNotificationsManager.h"
#include "game/services/Notifications.h"
#include "tests/content/ContentFixture.h"

namespace thimble::testing {
namespace {

// Collects each key in one map beside a note of what made it. The first test files the fixed keys,
// then those of the items, stations and reminders, so a clash shows whichever two groups it falls
// between; the second asks the notification guard directly and needs no scene.
class SaveKeysTest : public ContentFixture {
protected:
    SaveKeysTest() : ContentFixture(3) {}
    // Both instances are static and would outlive this fixture's scene, so they are cleared before
    // the next test can meet a stale pointer.
    ~SaveKeysTest() override {
        MobileNotificationsManager::setInstance(nullptr);
        Notifications::setInstance(nullptr);
    }

    /// Files `key` as made from `source`; a key made twice from different sources is a collision.
    void add(const std::string& key, const std::string& source) {
        // emplace leaves an existing entry as it was, so on a clash the message names the first
        // source beside the new one.
        auto [it, fresh] = keys.emplace(key, source);
        EXPECT_TRUE(fresh || it->second == source)
            << "\"" << key << "\" is both " << it->second << " and " << source;
    }
    /// The one family of the list that `key` falls in ("" for none).
    static std::string familyOf(const std::string& key) {
        std::string found;
        for (const SaveKeys::Entry& e : SaveKeys::kFamilies) {
            // A key shorter than the prefix can't match: compare stops at the key's end and
            // returns non-zero.
            if (key.compare(0, e.key.size(), e.key) != 0) continue;
            EXPECT_TRUE(found.empty()) << "\"" << key << "\" is in two families";
            found = e.key;
        }
        return found;
    }

    std::map<std::string, std::string> keys;
};

TEST_F(SaveKeysTest, ShippedIdsStationsAndNotificationsMakeKeysOfTheirOwn) {
    for (const SaveKeys::Entry& e : SaveKeys::kFixed)
        add(std::string(e.key), "a key of " + std::string(e.owner));

    const auto& items = ResourcesManager::items();
    // With an empty catalogue the loop below would pass without checking a thing.
    ASSERT_GT(items.size(), 10u);
    for (const ItemInfo* item : items) {
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->id.empty()) << item->path();
        // The path is part of the source, so two items sharing an id in different files count as a
        // collision instead of passing as one item.
        const std::string source = "item " + item->id + " (" + item->path() + ")";
        for (const std::string& key :
             {SaveKeys::unlocked(item->id), SaveKeys::selected(item->id), SaveKeys::videos(item->id)}) {
            add(key, source);
            EXPECT_NE(familyOf(key), "") << key;
        }
    }

    const auto& phases = PhaseInfo::phases();
    ASSERT_EQ(phases.size(), static_cast<size_t>(kPhasesCount));
    for (int v = 0; v < kPhasesCount; ++v) {
        // Casting each v is sound because the size check above ties the phase list to
        // kPhasesCount.
        const std::string key = GestureHint::learntKey(static_cast<Phases>(v));
        // The sewing passes share theirs: one source per station.
        add(key, "the hint of station " + key.substr(SaveKeys::kLearntPrefix.size()));
        EXPECT_EQ(familyOf(key), SaveKeys::kLearntPrefix) << key;
    }

    rt.scenes().loadSceneNow("Reminders", [](engine::Scene& s) { content::buildReminders(s); });
    const engine::GameObject* holder = rt.scenes().findObject("Notifications");
    ASSERT_NE(holder, nullptr);
    const Notifications* reminders = holder->getComponent<Notifications>();
    ASSERT_NE(reminders, nullptr);
    ASSERT_FALSE(reminders->notifications.empty());
    for (const Notifications::NotificationData& n : reminders->notifications) {
        EXPECT_TRUE(MobileNotificationsManager::IsUsableId(n.id)) << n.id;
        // Ids carry the reminder prefix, yet the next check wants them in no family, so that
        // prefix must stay out of kFamilies.
        EXPECT_EQ(n.id.compare(0, SaveKeys::kReminderPrefix.size(), SaveKeys::kReminderPrefix), 0) << n.id;
        EXPECT_EQ(familyOf(n.id), "") << n.id;
        // The entry's index, found by pointer distance in the vector, makes each source unique: an
        // id used by entries 0 and 1 is reported.
        add(n.id, "reminder entry " + std::to_string(&n - reminders->notifications.data()));
    }
}

TEST(SaveKeys, TheGuardRefusesEveryKeyAndFamilyOfTheList) {
    for (const SaveKeys::Entry& e : SaveKeys::kFixed)
        EXPECT_FALSE(MobileNotificationsManager::IsUsableId(e.key)) << e.key;
    for (const SaveKeys::Entry& e : SaveKeys::kFamilies) {
        EXPECT_FALSE(MobileNotificationsManager::IsUsableId(e.key)) << e.key;
        // The bare prefix and a longer key are tried separately, since a guard that only compared
        // whole strings would let the second through.
        EXPECT_FALSE(MobileNotificationsManager::IsUsableId(std::string(e.key) + "x")) << e.key;
    }
    EXPECT_FALSE(MobileNotificationsManager::IsUsableId(""));
    // One id that must pass, or a guard refusing everything would satisfy the test.
    EXPECT_TRUE(MobileNotificationsManager::IsUsableId("reminder_day"));
}

}  // namespace
}  // namespace thimble::testing
