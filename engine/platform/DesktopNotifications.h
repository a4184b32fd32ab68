#pragma once
// Notifications on the desktop: nothing pops up, but the schedule is kept in the store, so that
// what a run scheduled can be listed (and cancelled) by the next one.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Notifications.h"

namespace engine::prefs {
class Store;
}

namespace engine::platform {

/// Store layout: kNotificationKeyPrefix + number holds each notification as a JSON object (texts
/// encoded by the JSON writer, fire time in milliseconds since 1970-01-01 UTC, so the time keeps
/// millisecond precision); kNotificationIndexKey holds the JSON list of scheduled numbers and
/// kNotificationNextKey the next number to hand out, so numbers are never reused, not even after
/// cancelAll() or a restart. A value that cannot be read is moved to the same key with
/// ".unreadable" appended, with a warning, and the rest of the schedule goes on.
/// The desktop never delivers: a notification stays scheduled until it is cancelled.
class DesktopNotifications : public Notifications {
public:
    /// store must outlive this service.
    explicit DesktopNotifications(prefs::Store& store);
    /// Keeps the schedule in a store of its own (nothing installed one; lasts for this run only).
    explicit DesktopNotifications(std::unique_ptr<prefs::Store> ownStore);
    ~DesktopNotifications() override;

    /// Channels are kept for this run only; the game registers its channels at every start.
    void registerChannel(std::string id, std::string name, std::string description,
                         Importance importance) override;
    /// A channel that was never registered gets a warning; the notification is kept all the same.
    int send(const Notification& notification, std::string_view channelId) override;
    void cancel(int id) override;
    void cancelAll() override;
    std::vector<ScheduledNotification> scheduled() override;

    const std::map<std::string, NotificationChannel, std::less<>>& channels() const { return channels_; }

private:
    std::vector<int> readIndex();
    void writeIndex(const std::vector<int>& ids);
    std::optional<ScheduledNotification> readEntry(int id);
    void setAside(const std::string& key, std::string_view why);
    int takeNextId(const std::vector<int>& inUse);

    std::unique_ptr<prefs::Store> ownStore_;
    prefs::Store& store_;
    std::map<std::string, NotificationChannel, std::less<>> channels_;
};

inline constexpr std::string_view kNotificationKeyPrefix = "platform.notification.";
inline constexpr std::string_view kNotificationIndexKey = "platform.notifications.index";
inline constexpr std::string_view kNotificationNextKey = "platform.notifications.next";

}  // namespace engine::platform
