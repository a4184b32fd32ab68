// The reminders: the channel, what each start cancels and schedules, and the numbers kept in the
// store.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/services/MobileNotificationsManager.h"
#include "game/services/Notifications.h"

namespace thimble {
namespace {

using engine::platform::NotificationCall;
using Kind = NotificationCall::Kind;
using Entry = Notifications::NotificationData;

// Runs the game's reminder component against an in-memory store and a recording notification
// service, so each test can read back exactly what was cancelled, sent and saved. A test calls
// start() to load a scene holding the given entries and run one frame, then filters the recorded
// calls by kind. The store and the recorder belong to the runtime rather than the scene, so a
// second start() in the same test sees the numbers saved by the first, as a relaunch would.
class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() {
        // A fresh memory store for each test means every id starts with no number saved.
        runtime.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        fakes = engine::platform::installRecordingServices(runtime);
    }
    ~NotificationsTest() override {
        // This body runs before the members are destroyed, so the static instance pointers are
        // reset while the runtime and its scene still exist and cannot dangle into the next test.
        MobileNotificationsManager::setInstance(nullptr);
        Notifications::setInstance(nullptr);
    }

    /// One start of the game: the scene loads, and its first frame runs.
    void start(const std::vector<Entry>& entries) {
        runtime.scenes().loadSceneNow("Level", [&](engine::Scene& s) {
            engine::GameObject* o = s.createObject("Notifications");
            o->addComponent<MobileNotificationsManager>();
            // The list is filled in after addComponent returns, so the component can only see the
            // entries in work done later than its own creation.
            o->addComponent<Notifications>()->notifications = entries;
        });
        runtime.step(1.0f / 60.0f);
    }
    std::vector<NotificationCall> calls(Kind kind) const {
        // Returns copies in recorded order, so a result stays usable after clearCalls() and index
        // 0 is the earliest call of that kind.
        std::vector<NotificationCall> out;
        for (const NotificationCall& c : fakes.notifications->calls())
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    // Zero means either a missing key or a stored 0; use hasKey() where the difference matters.
    int stored(const std::string& id) { return engine::prefs::store().getInt(id, 0); }

    engine::Runtime runtime{5};
    engine::platform::RecordingServices fakes;
};

TEST_F(NotificationsTest, EachStartRegistersTheChannelAndReschedulesEveryAutomaticEntryOnce) {
    // The fields are id, automatic flag, title, text, then the delay in hours, minutes and
    // seconds: "day" waits 24 hours, "later" 30 seconds.
    const std::vector<Entry> entries{{"day", true, "Come back", "A customer waits", 24, 0, 0},
                                     {"manual", false, "Not now", "", 1, 0, 0},
                                     {"later", true, "Still here", "Stitches await", 0, 0, 30}};
    start(entries);
    const std::vector<NotificationCall> channels = calls(Kind::RegisterChannel);
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].channel.id, "mainChannel");
    EXPECT_EQ(channels[0].channel.name, "Default Channel");
    EXPECT_EQ(channels[0].channel.description, "Generic notifications");
    EXPECT_EQ(channels[0].channel.importance, engine::platform::Importance::High);

    // First start: each automatic entry cancels number 0 (nothing stored yet), then is sent.
    std::vector<NotificationCall> sent = calls(Kind::Send);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].notification.title, "Come back");
    EXPECT_EQ(sent[0].notification.text, "A customer waits");
    EXPECT_EQ(sent[0].notification.smallIcon, "smallicon");
    EXPECT_EQ(sent[0].notification.largeIcon, "largeicon");
    EXPECT_EQ(sent[0].channelId, "mainChannel");
    EXPECT_EQ(sent[1].notification.title, "Still here");
    for (const NotificationCall& c : calls(Kind::Cancel)) EXPECT_EQ(c.id, 0);
    EXPECT_EQ(calls(Kind::Cancel).size(), 2u);
    // Kept now because the second start overwrites this key.
    const int firstDay = stored("day");
    EXPECT_EQ(firstDay, sent[0].id);
    EXPECT_EQ(stored("later"), sent[1].id);
    EXPECT_FALSE(engine::prefs::store().hasKey("manual"));  // neither cancelled nor scheduled

    // Second start: the first start's notifications are cancelled by their numbers and replaced.
    fakes.notifications->clearCalls();
    start(entries);
    // The recorder was cleared before this start, so the counts below cover the second start
    // alone; otherwise two cancels would read as four.
    const std::vector<NotificationCall> cancelled = calls(Kind::Cancel);
    ASSERT_EQ(cancelled.size(), 2u);
    EXPECT_EQ(cancelled[0].id, firstDay);
    sent = calls(Kind::Send);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(stored("day"), firstDay);
    EXPECT_EQ(stored("day"), sent[0].id);
    EXPECT_EQ(fakes.notifications->scheduled().size(), 2u);  // one of each, never piling up
    // The manual entry stays in the list even though starting skips it.
    EXPECT_EQ(Notifications::instance()->notifications.size(), 3u);
}

