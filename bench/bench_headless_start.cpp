// The headless start as a player's machine runs it: the built game spawned as a process with
// --headless, from exec to its first frame (dynamic loading, the content and save checks, the
// first level's build), with a fresh save folder each time. --max-seconds 0.02 is one frame of game
// time, after which the game stops, saying the level did not end (exit code 1). The figure is the
// wall time of the whole process; peak_MiB is its peak resident memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Finished {
    int status = 0;
    long peakKiB = 0;
};

// Runs the game with args, its output discarded; false with a reason when it could not be run.
bool runGame(const std::vector<std::string>& args, Finished& out, std::string& error) {
    std::vector<char*> argv;
    std::string exe = THIMBLE_GAME_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        error = "cannot start " + exe;
        return false;
    }
    rusage usage{};
    if (wait4(pid, &out.status, 0, &usage) != pid) {
        error = "lost the game's process";
        return false;
    }
    out.peakKiB = usage.ru_maxrss;
    return true;
}

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("thimble-bench-start-" + std::to_string(::getpid()));
    long peakKiB = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path data = root / std::to_string(run++);
        std::filesystem::create_directories(data);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Finished f;
        std::string error;
        const bool ran = runGame(
            {"--headless", "--seed", "1", "--max-seconds", "0.02", "--data-dir", data.string()}, f, error);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!ran) {
            state.SkipWithError(error.c_str());
            break;
        }
        // 1: stopped after its frame, as asked. Anything else (a refused content or save, a
        // crash) is a start that did not reach its first frame.
        if (!WIFEXITED(f.status) || WEXITSTATUS(f.status) != 1) {
            const std::string why = "the game did not stop after its first frame as asked (wait status " +
                                    std::to_string(f.status) + ")";
            state.SkipWithError(why.c_str());
            break;
        }
        peakKiB = std::max(peakKiB, f.peakKiB);
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
