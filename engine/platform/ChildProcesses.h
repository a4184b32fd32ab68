#pragma once
// Starting helper programs (the browser opener) without waiting for them, and collecting them
// once they have ended so that none lingers as a zombie.

#include <sys/types.h>

#include <string>
#include <utility>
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

    /// How a child ended.
    struct Ended {
        pid_t pid = 0;
        /// It exited with a code other than 0, or a signal ended it.
        bool failed = false;
        /// "exit code 3", "signal 9"; empty when someone else collected it and nothing is known.
        std::string how;
    };

    /// Starts argv[0] (looked up on PATH) with argv. False, with *error saying why (a missing
    /// program among the reasons), when it could not be started. *pid gets the child's id.
    bool spawn(const std::vector<std::string>& argv, std::string* error = nullptr, pid_t* pid = nullptr);
    /// Collects children that have ended, without waiting; returns how many are still running.
    size_t reap();
    size_t running() const { return children_.size(); }
    /// The children collected since the last call, and how each ended.
    std::vector<Ended> takeEnded() { return std::exchange(ended_, {}); }

private:
    std::vector<pid_t> children_;
    std::vector<Ended> ended_;
};

}  // namespace engine::platform
