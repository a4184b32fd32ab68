#include "engine/backend/web/BrowserServices.h"

#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/Services.h"
#include "engine/platform/VibratorHaptics.h"
#include "engine/platform/WebAddress.h"
#include "engine/prefs/MemoryStore.h"

// clang-format off
EM_JS(int, thimble_can_vibrate, (), {
    return typeof navigator !== "undefined" && typeof navigator.vibrate === "function" ? 1 : 0;
});

// A browser refuses until the player has touched the page, and says so on the console at every
// call (an autoplayed game would fill it); where it tells whether that happened, the call waits
// for it. A refusal is no error worth a line in the log every tick.
EM_JS(void, thimble_vibrate, (const int* pattern, int count), {
    try {
        if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
        navigator.vibrate(count > 0 ? Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)) : 0);
    } catch (e) {
    }
});

// "noopener": the page opened gets no handle back to the game's page (which it could otherwise
// navigate elsewhere). Its price is that window.open then returns null whether or not a pop-up
// blocker stopped it, so only a browser that throws is seen to fail.
EM_JS(int, thimble_open_page, (const char* url), {
    try {
        if (typeof window === "undefined" || typeof window.open !== "function") return 0;
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace engine::web {
namespace {

class PageBrowser : public platform::Browser {
protected:
    bool launch(const std::string& url) override {
        if (thimble_open_page(url.c_str())) return true;
        engine::log().warning("browser: the page could not open \"" + platform::webAddressForLog(url) + "\"");
        return false;
    }
};

// A synchronous request is the only kind the game's Http interface can make, and in a page it
// cannot keep the interface's promise: the browser allows no time-out on it, so one slow server
// would freeze the game (frames, sound, input) for as long as the browser's own patience lasts,
// and most addresses are on other sites that a page may not read without their consent anyway.
// An honest failure at once is what the game already handles as being offline.
constexpr const char* kNoHttp =
    "not available in the browser (a request would hold up the game with no time-out)";

}  // namespace

void installBrowserServices(engine::Runtime& runtime) {
    prefs::Store* store = runtime.service<prefs::Store>();
    if (!store) {
        runtime.log().warning(
            "platform: no store was installed before the platform services; scheduled notifications and "
            "the device id will not outlast this run");
    }
    if (thimble_can_vibrate()) {
        runtime.addService<platform::Haptics>(
            std::make_unique<platform::VibratorHaptics>([](const std::vector<int>& pattern) {
                thimble_vibrate(pattern.data(), static_cast<int>(pattern.size()));
            }));
    } else {
        runtime.addService<platform::Haptics>(std::make_unique<platform::DesktopHaptics>());
    }
    runtime.addService<platform::Notifications>(
        store ? std::make_unique<platform::DesktopNotifications>(*store)
              : std::make_unique<platform::DesktopNotifications>(std::make_unique<prefs::MemoryStore>()));
    runtime.addService<platform::Browser>(std::make_unique<PageBrowser>());
    runtime.addService<platform::Http>(std::make_unique<platform::UnavailableHttp>(kNoHttp));
    runtime.addService<platform::DeviceInfo>(
        store ? std::make_unique<platform::DesktopDeviceInfo>(*store)
              : std::make_unique<platform::DesktopDeviceInfo>(std::make_unique<prefs::MemoryStore>()));
    runtime.addService<platform::AudioOutput>(std::make_unique<platform::DesktopAudioOutput>());
}

}  // namespace engine::web
