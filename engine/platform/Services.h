#pragma once
// Putting the platform services into a runtime, and reaching them from game code.

#include "engine/platform/AudioOutput.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Notifications.h"

namespace engine {
class Runtime;
}

namespace engine::platform {

/// Adds the desktop implementation of every platform service. Notifications and the device id
/// keep their data in the runtime's prefs::Store, so add the store first (and do not replace it
/// afterwards); without one they get a store of their own for this run, with a warning.
void installDesktopServices(engine::Runtime& runtime);

/// The fakes installRecordingServices added; the runtime owns them.
struct RecordingServices {
    RecordingHaptics* haptics = nullptr;
    RecordingNotifications* notifications = nullptr;
    RecordingBrowser* browser = nullptr;
    RecordingHttp* http = nullptr;
    RecordingDeviceInfo* deviceInfo = nullptr;
    RecordingAudioOutput* audio = nullptr;
};

/// Adds a recording fake for every platform service, replacing any installed before.
RecordingServices installRecordingServices(engine::Runtime& runtime);

/// The current runtime's service. When none was installed, a recording fake is added on the spot
/// with a warning (once, since it then stays), so a test or a tool never fails for lack of one.
Haptics& haptics();
Notifications& notifications();
Browser& browser();
Http& http();
DeviceInfo& deviceInfo();
AudioOutput& audio();

}  // namespace engine::platform
