#pragma once
// The game's one way to the device's local notifications: one channel for all of them, and
// notifications scheduled a number of seconds ahead, each remembered in the store by its id so
// that a later start can cancel it.

#include <string>
#include <string_view>

#include "engine/core/core.h"
#include "game/util/Conversions.h"

namespace thimble {

class MobileNotificationsManager : public engine::Component {
public:
    /// The scene's manager (the rule of engine::SceneSingleton); nullptr when there is none.
    static MobileNotificationsManager* instance() { return instanceR.get(); }
    static void setInstance(MobileNotificationsManager* manager) { instanceR.set(manager); }

    /// Channel every notification is sent on.
    std::string currentChannel = "mainChannel";
    /// Icon resources of every notification.
    std::string smallIcon = "smallicon";
    std::string largeIcon = "largeicon";

    /// Registers channelId ("Default Channel", "Generic notifications", high importance) and
    /// sends every later notification on it.
    void CreateChannel(const std::string& channelId);
    /// Schedules a notification to fire t from now (t in whole seconds, halves to even); subTitle
    /// is not shown.
    void CreateNotification(const std::string& notificationId, const std::string& title,
                            const std::string& message, TorvelUtils::TimeSpan t, const std::string& subTitle);
    /// Sends it to fire `time` seconds from now and stores the number the device gives it under the
    /// key notificationId.
    void SendNotificationAndroid(const std::string& id, const std::string& title, const std::string& msg,
                                 const std::string& large, const std::string& small, int time);
    /// Cancels the notification whose number is stored under notificationId (0 when none was).
    void CancelNotification(const std::string& notificationId);
    void RemoveNotificationAndroid(const std::string& notificationId);
    /// Cancels every notification of the game.
    void CancelAllNotifications();
    void RemoveAllNotificationAndroid();

    /// Whether id can be a store key of its own: not empty, and none of the keys (or key families)
    /// the rest of the game keeps its save under (SaveKeys), so a notification never overwrites
    /// the coins.
    static bool IsUsableId(std::string_view id);

protected:
    void onCreate() override;
    void onEnable() override { instanceR.claim(*this); }

private:
    static inline engine::SceneSingleton<MobileNotificationsManager> instanceR;
};

}  // namespace thimble
