/*
 * Keeps the notification schedule in a key-value store as one JSON entry per notification, a list
 * of scheduled numbers and a counter for the next number. The list decides what is scheduled; an
 * entry it does not name is ignored unless the list has to be rebuilt. send(), cancel() and
 * scheduled() read the list afresh from the store each time, so only the channels live in memory.
 * Unreadable values are set aside and the remaining entries are still used.
 */
#include "engine/platform/DesktopNotifications.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/Runtime.h"
#include "engine/prefs/Store.h"

namespace engine::platform {
namespace {

using json = nlohmann::json;
using Clock = std::chrono::system_clock;

// When the index is lost, the entries are looked for among this many numbers below the next one.
constexpr int kRecoveryWindow = 10000;
// The largest millisecond count that still fits the clock after conversion. With a nanosecond
// clock in 64 bits that is 9,223,372,036,853; the 1 taken off keeps it clear of the limit.
constexpr int64_t kMaxClockMs =
    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::max()).count() - 1;

// Number 7 is stored under "platform.notification.7".
std::string entryKey(int id) {
    return std::string(kNotificationKeyPrefix) + std::to_string(id);
}

// Texts that are not valid UTF-8 are written with U+FFFD in place of the bad bytes rather than
// making the writer throw.
std::string dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// On failure, problem names the field and out is left as it was.
bool readText(const json& object, const char* field, std::string& out, std::string& problem) {
    auto it = object.find(field);
    if (it == object.end() || !it->is_string()) {
        problem = std::string("field \"") + field + "\" is missing or not text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

DesktopNotifications::DesktopNotifications(prefs::Store& store) : store_(store) {}

// store_ refers to the object held by ownStore_, so ownStore_ must stay declared before store_:
// members are initialised in declaration order.
DesktopNotifications::DesktopNotifications(std::unique_ptr<prefs::Store> ownStore)
    : ownStore_(std::move(ownStore)), store_(*ownStore_) {}

// Defined here because the header only forward-declares prefs::Store, and destroying the
// unique_ptr needs the complete type.
DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::registerChannel(std::string id, std::string name, std::string description,
                                           Importance importance) {
    // id is copied here because it is still needed as the map key below. Registering an id again
    // replaces the earlier channel.
    NotificationChannel channel{id, std::move(name), std::move(description), importance};
    channels_[std::move(id)] = std::move(channel);
}

int DesktopNotifications::send(const Notification& notification, std::string_view channelId) {
    if (channels_.find(channelId) == channels_.end()) {
        engine::log().warning("notifications: channel \"" + std::string(channelId) +
                              "\" was never registered; a phone would not show this notification");
    }
    std::vector<int> ids = readIndex();
    // This already stores the advanced counter, so a run killed after this point skips a number
    // and does not hand it out twice.
    const int id = takeNextId(ids);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(notification.fireTime.time_since_epoch());
    const json entry = {
        {"channel", std::string(channelId)},   {"title", notification.title},
        {"text", notification.text},           {"smallIcon", notification.smallIcon},
        {"largeIcon", notification.largeIcon}, {"fireTimeMs", static_cast<int64_t>(ms.count())},
    };
    // Entry before index: a run killed in between leaves an unlisted entry, never a listed hole.
    store_.setString(entryKey(id), dump(entry));
    ids.push_back(id);
    writeIndex(ids);
    return id;
}

void DesktopNotifications::cancel(int id) {
    std::vector<int> ids = readIndex();
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return;
    // The reverse of the order in send(): the number leaves the list before the entry is deleted,
    // so that a run killed in between never leaves a listed number without its entry.
    ids.erase(it);
    writeIndex(ids);
    store_.deleteKey(entryKey(id));
}

void DesktopNotifications::cancelAll() {
    const std::vector<int> ids = readIndex();
    // Emptied first for the same reason as in cancel(). The counter is left alone, so numbering
    // carries on from where it was.
    writeIndex({});
    for (int id : ids) store_.deleteKey(entryKey(id));
}

// Returns the notifications in list order. Entries that are gone or unreadable are left out, and
// the list is then written back without them, so each is reported only once.
std::vector<ScheduledNotification> DesktopNotifications::scheduled() {
    std::vector<int> ids = readIndex();
    std::vector<ScheduledNotification> out;
    std::vector<int> kept;
    for (int id : ids) {
        if (auto entry = readEntry(id)) {
            out.push_back(std::move(*entry));
            kept.push_back(id);
        }
    }
    if (kept.size() != ids.size()) writeIndex(kept);
    return out;
}

// Returns the scheduled numbers, positive and without duplicates. An absent key means an empty
// schedule; an unreadable list is set aside and rebuilt from the entries found, which writes to
// the store.
std::vector<int> DesktopNotifications::readIndex() {
    const std::string key(kNotificationIndexKey);
    if (!store_.hasKey(key)) return {};
    const std::string text = store_.getString(key);
    // With exceptions turned off, broken text gives a discarded value, which is not an array and
    // so leads to the rebuild.
    const json parsed = json::parse(text, nullptr, false);
    std::vector<int> ids;
    // Looked up by hash: a hand-made index of 100,000 numbers must not cost 10^10 comparisons.
    std::unordered_set<int> seen;
    bool good = parsed.is_array();
    if (good) {
        for (const json& v : parsed) {
            // Checked in 64 bits before narrowing to int, so 2147483648 is rejected and not
            // wrapped. One bad element condemns the whole list: [3, -1, 5] leads to a rebuild.
            if (!v.is_number_integer() || v.get<int64_t>() <= 0 || v.get<int64_t>() > INT_MAX) {
                good = false;
                break;
            }
            const int id = static_cast<int>(v.get<int64_t>());
            // insert() reports whether the number was new, so [4, 4, 9] becomes 4, 9 in the
            // original order.
            if (seen.insert(id).second) ids.push_back(id);
        }
    }
    if (good) return ids;

    setAside(key, "it is not a list of positive numbers");
    // Numbers are handed out in rising order, so the entries sit just below the next number.
    ids.clear();
    const int next = store_.getInt(kNotificationNextKey, 1);
    // With a next number of 12000 this tries 2000 to 11999; with 5 it tries 1 to 4.
    for (int id = std::max(1, next - kRecoveryWindow); id < next && id > 0; ++id) {
        if (store_.hasKey(entryKey(id))) ids.push_back(id);
    }
    writeIndex(ids);
    engine::log().warning("notifications: rebuilt the schedule from " + std::to_string(ids.size()) +
                          " stored notification(s)");
    return ids;
}

void DesktopNotifications::writeIndex(const std::vector<int>& ids) {
    store_.setString(kNotificationIndexKey, dump(json(ids)));
}

// Yields nothing for an absent or unreadable entry and leaves the list untouched; scheduled()
// removes the number.
std::optional<ScheduledNotification> DesktopNotifications::readEntry(int id) {
    const std::string key = entryKey(id);
    if (!store_.hasKey(key)) {
        engine::log().warning("notifications: notification " + std::to_string(id) + " is listed but key \"" +
                              key + "\" is missing; dropping it from the schedule");
        return std::nullopt;
    }
    const json parsed = json::parse(store_.getString(key), nullptr, false);
    ScheduledNotification s;
    s.id = id;
    // Stands only if the value is not an object. The && chain stops at the first bad field, so
    // problem names that one.
    std::string problem = "it is not a JSON object";
    bool good = parsed.is_object() && readText(parsed, "channel", s.channelId, problem) &&
                readText(parsed, "title", s.notification.title, problem) &&
                readText(parsed, "text", s.notification.text, problem) &&
                readText(parsed, "smallIcon", s.notification.smallIcon, problem) &&
                readText(parsed, "largeIcon", s.notification.largeIcon, problem);
    if (good) {
        auto it = parsed.find("fireTimeMs");
        if (it == parsed.end() || !it->is_number_integer()) {
            problem = "field \"fireTimeMs\" is missing or not a whole number";
            good = false;
        } else {
            // Kept within what the clock can hold (about 292 years either side of 1970).
            const auto ms = std::clamp<int64_t>(it->get<int64_t>(), -kMaxClockMs, kMaxClockMs);
            s.notification.fireTime =
                Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(ms)));
        }
    }
    if (!good) {
        setAside(key, problem);
        return std::nullopt;
    }
    return s;
}

void DesktopNotifications::setAside(const std::string& key, std::string_view why) {
    const std::string aside = key + ".unreadable";
    engine::log().warning("notifications: key \"" + key + "\" cannot be read (" + std::string(why) +
                          "); moved it to \"" + aside + "\"");
    // Copied before the original is deleted, so the text survives if the run ends in between. An
    // earlier value under the same ".unreadable" key is replaced.
    store_.setString(aside, store_.getString(key));
    store_.deleteKey(key);
}

int DesktopNotifications::takeNextId(const std::vector<int>& inUse) {
    int id = store_.getInt(kNotificationNextKey, 1);
    const std::unordered_set<int> listed(inUse.begin(), inUse.end());
    // Skips numbers still listed: the counter may lag behind after a run was killed mid-send.
    for (size_t tries = 0; tries <= inUse.size(); ++tries) {
        if (id <= 0) id = 1;  // wrapped (or a bad stored value): start over, skipping listed numbers
        if (listed.count(id) == 0) break;
        // Wraps to 1 explicitly because adding 1 to INT_MAX is undefined for a signed int.
        id = id == INT_MAX ? 1 : id + 1;
    }
    store_.setInt(kNotificationNextKey, id == INT_MAX ? 1 : id + 1);
    return id;
}

}  // namespace engine::platform
