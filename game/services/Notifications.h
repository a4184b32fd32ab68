#pragma once
// The game's reminders: a list of notifications authored in the scene, each with a delay; at every
// start each automatic one is cancelled and scheduled again that long from now, so reminders keep
// moving ahead while the player keeps coming back, and fire once they stay away.

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace thimble {

class Notifications : public engine::Component {
public:
    struct NotificationData {
        /// The notification's name and the store key of its number.
        std::string id;
        /// Scheduled at every start.
        bool auto_ = false;
        std::string title;
        std::string description;
        /// Delay from scheduling to firing (values beyond 59 carry over).
        int hours = 0;
        int mins = 0;
        int secs = 0;
    };

    /// The scene's reminders (the rule of engine::SceneSingleton).
    static Notifications* instance() { return instanceR.get(); }
    static void setInstance(Notifications* reminders) { instanceR.set(reminders); }

    /// Marks the texts as translation keys; the translation returns them as they are.
    bool isTranslateId = false;
    std::vector<NotificationData> notifications;

    /// CreateNotification for every automatic entry, in list order.
    void CreateAllNotifications();
    /// Cancels the entry's previous notification and schedules it anew; an index outside the list
    /// is ignored.
    void CreateNotification(int index);
    void CancelNotification(int index);
    void CancelAllNotifications();
    /// Returns translateId unchanged: titles and descriptions show as authored.
    std::string GetTranslation(const std::string& translateId) const;

protected:
    void onCreate() override { instanceR.claim(*this); }
    void onEnable() override { instanceR.claim(*this); }
    void onStart() override;

private:
    bool inRange(int index) const { return index >= 0 && static_cast<size_t>(index) < notifications.size(); }

    static inline engine::SceneSingleton<Notifications> instanceR;
};

}  // namespace thimble
