// A process killed in the middle of writing keeps every write it had committed, and the file stays sound.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "engine/prefs/prefs.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr int kKeys = 5;
// The child stops by itself after this many writes; the parent always kills it long before.
constexpr std::int32_t kChildWriteLimit = 1'000'000;

std::string counterKey(std::int32_t value) {
    return "counter." + std::to_string(value % kKeys);
}

// In the child: write first + 0, first + 1, ... round-robin over the keys, telling the parent
// about each value once setInt has returned. Never returns.
[[noreturn]] void writeCounters(const fs::path& file, std::int32_t first, int reportFd) {
    auto store = SqliteStore::open(file);
    if (!store) _exit(2);
    for (std::int32_t value = first; value < first + kChildWriteLimit; ++value) {
        store->setInt(counterKey(value), value);
        if (!store->lastError().empty()) _exit(3);
        if (write(reportFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(4);
    }
    _exit(0);
}

// Makes sure a failed assertion does not leave the writer running, or its pipe open.
class ChildGuard {
public:
    ChildGuard(pid_t pid, int readFd) : pid_(pid), readFd_(readFd) {}
    ~ChildGuard() {
        if (readFd_ >= 0) close(readFd_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;

    // Waits for the child to end and returns its wait status.
    int reap() {
        close(readFd_);
        readFd_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_;
    int readFd_;
};

std::string integrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
    }
    if (result.empty()) result = sqlite3_errmsg(db);
    sqlite3_close(db);
    return result;
}

TEST(PrefsKillSafety, EveryReportedWriteSurvivesSigkill) {
    TempDir dir;
    const fs::path file = storeFile(dir.path());

    // Rounds run on the same file, each starting where a killed writer left it, so recovery of one
    // kill is itself put under the next. 1300 reports cross the first automatic WAL checkpoint.
    const std::array<int, 4> killAfter = {150, 433, 1300, 777};
    for (size_t round = 0; round < killAfter.size(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", kill after " + std::to_string(killAfter[round]));
        // Values of each round are larger than any before, so a lost write would read as an older round's.
        const auto first = static_cast<std::int32_t>((round + 1) * 10'000'000);

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeCounters(file, first, fds[1]);
        }
        close(fds[1]);
        ChildGuard guard(child, fds[0]);

        std::array<std::int32_t, kKeys> lastReported{};
        lastReported.fill(-1);
        int reports = 0;
        bool killed = false;
        std::int32_t value = 0;
        size_t have = 0;  // bytes of value read so far
        for (;;) {
            const ssize_t n = read(fds[0], reinterpret_cast<char*>(&value) + have, sizeof value - have);
            if (n == 0) break;  // the child is gone and its reports are drained
            if (n < 0) {
                ASSERT_EQ(errno, EINTR);
                continue;
            }
            have += static_cast<size_t>(n);
            if (have < sizeof value) continue;
            have = 0;
            lastReported[static_cast<size_t>(value % kKeys)] = value;
            if (++reports == killAfter[round] && !killed) {
                ASSERT_EQ(kill(child, SIGKILL), 0);
                killed = true;
            }
        }
        const int status = guard.reap();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself with status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        ASSERT_GE(reports, killAfter[round]);

        std::string message;
        auto store = SqliteStore::open(file, &message);
        ASSERT_NE(store, nullptr) << message;
        EXPECT_EQ(message, "") << "a killed writer must not leave a file that needs moving aside";
        for (int k = 0; k < kKeys; ++k) {
            const std::int32_t reported = lastReported[static_cast<size_t>(k)];
            ASSERT_GE(reported, first) << "every key is written within the first reports";
            // The child may have committed one more value for this key without living to report it.
            const int stored = store->getInt(counterKey(k), -1);
            EXPECT_TRUE(stored == reported || stored == reported + kKeys)
                << "key " << counterKey(k) << " holds " << stored << ", last reported " << reported;
        }
        EXPECT_EQ(integrityCheck(file), "ok");
    }
}

}  // namespace
}  // namespace engine::prefs
