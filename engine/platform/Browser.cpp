/*
 * Checks a web address, hands it to an opener program and reports failures to the listeners of
 * onCouldNotOpen. A refusal or a failed start is reported from within open(). An opener that
 * starts but then fails is only noticed later, in beginFrame(), which finds the address through
 * the process id that launch() stored in pending_.
 */
#include "engine/platform/Browser.h"

#include "engine/core/Runtime.h"
#include "engine/platform/WebAddress.h"

namespace engine::platform {

bool Browser::open(std::string_view url) {
    const std::string problem = webAddressProblem(url);
    if (!problem.empty()) {
        engine::log().warning("browser: refused to open \"" + webAddressForLog(url) + "\": " + problem);
        couldNotOpen(std::string(url), problem);
        return false;
    }
    const std::string address(url);
    if (launch(address)) return true;
    couldNotOpen(address, "no browser could be started");
    return false;
}

void Browser::couldNotOpen(const std::string& url, const std::string& why) {
    if (onCouldNotOpen.hasListeners()) onCouldNotOpen.raise(url, why);
}

DesktopBrowser::DesktopBrowser(std::string opener) : opener_(std::move(opener)) {}

DesktopBrowser::DesktopBrowser(Spawner spawner) : spawner_(std::move(spawner)) {}

// A spawner given at construction replaces the real start and yields no process id, so nothing
// enters pending_ and true is final. With a real child, true only means that the opener started.
bool DesktopBrowser::launch(const std::string& url) {
    std::string error;
    const std::vector<std::string> argv{opener_, url};
    if (spawner_) {
        if (spawner_(argv, &error)) return true;
    } else if (pid_t pid = 0; children_.spawn(argv, &error, &pid)) {
        pending_[pid] = url;
        return true;
    }
    engine::log().warning("browser: could not open \"" + webAddressForLog(url) + "\": " + error +
                          (error.find("not found") != std::string::npos && opener_ == "xdg-open"
                               ? " (xdg-open comes with xdg-utils)"
                               : ""));
    return false;
}

void DesktopBrowser::beginFrame() {
    children_.reap();
    for (const ChildProcesses::Ended& ended : children_.takeEnded()) {
        const auto it = pending_.find(ended.pid);
        if (it == pending_.end()) continue;
        // The address is moved out before the erase because erasing invalidates the iterator.
        const std::string url = std::move(it->second);
        pending_.erase(it);
        if (!ended.failed) continue;
        // The opener started but found no browser that would show the page (none installed, or
        // each refused, as browsers do when run as root).
        engine::log().warning("browser: " + opener_ + " could not show \"" + webAddressForLog(url) + "\" (" +
                              ended.how + "); no browser would open it");
        // The entry has left pending_ by now and the loop walks its own list, so a listener may
        // call open() again from here.
        couldNotOpen(url, "no browser would open it");
    }
}

}  // namespace engine::platform
