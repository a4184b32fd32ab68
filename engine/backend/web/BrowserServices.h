#pragma once
// The platform services of the browser build: the counterpart of platform::installDesktopServices.

namespace engine {
class Runtime;
}

namespace engine::web {

/// Adds the browser's implementation of every platform service:
///   Haptics        navigator.vibrate() where the browser has it (a phone's); state only elsewhere
///   Browser        window.open(url, "_blank", "noopener"), for http:// and https:// only
///   Http           none: every request fails at once, saying so (see the .cpp for why)
///   Notifications, DeviceInfo  the desktop's, kept in the runtime's store
///   AudioOutput    state only, as on the desktop, until the runner brings the page's own
/// Add the store first (and do not replace it afterwards); without one, notifications and the
/// device id get a store of their own for this run, with a warning.
void installBrowserServices(engine::Runtime& runtime);

}  // namespace engine::web
