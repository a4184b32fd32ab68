// The desktop notification schedule: kept in the store so that a later run (a new service over
// the same store, or the same file reopened) lists and cancels what an earlier one scheduled.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"

namespace engine::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// The store of one test, which can be "reopened" as a restart would: the same MemoryStore, or a
// new SqliteStore over the same file.
class StoreUnderTest {
public:
    // Passing false keeps the values in memory and leaves dir_ empty; passing true gives the test
    // its own temp folder for the database file.
    explicit StoreUnderTest(bool sqlite) : sqlite_(sqlite) {
        if (sqlite_) {
            // mkdtemp overwrites the six X characters in place with a unique suffix, so the
            // pattern has to be a mutable string and is the real folder name only after the call.
            std::string pattern =
                (std::filesystem::temp_directory_path() / "thimble-platform-XXXXXX").string();
            if (!mkdtemp(pattern.data())) throw std::runtime_error("no temp folder");
            dir_ = pattern;
        }
        // The first opening goes through reopen() too, so store() can be dereferenced as soon as
        // construction ends.
        reopen();
    }
    ~StoreUnderTest() {
        // The store is released first, so the database is closed before its folder is deleted.
        store_.reset();
        // The error_code overload keeps remove_all from throwing out of the destructor; a failed
        // cleanup is ignored.
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    // For SQLite the returned reference lasts only until the next reopen(), which destroys that
    // store. For memory it stays the same object, because dropping it would lose the values that a
    // restart is meant to find.
    prefs::Store& reopen() {
        if (!sqlite_) {
            if (!store_) store_ = std::make_unique<prefs::MemoryStore>();
            return *store_;
        }
        // The old store is closed before the file is opened again, so the new one can see only
        // what reached the file.
        store_.reset();
        store_ = prefs::SqliteStore::open(dir_ / "prefs.db");
        if (!store_) throw std::runtime_error("cannot open the test store");
        return *store_;
    }
    prefs::Store& store() { return *store_; }

private:
    bool sqlite_;
    std::filesystem::path dir_;
    std::unique_ptr<prefs::Store> store_;
};

Notification reminder(std::string title, Clock::time_point when) {
    return {.title = std::move(title),
            .text = "Come back",
            .smallIcon = "smallicon",
            .largeIcon = "largeicon",
            .fireTime = when};
}

// Millisecond precision is what the schedule keeps.
Clock::time_point at(int64_t ms) {
    // Counts from the Unix epoch, so a negative argument is a moment before 1970: at(-5'000) is
    // five seconds before it.
    return Clock::time_point(std::chrono::milliseconds(ms));
}

// Each TEST_P below runs twice, once per kind of store; the parameter is the sqlite flag of
// StoreUnderTest.
class DesktopNotificationsTest : public ::testing::TestWithParam<bool> {
protected:
    DesktopNotificationsTest() : stores(GetParam()) {}

    // Gives a new service over the reopened store, so whatever it knows must come from the store.
    // In "n = restart()" the old service is destroyed only after its store has been reopened.
    std::unique_ptr<DesktopNotifications> restart() {
        return std::make_unique<DesktopNotifications>(stores.reopen());
    }
    // Comparing sets leaves the order of the listing out of the tests that care only about which
    // numbers remain.
    std::set<int> ids(DesktopNotifications& n) {
        std::set<int> out;
        for (const auto& s : n.scheduled()) out.insert(s.id);
        return out;
    }

