#pragma once
// Starting helper programs (the browser opener) without waiting for them, and collecting them
// once they have ended so that none lingers as a zombie.

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine::platform {

/// Programs started here get an argument vector (no shell ever sees it), the default signal
/// handling and an empty signal mask, stdin from /dev/null, no other open descriptors of ours
/// beyond stdout and stderr, and a session of their own, so a Ctrl-C meant for the game does not
/// reach them.
class ChildProcesses {
public:
    ChildProcesses() = default;
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;
    /// Collects the children that have ended; the ones still running are left to the system
    /// when the game exits.
    ~ChildProcesses();

    /// Starts argv[0] (looked up on PATH) with argv. False, with *error saying why (a missing
    /// program among the reasons), when it could not be started.
    bool spawn(const std::vector<std::string>& argv, std::string* error = nullptr);
    /// Collects children that have ended, without waiting; returns how many are still running.
    size_t reap();
    size_t running() const { return children_.size(); }

private:
    std::vector<pid_t> children_;
};

}  // namespace engine::platform
