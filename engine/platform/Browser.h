#pragma once
// Opening a web page in the system's browser.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/platform/ChildProcesses.h"

namespace engine::platform {

class Browser : public engine::Service {
public:
    /// Opens url in the system's browser and returns at once. Only http:// and https://
    /// addresses are opened (see webAddressProblem); anything else is refused with a warning
    /// naming the address and the reason. False when refused or when no browser could be started.
    bool open(std::string_view url);

protected:
    /// Hands a checked address to the system; false when that failed (and says why in the log).
    virtual bool launch(const std::string& url) = 0;
};

/// Runs `xdg-open <url>`: the address is one argument of an argument vector, never shell text.
/// The opener is not waited for; it is collected once it ends (checked at every frame and at
/// every open).
class DesktopBrowser : public Browser {
public:
    /// Starts argv; false, with *error saying why, when it could not be started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv, std::string* error)>;

    DesktopBrowser();
    /// Hands the argument vector to spawner instead of starting anything (for tests).
    explicit DesktopBrowser(Spawner spawner);

    void beginFrame() override { children_.reap(); }

protected:
    bool launch(const std::string& url) override;

private:
    ChildProcesses children_;
    Spawner spawner_;
};

/// Test stand-in: records the addresses that passed the check; starts nothing.
class RecordingBrowser : public Browser {
public:
    const std::vector<std::string>& opened() const { return opened_; }
    void clearOpened() { opened_.clear(); }
    /// What launch reports, to act out a device without a browser.
    bool launchSucceeds = true;

protected:
    bool launch(const std::string& url) override {
        opened_.push_back(url);
        return launchSucceeds;
    }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine::platform
