#include "game/services/Notifications.h"

#include "game/services/MobileNotificationsManager.h"
#include "game/util/Conversions.h"

namespace thimble {

void Notifications::onStart() {
    // Every manager present at scene load has been created, and so has set its instance, by now.
    CreateAllNotifications();
}

void Notifications::CreateAllNotifications() {
    for (size_t i = 0; i < notis.size(); ++i)
        if (notis[i].auto_) CreateNoti(static_cast<int>(i));
}

void Notifications::CreateNoti(int index) {
    if (!inRange(index)) return;
    MobileNotificationsManager* manager = MobileNotificationsManager::instance();
    if (!manager) {
        engine::log().warning("notifications: no MobileNotificationsManager in the scene; \"" +
                              notis[static_cast<size_t>(index)].id + "\" is not scheduled");
        return;
    }
    const NotificationData& n = notis[static_cast<size_t>(index)];
    manager->CancelNotification(n.id);
    manager->CreateNotification(n.id, GetTranslation(n.title), GetTranslation(n.description),
                                TorvelUtils::MakeTimeSpan(n.hours, n.mins, n.secs), "");
}

void Notifications::CancelNoti(int index) {
    if (!inRange(index)) return;
    if (MobileNotificationsManager* manager = MobileNotificationsManager::instance())
        manager->CancelNotification(notis[static_cast<size_t>(index)].id);
}

void Notifications::CancelAllNotis() {
    if (MobileNotificationsManager* manager = MobileNotificationsManager::instance())
        manager->CancelAllNotifications();
}

std::string Notifications::GetTranslation(const std::string& translateId) const {
    return translateId;
}

}  // namespace thimble
