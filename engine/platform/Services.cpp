/*
 * Puts recording fakes into a runtime and gives game code access to the current runtime's
 * services. Services are stored and found by interface type, so a caller gets whichever
 * implementation was added. An accessor that finds none adds a fake, which later calls then find
 * like any installed service.
 */
#include "engine/platform/Services.h"

#include <memory>

#include "engine/core/Runtime.h"

namespace engine::platform {
namespace {

template <class Interface, class Fake>
Interface& serviceOrFake(const char* name) {
    engine::Runtime& rt = engine::Runtime::current();
    if (auto* s = rt.service<Interface>()) return *s;
    rt.log().warning(std::string("platform: no ") + name +
                     " service was installed; using a recording stand-in that plays nothing");
    return rt.addService<Interface>(std::make_unique<Fake>());
}

}  // namespace

RecordingServices installRecordingServices(engine::Runtime& runtime) {
    RecordingServices out;
    // Interface cannot be deduced from the argument, so the calls below name both types through
    // operator().
    auto add = [&runtime]<class Interface, class Fake>(Fake*& slot) {
        auto fake = std::make_unique<Fake>();
        // The plain pointer is taken before the move, which leaves fake empty. It stays valid only
        // as long as the runtime keeps the service.
        slot = fake.get();
        runtime.addService<Interface>(std::move(fake));
    };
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
