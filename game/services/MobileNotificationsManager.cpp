/*
 * Schedules and cancels local notifications on the device, using the preference store as the
 * memory between the two: sending writes the number the platform returns under the notification's
 * id, and cancelling reads it back, even after a restart. Because that id doubles as a key in the
 * store that also holds the save, both paths pass through refuse first. The channel is registered
 * at creation, before other components' onStart can send on it.
 */
#include "game/services/MobileNotificationsManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/economy/SaveKeys.h"

namespace thimble {

namespace {

// True means the caller must stop: the id was rejected and an error logged. A usable id returns
// false without a log entry.
bool refuse(const std::string& id, const char* what) {
    if (MobileNotificationsManager::IsUsableId(id)) return false;
    engine::log().error("notifications: the notification id \"" + id +
                        "\" is empty or one of the save's own keys, so it is not " + what +
                        "; give the entry an id of its own");
    return true;
}

}  // namespace

bool MobileNotificationsManager::IsUsableId(std::string_view id) {
    // The save's own keys and key families (wallet, switches, level counters, item flags, the
    // hints already learnt, platform bookkeeping, the device id).
    return !id.empty() && !SaveKeys::isTaken(id);
}

void MobileNotificationsManager::onCreate() {
    instanceR.claim(*this);
    CreateChannel(currentChannel);
}

void MobileNotificationsManager::CreateChannel(const std::string& channelId) {
    engine::platform::notifications().registerChannel(channelId, "Default Channel", "Generic notifications",
                                                      engine::platform::Importance::High);
    currentChannel = channelId;
}

void MobileNotificationsManager::CreateNotification(const std::string& notificationId,
                                                    const std::string& title, const std::string& message,
                                                    TorvelUtils::TimeSpan t, const std::string&) {
    // The default rounding mode sends halves to even; spans beyond an int of seconds (68 years) are cut.
    const double seconds = std::nearbyint(std::chrono::duration<double>(t).count());
    // The clamp happens while the value is still a double, because converting a double outside
    // int's range to int is undefined. Before it, 2.5 s has become 2 and 3.5 s has become 4.
    const double bounded = std::clamp(seconds, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    SendNotificationAndroid(notificationId, title, message, largeIcon, smallIcon, static_cast<int>(bounded));
}

void MobileNotificationsManager::SendNotificationAndroid(const std::string& id, const std::string& title,
                                                         const std::string& msg, const std::string& large,
                                                         const std::string& small, int time) {
    // Checked before anything is sent, so a refused id neither schedules a notification nor writes
    // over a save key.
    if (refuse(id, "scheduled")) return;
    engine::platform::Notification n;
    n.title = title;
    n.text = msg;
    n.smallIcon = small;
    n.largeIcon = large;
    n.fireTime = std::chrono::system_clock::now() + std::chrono::seconds(time);
    const int number = engine::platform::notifications().send(n, currentChannel);
    // Replaces the number of an earlier notification with the same id, which this id can then no
    // longer cancel; callers that reschedule have to cancel first.
    engine::prefs::store().setInt(id, number);
}

void MobileNotificationsManager::CancelNotification(const std::string& notificationId) {
    RemoveNotificationAndroid(notificationId);
}

void MobileNotificationsManager::RemoveNotificationAndroid(const std::string& notificationId) {
    if (refuse(notificationId, "cancelled")) return;
    // The stored number stays after cancelling, so a second cancel passes the same number to the
    // platform again.
    engine::platform::notifications().cancel(engine::prefs::store().getInt(notificationId, 0));
}

void MobileNotificationsManager::CancelAllNotifications() {
    RemoveAllNotificationAndroid();
}

void MobileNotificationsManager::RemoveAllNotificationAndroid() {
    engine::platform::notifications().cancelAll();
}

}  // namespace thimble