    // Declared before stores, so it is constructed first and destroyed last. It is not handed to
    // the service, yet the tests read the service's messages from its log.
    engine::Runtime runtime;
    StoreUnderTest stores;
};

TEST_P(DesktopNotificationsTest, ScheduleOutlastsARestartWithEveryFieldIntact) {
    // The texts hold what a careless encoder would break: quotes, a backslash, JSON inside the
    // text, a newline, a tab, a three-byte UTF-8 character and a control character. The empty icon
    // must come back empty, and the odd 123 ms would expose rounding to seconds.
    const Notification tricky{.title = "Say \"hi\"\\ {\"x\":1}",
                              .text = "line one\nline two\ttab \xE2\x9C\x82 \x01",
                              .smallIcon = "small",
                              .largeIcon = "",
                              .fireTime = at(1'900'000'000'123)};
    // The numbers live outside the block because the first service is destroyed at its end, before
    // the second one starts.
    int a = 0, b = 0;
    {
        auto first = restart();
        first->registerChannel("mainChannel", "Default Channel", "Generic notifications", Importance::High);
        a = first->send(tricky, "mainChannel");
        // A time already past, even before the epoch, is still scheduled and listed.
        b = first->send(reminder("Second", at(-5'000)), "mainChannel");
    }
    auto second = restart();
    const auto list = second->scheduled();
    ASSERT_EQ(list.size(), 2u);
    // The entry sent first is listed first although the second has the earlier fire time, so the
    // list is not sorted by time.
    EXPECT_EQ(list[0].id, a);
    EXPECT_EQ(list[0].channelId, "mainChannel");
    EXPECT_EQ(list[0].notification.title, tricky.title);
    EXPECT_EQ(list[0].notification.text, tricky.text);
    EXPECT_EQ(list[0].notification.smallIcon, "small");
    EXPECT_EQ(list[0].notification.largeIcon, "");
    EXPECT_EQ(list[0].notification.fireTime, tricky.fireTime);
    EXPECT_EQ(list[1].id, b);
    EXPECT_EQ(list[1].notification.fireTime, at(-5'000));
    EXPECT_TRUE(second->channels().empty()) << "channels are registered anew at every start";
}

TEST_P(DesktopNotificationsTest, CancelOneAndAllAcrossRestartsAndNumbersAreNeverReused) {
    std::set<int> handedOut;
    auto n = restart();
    const int a = n->send(reminder("a", at(1)), "c");
    const int b = n->send(reminder("b", at(2)), "c");
    const int c = n->send(reminder("c", at(3)), "c");
    handedOut = {a, b, c};
    EXPECT_EQ(handedOut.size(), 3u);
    // The set is ordered, so its first element is the smallest number; all are therefore above 0,
    // and the cancel(0) below can match none of them.
    EXPECT_GT(*handedOut.begin(), 0);

    n = restart();
    n->cancel(b);
    n->cancel(0);     // what the game asks on a first run
    n->cancel(9999);  // unknown: ignored
    EXPECT_EQ(ids(*n), (std::set<int>{a, c}));

    // A second restart shows that the cancel reached the store and did not just change the running
    // service.
    n = restart();
    EXPECT_EQ(ids(*n), (std::set<int>{a, c}));
    n->cancelAll();
    EXPECT_TRUE(n->scheduled().empty());
    // The schedule is empty here, so a number derived from the remaining entries would start over
    // and repeat a, b or c.
    const int d = n->send(reminder("d", at(4)), "c");

    n = restart();
    const int e = n->send(reminder("e", at(5)), "c");
    // insert().second is false for a number already in the set, so this checks d and e against the
    // first three and against each other.
    for (int id : {d, e})
        EXPECT_TRUE(handedOut.insert(id).second) << "number " << id << " was handed out twice";
    EXPECT_EQ(ids(*n), (std::set<int>{d, e}));
    // Nothing cancelled is left behind in the store.
    for (int id : {a, b, c})
        EXPECT_FALSE(stores.store().hasKey(std::string(kNotificationKeyPrefix) + std::to_string(id)));
}

TEST_P(DesktopNotificationsTest, UnreadableEntryIsSetAsideAndTheRestSurvives) {
    auto n = restart();
    const int a = n->send(reminder("a", at(1)), "c");
    const int b = n->send(reminder("b", at(2)), "c");
    const std::string badKey = std::string(kNotificationKeyPrefix) + std::to_string(a);
    // This is well-formed JSON with a title of the wrong type, so the entry fails on its content
    // and not on its syntax. It is written straight to the store, and the restart below makes a
    // new service read it.
    stores.store().setString(badKey, "{\"title\": 5}");

    n = restart();
    const auto list = n->scheduled();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, b);
    EXPECT_EQ(stores.store().getString(badKey + ".unreadable"), "{\"title\": 5}") << "the bad value is kept";
    ASSERT_FALSE(runtime.log().lines().empty());
    EXPECT_NE(runtime.log().lines().back().text.find(badKey), std::string::npos);
    // The log is emptied so that a line found after the second listing could only come from that
    // listing.
    runtime.log().clear();
    n->scheduled();
    EXPECT_TRUE(runtime.log().lines().empty()) << "a bad entry is reported once, not at every listing";
}

TEST_P(DesktopNotificationsTest, UnreadableIndexIsRebuiltFromTheEntries) {
    auto n = restart();
    const int a = n->send(reminder("a", at(1)), "c");
    const int b = n->send(reminder("b", at(2)), "c");
    n->cancel(a);
    // The array lacks its closing bracket, so the index as a whole cannot be parsed and even the 1
    // in it is not usable.
    stores.store().setString(kNotificationIndexKey, "[1, \"two\"");

    n = restart();
    // Only b comes back: the cancelled a must not return when the index is rebuilt.
    EXPECT_EQ(ids(*n), (std::set<int>{b}));
    EXPECT_EQ(stores.store().getString(std::string(kNotificationIndexKey) + ".unreadable"), "[1, \"two\"");
    const int c = n->send(reminder("c", at(3)), "c");
    EXPECT_GT(c, b);
}

TEST_P(DesktopNotificationsTest, AHandMadeIndexOfAHundredThousandNumbersIsReadInOnePass) {
    // The next number lags behind every listed one: a send walks past all of them, and a search
    // of the list for each would take 10^10 steps.
    std::string index = "[";
    // Builds "[1,2,3" and so on up to 100000, with no comma before the first number. Only the
    // index is written; the numbers have no entries of their own.
    for (int id = 1; id <= 100'000; ++id) index += (id > 1 ? "," : "") + std::to_string(id);
    stores.store().setString(kNotificationIndexKey, index + "]");
    stores.store().setInt(kNotificationNextKey, 1);
    auto n = restart();
    // Counting starts at 1, and 1 to 100000 are all listed as taken, so the first free number is
    // 100001.
    EXPECT_EQ(n->send(reminder("a", at(1)), "c"), 100'001);
    n->cancel(100'001);
    n->cancel(7);
    // Neither the cancelled 7 nor the cancelled 100001 is given out again.
    EXPECT_EQ(n->send(reminder("b", at(2)), "c"), 100'002);
}

TEST_P(DesktopNotificationsTest, SendingOnAnUnregisteredChannelWarnsButKeepsIt) {
    auto n = restart();
    n->registerChannel("mainChannel", "Default Channel", "Generic notifications", Importance::High);
    n->send(reminder("ok", at(1)), "mainChannel");
    EXPECT_TRUE(runtime.log().lines().empty());
    // Differs from the registered name only in the case of one letter: channel names are matched
    // exactly.
    n->send(reminder("typo", at(1)), "mainchannel");
    ASSERT_EQ(runtime.log().lines().size(), 1u);
    EXPECT_NE(runtime.log().lines()[0].text.find("\"mainchannel\""), std::string::npos);
    EXPECT_EQ(n->scheduled().size(), 2u);
}

// The generator turns false and true into Memory and Sqlite in the test names; GoogleTest needs
// these suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(Stores, DesktopNotificationsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Sqlite" : "Memory";
                         });

TEST(DesktopNotificationsTextTest, InvalidUtf8IsStoredReplacedRatherThanLost) {
    engine::Runtime runtime;
    prefs::MemoryStore store;
    DesktopNotifications n(store);
    // The byte FF can never occur in UTF-8. It comes back as U+FFFD, the replacement character,
    // whose encoding is EF BF BD, while the text around it is kept.
    n.send(reminder("bad \xFF byte", at(1)), "c");
    const auto list = n.scheduled();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].notification.title, "bad \xEF\xBF\xBD byte");
}

TEST(RecordingNotificationsTest, RecordsCallsInOrderAndKeepsTheLiveSchedule) {
    RecordingNotifications n;
    n.registerChannel("mainChannel", "Default Channel", "Generic notifications", Importance::High);
    n.cancel(0);
    const int a = n.send(reminder("a", at(1)), "mainChannel");
    const int b = n.send(reminder("b", at(2)), "mainChannel");
    n.cancel(a);
    // One registration, the cancel of 0, two sends and the cancel of a make five calls. A cancel
    // that matches nothing is recorded as well, so index 3 is the send of b.
    ASSERT_EQ(n.calls().size(), 5u);
    EXPECT_EQ(n.calls()[0].kind, NotificationCall::Kind::RegisterChannel);
    EXPECT_EQ(n.calls()[0].channel.importance, Importance::High);
    EXPECT_EQ(n.calls()[1].kind, NotificationCall::Kind::Cancel);
    EXPECT_EQ(n.calls()[1].id, 0);
    EXPECT_EQ(n.calls()[3].id, b);
    EXPECT_NE(a, b);
    ASSERT_EQ(n.scheduled().size(), 1u);
    EXPECT_EQ(n.scheduled()[0].notification.title, "b");
    n.cancelAll();
    EXPECT_TRUE(n.scheduled().empty());
}

}  // namespace
}  // namespace engine::platform
