/*
 * Turns the authored list of reminders into scheduled notifications through the scene's
 * MobileNotificationsManager. On start it walks the list and hands each automatic entry's index to
 * CreateNotification, which replaces whatever that entry had scheduled before. Without a manager,
 * scheduling logs a warning and cancelling does nothing.
 */
#include "game/services/Notifications.h"

#include "game/services/MobileNotificationsManager.h"
#include "game/util/Conversions.h"

namespace thimble {

void Notifications::onStart() {
    // Every manager present at scene load has been created, and so has set its instance, by now.
    CreateAllNotifications();
}

void Notifications::CreateAllNotifications() {
    for (size_t i = 0; i < notifications.size(); ++i)
        if (notifications[i].auto_) CreateNotification(static_cast<int>(i));
}

void Notifications::CreateNotification(int index) {
    if (!inRange(index)) return;
    MobileNotificationsManager* manager = MobileNotificationsManager::instance();
    if (!manager) {
        engine::log().warning("notifications: no MobileNotificationsManager in the scene; \"" +
                              notifications[static_cast<size_t>(index)].id + "\" is not scheduled");
        return;
    }
    const NotificationData& n = notifications[static_cast<size_t>(index)];
    // Has to come before the scheduling below, which overwrites the stored number that this cancel
    // reads.
    manager->CancelNotification(n.id);
    // The delay counts from this call: 1 hour, 90 minutes and 0 seconds fire 9000 seconds from
    // now.
    manager->CreateNotification(n.id, GetTranslation(n.title), GetTranslation(n.description),
                                TorvelUtils::MakeTimeSpan(n.hours, n.mins, n.secs), "");
}

void Notifications::CancelNotification(int index) {
    if (!inRange(index)) return;
    if (MobileNotificationsManager* manager = MobileNotificationsManager::instance())
        manager->CancelNotification(notifications[static_cast<size_t>(index)].id);
}

void Notifications::CancelAllNotifications() {
    if (MobileNotificationsManager* manager = MobileNotificationsManager::instance())
        manager->CancelAllNotifications();
}

std::string Notifications::GetTranslation(const std::string& translateId) const {
    return translateId;
}

}  // namespace thimble
