/*
 * Fills a runtime with one implementation per platform interface and gives callers short accessors
 * to them. Both installers register each object under its interface type and the accessors look it
 * up by that type, so callers need not know whether a desktop or a recording version answers. An
 * accessor that finds nothing installs a recording one, which later calls then find.
 */
#include "engine/platform/Services.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/prefs/MemoryStore.h"

namespace engine::platform {
namespace {

// Asks the current runtime on each call instead of caching a pointer, so a service replaced later
// is picked up by the next call.
template <class Interface, class Fake>
Interface& serviceOrFake(const char* name) {
    engine::Runtime& rt = engine::Runtime::current();
    if (auto* s = rt.service<Interface>()) return *s;
    rt.log().warning(std::string("platform: no ") + name +
                     " service was installed; using a recording stand-in that plays nothing");
    return rt.addService<Interface>(std::make_unique<Fake>());
}

}  // namespace

void installDesktopServices(engine::Runtime& runtime) {
    prefs::Store* store = runtime.service<prefs::Store>();
    if (!store) {
        runtime.log().warning(
            "platform: no store was installed before the platform services; scheduled notifications and "
            "the device id will not outlast this run");
    }
    runtime.addService<Haptics>(std::make_unique<DesktopHaptics>());
    // Uses the runtime's store when there is one, else hands over a new MemoryStore. Device info
    // below gets a separate one in that case, so the two then share no keys.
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

RecordingServices installRecordingServices(engine::Runtime& runtime) {
    RecordingServices out;
    auto add = [&runtime]<class Interface, class Fake>(Fake*& slot) {
        auto fake = std::make_unique<Fake>();
        // The pointer is taken before the move, since fake is null afterwards; it is good only
        // while the runtime keeps the service.
        slot = fake.get();
        runtime.addService<Interface>(std::move(fake));
    };
    // Spelled with operator() because Interface cannot be deduced from the slot.
    add.operator()<Haptics, RecordingHaptics>(out.haptics);
    add.operator()<Notifications, RecordingNotifications>(out.notifications);
    add.operator()<Browser, RecordingBrowser>(out.browser);
    add.operator()<Http, RecordingHttp>(out.http);
    add.operator()<DeviceInfo, RecordingDeviceInfo>(out.deviceInfo);
    add.operator()<AudioOutput, RecordingAudioOutput>(out.audio);
    return out;
}

Haptics& haptics() {
    return serviceOrFake<Haptics, RecordingHaptics>("Haptics");
}
Notifications& notifications() {
    return serviceOrFake<Notifications, RecordingNotifications>("Notifications");
}
Browser& browser() {
    return serviceOrFake<Browser, RecordingBrowser>("Browser");
}
Http& http() {
    return serviceOrFake<Http, RecordingHttp>("Http");
}
DeviceInfo& deviceInfo() {
    return serviceOrFake<DeviceInfo, RecordingDeviceInfo>("DeviceInfo");
}
AudioOutput& audio() {
    return serviceOrFake<AudioOutput, RecordingAudioOutput>("AudioOutput");
}

}  // namespace engine::platform
