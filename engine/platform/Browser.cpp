/*
 * Refuses or accepts an address before any program is started, then passes it on to xdg-open as a
 * single argument. launch() is reached from open() only when webAddressProblem returned empty
 * text, and a failure on either side of that check ends in a warning and false.
 */
#include "engine/platform/Browser.h"

#include "engine/core/Runtime.h"
#include "engine/platform/WebAddress.h"

namespace engine::platform {

bool Browser::open(std::string_view url) {
    const std::string problem = webAddressProblem(url);
    if (!problem.empty()) {
        engine::log().warning("browser: refused to open \"" + webAddressForLog(url) + "\": " + problem);
        return false;
    }
    return launch(std::string(url));
}

// The lambda holds this and spawns through children_, so beginFrame() can collect what it started.
DesktopBrowser::DesktopBrowser()
    : spawner_([this](const std::vector<std::string>& argv, std::string* error) {
          return children_.spawn(argv, error);
      }) {}

DesktopBrowser::DesktopBrowser(Spawner spawner) : spawner_(std::move(spawner)) {}

bool DesktopBrowser::launch(const std::string& url) {
    std::string error;
    // Calling an empty std::function would throw, so it is tested first.
    if (spawner_ && spawner_({"xdg-open", url}, &error)) return true;
    if (!spawner_) error = "no way to start programs was given";
    engine::log().warning(
        "browser: could not open \"" + webAddressForLog(url) + "\": " + error +
        (error.find("not found") != std::string::npos ? " (xdg-open comes with xdg-utils)" : ""));
    return false;
}

}  // namespace engine::platform