TEST_F(NotificationsTest, DelaysCarryOverIntoTheFireTime) {
    const auto before = std::chrono::system_clock::now();
    start({{"carry", true, "t", "d", 1, 90, 0}, {"secs", true, "t", "d", 0, 0, 75}});
    const auto after = std::chrono::system_clock::now();
    const std::vector<NotificationCall> sent = calls(Kind::Send);
    ASSERT_EQ(sent.size(), 2u);
    // The component reads the clock somewhere between the two samples, so the fire time must lie
    // between before + delay and after + delay, with no tolerance to tune.
    const auto expectFiresAfter = [&](const NotificationCall& c, std::chrono::seconds delay) {
        EXPECT_GE(c.notification.fireTime, before + delay);
        EXPECT_LE(c.notification.fireTime, after + delay);
    };
    expectFiresAfter(sent[0], std::chrono::minutes(150));  // 1 h and 90 min: 2.5 h
    expectFiresAfter(sent[1], std::chrono::seconds(75));
}

TEST_F(NotificationsTest, EntriesSharingAnIdShareOneStoredNumber) {
    start({{"same", true, "one", "", 1, 0, 0}, {"same", true, "two", "", 2, 0, 0}});
    const std::vector<NotificationCall> sent = calls(Kind::Send);
    ASSERT_EQ(sent.size(), 2u);
    // The second cancelled the first's fresh number and took the key.
    const std::vector<NotificationCall> cancelled = calls(Kind::Cancel);
    // The first cancel comes before "same" has a number; the second reads the number the first
    // entry has just saved.
    ASSERT_EQ(cancelled.size(), 2u);
    EXPECT_EQ(cancelled[1].id, sent[0].id);
    EXPECT_EQ(stored("same"), sent[1].id);
}

TEST_F(NotificationsTest, IndexesOutsideTheListAndTheSavesOwnKeysAreLeftAlone) {
    start({{"a", false, "t", "d", 0, 1, 0}});
    Notifications* n = Notifications::instance();
    ASSERT_NE(n, nullptr);
    fakes.notifications->clearCalls();
    // The list holds one entry, so these are just below the range, just past its end, and far
    // beyond it.
    for (int index : {-1, 1, 7}) {
        n->CreateNotification(index);
        n->CancelNotification(index);
    }
    EXPECT_TRUE(fakes.notifications->calls().empty());
    n->CreateNotification(0);  // an entry that is not automatic is scheduled when asked
    EXPECT_EQ(calls(Kind::Send).size(), 1u);
    n->CancelAllNotifications();
    EXPECT_EQ(calls(Kind::CancelAll).size(), 1u);
    EXPECT_TRUE(fakes.notifications->scheduled().empty());

    // An id that is one of the save's keys would overwrite the coins: it is refused, loudly.
    engine::prefs::store().setInt("coins", 420);
    fakes.notifications->clearCalls();
    runtime.log().clear();
    engine::prefs::store().setInt("learnt_Sewing", 1);
    // An exact key, two prefixed keys and an empty id. The test never stores "unlocked_iron", so
    // its refusal cannot depend on the key already existing.
    start({{"coins", true, "t", "d", 1, 0, 0},
           {"unlocked_iron", true, "t", "d", 1, 0, 0},
           {"learnt_Sewing", true, "t", "d", 1, 0, 0},
           {"", true, "t", "d", 1, 0, 0}});
    EXPECT_EQ(engine::prefs::store().getInt("coins", 0), 420);
    EXPECT_EQ(engine::prefs::store().getInt("learnt_Sewing", 0), 1) << "the hint stays learnt";
    EXPECT_TRUE(calls(Kind::Send).empty());
    EXPECT_TRUE(calls(Kind::Cancel).empty());
    int errors = 0;
    // The comparison adds 1 for each error line; the log was cleared before the start, so earlier
    // errors are not counted.
    for (const engine::LogLine& l : runtime.log().lines()) errors += l.level == engine::LogLevel::Error;
    // Four entries with two refusals each make 8, so any unrelated error logged during the start
    // would also fail this.
    EXPECT_EQ(errors, 8);  // each refused twice: the cancel and the send
}

}  // namespace
}  // namespace thimble
