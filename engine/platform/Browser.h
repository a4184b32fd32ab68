#pragma once
// Opening a web page in the system's browser.

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/platform/ChildProcesses.h"

namespace engine::platform {

class Browser : public engine::Service {
public:
    /// Opens url in the system's browser and returns at once. Only http:// and https://
    /// addresses are opened (see webAddressProblem); anything else is refused with a warning
    /// naming the address and the reason. False when refused or when no browser could be started.
    bool open(std::string_view url);

    /// Raised with the address as given and a few words on why, when it could not be shown:
    /// refused, no opener could start, or (on the desktop) the opener gave up afterwards because no
    /// browser would run, as when one refuses to run as root. The player should then be told where
    /// the page is.
    engine::Event<const std::string&, const std::string&> onCouldNotOpen;

protected:
    /// Hands a checked address to the system; false when that failed (and says why in the log).
    virtual bool launch(const std::string& url) = 0;
    /// Raises onCouldNotOpen.
    void couldNotOpen(const std::string& url, const std::string& why);
};

/// Runs `xdg-open <url>`: the address is one argument of an argument vector, never shell text.
/// The opener is not waited for; it is collected once it ends (checked at every frame and at
/// every open), and one that ends in failure (it found no browser that would run) is reported.
class DesktopBrowser : public Browser {
public:
    /// Starts argv; false, with *error saying why, when it could not be started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv, std::string* error)>;

    /// Opens addresses with `opener` (looked up on PATH).
    explicit DesktopBrowser(std::string opener = "xdg-open");
    /// Hands the argument vector to spawner instead of starting anything (for tests); an opener
    /// started this way is not followed.
    explicit DesktopBrowser(Spawner spawner);

    void beginFrame() override;
    /// Openers started and not yet seen to end.
    size_t openersRunning() const { return pending_.size(); }

protected:
    bool launch(const std::string& url) override;

private:
    ChildProcesses children_;
    Spawner spawner_;
    std::string opener_ = "xdg-open";
    std::map<pid_t, std::string> pending_;  // opener's process -> the address it was given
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
