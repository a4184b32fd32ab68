/*
 * Starts programs with posix_spawn and collects them without blocking. spawn() records each
 * started process id in children_; reap() polls those ids and moves the finished ones to ended_,
 * where they wait for takeEnded(). spawn() and the destructor call reap() too, so ended children
 * are also collected without a separate call.
 */
#include "engine/platform/ChildProcesses.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

extern char** environ;

namespace engine::platform {
namespace {

// Undoes the attributes and file actions on every path out of spawn().
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    SpawnSetup() {
        posix_spawnattr_init(&attr);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

ChildProcesses::~ChildProcesses() {
    reap();
}

bool ChildProcesses::spawn(const std::vector<std::string>& argv, std::string* error, pid_t* started) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (argv.empty() || argv[0].empty()) return fail("no program given");
    reap();

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer. The other pointers refer
    // to the strings in argv, which outlive the call.
    args.push_back(nullptr);

    SpawnSetup setup;
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    // Blocked and ignored signals are inherited across exec, so both the mask and the dispositions
    // are reset for the child.
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    posix_spawnattr_setflags(&setup.attr, flags);
    posix_spawnattr_setsigmask(&setup.attr, &none);
    posix_spawnattr_setsigdefault(&setup.attr, &all);
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Closes every descriptor from 3 upwards in the child.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
#endif

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &setup.actions, &setup.attr, args.data(), environ);
    // posix_spawnp returns the error number itself and does not report through errno, hence
    // strerror(rc).
    if (rc != 0) {
        if (rc == ENOENT) return fail("\"" + argv[0] + "\" was not found on PATH");
        return fail("could not start \"" + argv[0] + "\": " + std::strerror(rc));
    }
    children_.push_back(pid);
    if (started) *started = pid;
    return true;
}

size_t ChildProcesses::reap() {
    // Returning true removes the id from children_. That must happen once the child is collected,
    // as the system may then give the same id to another process.
    std::erase_if(children_, [this](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // r == pid: it ended and is collected now. r < 0 (ECHILD): someone else collected it, or
        // SIGCHLD is ignored and the system did. r == 0: still running.
        if (r == 0 || (r < 0 && errno == EINTR)) return false;
        // These defaults stand when waitpid could not deliver a status: not failed, and no
        // description. A child that exits with 3 gets failed = true and "exit code 3".
        Ended ended{pid, false, {}};
        if (r == pid && WIFEXITED(status)) {
            ended.failed = WEXITSTATUS(status) != 0;
            ended.how = "exit code " + std::to_string(WEXITSTATUS(status));
        } else if (r == pid && WIFSIGNALED(status)) {
            ended.failed = true;
            ended.how = "signal " + std::to_string(WTERMSIG(status));
        }
        ended_.push_back(std::move(ended));
        return true;
    });
    return children_.size();
}

}  // namespace engine::platform
