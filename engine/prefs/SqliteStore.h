#pragma once
// The store on disk: one SQLite file holding a single table (key, type, value).
//
// Durability: the file runs in WAL journal mode with synchronous=NORMAL. A committed write has
// been handed to the OS when the call returns, so it survives the game being killed at any moment
// (a phone OS does that to background apps). Only a power cut or an OS crash can lose the last
// few commits, and even then the file stays consistent. synchronous=FULL would close that gap
// too, but it syncs the disk on every commit (milliseconds on a phone's flash), whereas NORMAL
// keeps a commit well under 100 microseconds; the disk is synced at WAL checkpoints instead.
//
// Every set is its own committed statement, unless a transaction is open (savepoints, one per
// level; the outermost one's release is the commit). Reads go to the file each time through a prepared
// statement, so there is no cache that could disagree with what is on disk. Keys and values are
// only ever bound as parameters. Use one SqliteStore from one thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

class SqliteStore : public Store {
public:
    /// Opens file, creating it and its parent folders when missing. A file that SQLite reports as
    /// not a database or as damaged, or that is laid out differently, is renamed to
    /// "<file>.corrupt-YYYYmmdd-HHMMSS" (local time) together with its -wal and -shm companions,
    /// and a fresh store is created in its place; *message then says so in one line. Returns
    /// nullptr, with *message saying why, when no store can be opened there for any other reason
    /// (unwritable or read-only folder, read-only file, permissions, file locked by another
    /// process, a -wal or -shm companion that cannot be opened; a sound file is never replaced for
    /// these); the caller should then fall back to a MemoryStore and tell the player. *message is
    /// left empty when the file opened cleanly.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file,
                                             std::string* message = nullptr);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getInt(std::string_view key, int def = 0) override;
    float getFloat(std::string_view key, float def = 0) override;
    std::string getString(std::string_view key, std::string_view def = {}) override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) override;
    /// Also reports what the typed reads pass over: integers beyond the int range, NULLs, binary
    /// data, and numbers or text kept under another type than their own.
    StoredValue inspect(std::string_view key) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    int beginTransaction() override;
    void commitTransaction(int level) override;
    void rollbackTransaction(int level) override;
    int transactionDepth() const override { return depth_; }

    /// The file this store writes to.
    const std::filesystem::path& file() const { return file_; }
    /// One line describing the most recent read or write that failed (disk full, file locked by
    /// another process...); empty while nothing has failed. A failed read gives the default and a
    /// failed write leaves the previous value in place.
    const std::string& lastError() const { return lastError_; }

private:
    struct Failure;

    explicit SqliteStore(std::filesystem::path file);

    bool connect(Failure& failure);
    void disconnect();
    // Binds key to the lookup statement and steps it; true when a row was found.
    bool lookup(std::string_view key);
    bool bindKeyAndType(sqlite3_stmt* statement, std::string_view key, int type);
    // Steps a write statement whose parameters are bound, then resets it; a failure (or a failed
    // binding before it) is recorded in lastError_.
    void finishWrite(sqlite3_stmt* statement, bool bound, std::string_view action,
                     std::optional<std::string_view> key);
    void noteError(std::string_view action, std::optional<std::string_view> key);
    // Runs a savepoint statement for a transaction level; false (with lastError_ set) on failure.
    bool savepointStatement(const char* verb, int level, std::string_view action);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::string lastError_;
    int depth_ = 0;               // open transactions
    bool createdLayout_ = false;  // the file had no table, and the connection made ours
};

}  // namespace engine::prefs
