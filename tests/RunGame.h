#pragma once
// Runs the game's own executable (THIMBLE_EXE, set by the test's build) as a player or a script
// would, for the tests of what it prints and how it exits.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace thimble::testing {

struct RunResult {
    int exitCode = -1;  // -1: it did not exit by itself (a signal), or could not be started
    std::string output;
};

/// Runs the game with `args` after `envPrefix` ("NAME=value " pairs); its output is stdout and
/// stderr together unless `stdoutOnly`.
inline RunResult runGame(const std::string& args, const std::string& envPrefix = "",
                         bool stdoutOnly = false) {
    const std::string cmd =
        envPrefix + std::string(THIMBLE_EXE) + " " + args + (stdoutOnly ? " 2>/dev/null" : " 2>&1");
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace thimble::testing
