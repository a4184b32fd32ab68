// The desktop's services, apart from the accessors in Services.cpp: this is the one place that
// needs libcurl, which a browser build leaves out along with this file.

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/Services.h"
#include "engine/prefs/MemoryStore.h"

namespace engine::platform {

void installDesktopServices(engine::Runtime& runtime) {
    prefs::Store* store = runtime.service<prefs::Store>();
    if (!store) {
        runtime.log().warning(
            "platform: no store was installed before the platform services; scheduled notifications and "
            "the device id will not outlast this run");
    }
    runtime.addService<Haptics>(std::make_unique<DesktopHaptics>());
    runtime.addService<Notifications>(
        store ? std::make_unique<DesktopNotifications>(*store)
              : std::make_unique<DesktopNotifications>(std::make_unique<prefs::MemoryStore>()));
    runtime.addService<Browser>(std::make_unique<DesktopBrowser>());
    runtime.addService<Http>(std::make_unique<CurlHttp>());
    runtime.addService<DeviceInfo>(
        store ? std::make_unique<DesktopDeviceInfo>(*store)
              : std::make_unique<DesktopDeviceInfo>(std::make_unique<prefs::MemoryStore>()));
    runtime.addService<AudioOutput>(std::make_unique<DesktopAudioOutput>());
}

}  // namespace engine::platform
