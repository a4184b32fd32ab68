/*
 * Keeps two records side by side: a log of calls that grows until it is cleared, and the list of
 * pending notifications, which send() extends and the cancels shrink.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>

namespace engine::platform {

void RecordingNotifications::registerChannel(std::string id, std::string name, std::string description,
                                             Importance importance) {
    NotificationCall call{.kind = NotificationCall::Kind::RegisterChannel};
    call.channel = {std::move(id), std::move(name), std::move(description), importance};
    calls_.push_back(std::move(call));
}

int RecordingNotifications::send(const Notification& notification, std::string_view channelId) {
    // The counter only moves forward, even after a cancel or clearCalls(), and starts at 1, so 0
    // never names a sent notification.
    const int id = nextId_++;
    NotificationCall call{.kind = NotificationCall::Kind::Send};
    call.id = id;
    call.channelId = std::string(channelId);
    call.notification = notification;
    calls_.push_back(call);
    scheduled_.push_back({id, call.channelId, notification});
    return id;
}

void RecordingNotifications::cancel(int id) {
    // The call is logged even when the number is unknown; the erase then matches nothing.
    NotificationCall call{.kind = NotificationCall::Kind::Cancel};
    call.id = id;
    calls_.push_back(std::move(call));
    std::erase_if(scheduled_, [id](const ScheduledNotification& s) { return s.id == id; });
}

void RecordingNotifications::cancelAll() {
    calls_.push_back({.kind = NotificationCall::Kind::CancelAll});
    scheduled_.clear();
}

}  // namespace engine::platform
