// A game killed in the middle of settling a level restarts with the level either not settled at
// all or wholly settled: never coins paid, or cash counted, for a level that did not advance.
// Each round runs the real settlement in a child process on a save file and kills the child after
// one more store operation than the round before, until the settlement runs to its end.

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/engine/prefs/TempDir.h"
#include "tests/game/ui/ScreensFixture.h"

namespace thimble::testing {
namespace {

/// Forwards to the save file and kills its own process right after the `killAfter`-th operation
/// that changes the save (a write, a delete, a transaction's begin, commit or rollback) once armed;
/// 0 kills at the first such operation, before it is made.
class KillingStore : public engine::prefs::Store {
public:
    KillingStore(std::unique_ptr<engine::prefs::SqliteStore> file, int killAfter)
        : file_(std::move(file)), killAfter_(killAfter) {}
    void arm() { armed_ = true; }

    int getInt(std::string_view key, int def) override { return file_->getInt(key, def); }
    float getFloat(std::string_view key, float def) override { return file_->getFloat(key, def); }
    std::string getString(std::string_view key, std::string_view def) override {
        return file_->getString(key, def);
    }
    bool hasKey(std::string_view key) override { return file_->hasKey(key); }
    int transactionDepth() const override { return file_->transactionDepth(); }

    void setInt(std::string_view key, int value) override {
        change([&] { file_->setInt(key, value); });
    }
    void setFloat(std::string_view key, float value) override {
        change([&] { file_->setFloat(key, value); });
    }
    void setString(std::string_view key, std::string_view value) override {
        change([&] { file_->setString(key, value); });
    }
    void deleteKey(std::string_view key) override {
        change([&] { file_->deleteKey(key); });
    }
    void deleteAll() override {
        change([&] { file_->deleteAll(); });
    }
    int beginTransaction() override {
        int level = 0;
        change([&] { level = file_->beginTransaction(); });
        return level;
    }
    void commitTransaction(int level) override {
        change([&] { file_->commitTransaction(level); });
    }
    void rollbackTransaction(int level) override {
        change([&] { file_->rollbackTransaction(level); });
    }

private:
    template <class F>
    void change(F&& operation) {
        if (armed_ && done_ == killAfter_) kill(getpid(), SIGKILL);
        operation();
        if (armed_) ++done_;
    }

    std::unique_ptr<engine::prefs::SqliteStore> file_;
    int killAfter_;
    int done_ = 0;
    bool armed_ = false;
};

struct Save {
    int level, subLevel, coins;
    float cash;
    bool operator==(const Save&) const = default;
};

std::string describe(const Save& s) {
    return "level " + std::to_string(s.level) + ", sub-level " + std::to_string(s.subLevel) + ", coins " +
           std::to_string(s.coins) + ", cash " + std::to_string(s.cash);
}

Save read(engine::prefs::Store& store) {
    return {store.getInt("currentLevel", 1), store.getInt("currentSubLevel", 1), store.getInt("coins", 0),
            store.getFloat("currentCoins", 0.0f)};
}

class SettlementKillTest : public ScreensFixture {
protected:
    // In the child: plays a level to its end on the save file, killed along the way. Never returns.
    [[noreturn]] void settleInChild(const std::filesystem::path& file, int killAfter) {
        auto sqlite = engine::prefs::SqliteStore::open(file);
        if (!sqlite) _exit(2);
        auto& store = runtime.addService<engine::prefs::Store>(
            std::make_unique<KillingStore>(std::move(sqlite), killAfter));
        auto* killing = static_cast<KillingStore*>(&store);
        useScreensContent();
        startWithScreens();
        advanceTo(Phases::End);
        manager->currentStars = 2;
        manager->endPrice = 100.0f;
        killing->arm();
        manager->CompleteCurrentPhase();
        runtime.step(kStep);
        store.setInt("nextWrite", 1);  // a kill before it falls just after the settlement's commit
        _exit(LevelManager::currentLevel() == kBefore.level + 1 ? 0 : 3);
    }

    static constexpr Save kBefore{5, 2, 40, 50.0f};
    static constexpr Save kAfter{6, 3, 140, 150.0f};
};

TEST_F(SettlementKillTest, AKillAtAnyMomentLeavesTheLevelBeforeOrAfter) {
    engine::prefs::testing::TempDir dir;
    const std::filesystem::path file = engine::prefs::storeFile(dir.path());
    int befores = 0;
    int afters = 0;
    for (int killAfter = 0; killAfter < 100; ++killAfter) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " operations of the settlement");
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        {
            auto prepare = engine::prefs::SqliteStore::open(file);
            ASSERT_NE(prepare, nullptr);
            prepare->deleteAll();
            prepare->setInt("currentLevel", kBefore.level);
            prepare->setInt("currentSubLevel", kBefore.subLevel);
            prepare->setInt("coins", kBefore.coins);
            prepare->setFloat("currentCoins", kBefore.cash);
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) settleInChild(file, killAfter);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the child failed by itself with status " << status;

        std::string message;
        auto reopened = engine::prefs::SqliteStore::open(file, &message);
        ASSERT_NE(reopened, nullptr) << message;
        EXPECT_EQ(message, "");
        const Save found = read(*reopened);
        EXPECT_TRUE(found == kBefore || found == kAfter) << describe(found);
        befores += found == kBefore;
        afters += found == kAfter;
        if (!killed) break;  // the settlement ran to its end
    }
    EXPECT_GE(befores, 5) << "a kill at each of the settlement's writes before its commit";
    EXPECT_GE(afters, 2) << "a kill once it has committed, and the run that was not killed";
}

}  // namespace
}  // namespace thimble::testing
