#include "content/scenes/Reminders.h"

#include "game/services/MobileNotificationsManager.h"
#include "game/services/Notifications.h"

namespace thimble::content {

void buildReminders(engine::Scene& scene) {
    engine::GameObject* o = scene.createObject("Notifications");
    o->addComponent<MobileNotificationsManager>();  // channel "mainChannel", icons "smallicon" and
                                                    // "largeicon"
    auto* reminders = o->addComponent<Notifications>();
    // Rescheduled at every start, so they only fire once the player has been away that long.
    reminders->notifications = {
        {"reminder_day", true, "A customer is waiting", "A torn shirt just came in. Can you mend it?", 24, 0,
         0},
        {"reminder_days", true, "Your shop misses you", "Fresh stains, loose seams and new stickers to try.",
         72, 0, 0},
        {"reminder_week", true, "The thimble is getting dusty",
         "Come back and make an old favourite good as new.", 168, 0, 0},
    };
}

}  // namespace thimble::content
