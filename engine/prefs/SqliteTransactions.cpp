// SqliteStore's transactions: one savepoint per level, so an inner level can be undone on its own
// and the release of the outermost one is the commit. Kept apart from the opening and the reads
// and writes, which do not depend on it.

#include <sqlite3.h>

#include <string>

#include "engine/prefs/SqliteStore.h"

namespace engine::prefs {

namespace {

std::string savepointName(int level) {
    return "thimble_" + std::to_string(level);
}

}  // namespace

bool SqliteStore::savepointStatement(const char* verb, int level, std::string_view action) {
    const std::string sql = std::string(verb) + " " + savepointName(level);
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    noteError(action, std::nullopt);
    return false;
}

int SqliteStore::beginTransaction() {
    // A failed savepoint still counts as a level, so that every guard's commit or rollback pairs
    // with its begin; its writes then simply commit one by one.
    ++depth_;
    savepointStatement("SAVEPOINT", depth_, "begin a transaction");
    return depth_;
}

void SqliteStore::commitTransaction(int level) {
    if (level < 1 || level > depth_) return;
    const bool released = savepointStatement("RELEASE", level, "commit a transaction");
    depth_ = level - 1;
    // A commit that did not go through must not leave the transaction open behind the caller's
    // back, where later writes would never be committed: undo it, as a kill would have.
    if (!released && depth_ == 0 && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteStore::rollbackTransaction(int level) {
    if (level < 1 || level > depth_) return;
    if (savepointStatement("ROLLBACK TO", level, "undo a transaction"))
        savepointStatement("RELEASE", level, "end an undone transaction");
    depth_ = level - 1;
    if (depth_ == 0 && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace engine::prefs
