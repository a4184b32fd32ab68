#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine::prefs {
namespace fs = std::filesystem;

namespace {

// The type column: which of the three typed values a row holds.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// Another process holding the file for a moment (a second game instance, a backup tool) is waited
// for this long before a call gives up.
constexpr int kBusyTimeoutMs = 250;

// user_version 1 marks this layout, so a later layout can tell an old file from its own. The check
// is a range, not "type IN (0, 1, 2)": SQLite builds a temporary table for an IN list on every
// insert, which more than doubled the cost of a write.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK(type BETWEEN 0 AND 2),"
    " value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

constexpr const char* kNotSaved = "settings and progress will not be saved this session";

// Ends a statement's read or write on every way out of a call, so no read snapshot stays open
// between calls (it would hide other connections' writes and hold back WAL checkpoints).
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() { sqlite3_reset(statement_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would store as NULL rather than "".
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The type column of a row read by a lookup; -1 unless it holds one of the three numbers this
// layout writes. Read as an int, a NULL or the text "0" would pass for 0, and 2^32 as well.
int rowType(sqlite3_stmt* statement) {
    if (sqlite3_column_type(statement, 0) != SQLITE_INTEGER) return -1;
    const sqlite3_int64 type = sqlite3_column_int64(statement, 0);
    return type >= kTypeInt && type <= kTypeString ? static_cast<int>(type) : -1;
}

using Rows = std::vector<std::vector<std::string>>;

// Runs one statement during open and collects its rows as text.
int query(sqlite3* db, const char* sql, Rows& rows) {
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW) break;
        auto& row = rows.emplace_back();
        for (int i = 0, n = sqlite3_column_count(statement); i < n; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row.emplace_back(text ? text : "");
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Result codes that mean the file itself cannot be read as a store, as opposed to a condition
// around it where the file is left alone: a lock held by another process, no memory, a full disk,
// an I/O error, permissions, a read-only or immutable folder, a companion file (-wal, -shm) that
// cannot be opened or created. A sound save is never moved aside for those.
bool isFileAtFault(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return true;
        default:
            return false;
    }
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// SQLite's own text for a file or companion it cannot open says only "unable to open database
// file" (or "disk I/O error" for a journal); this names the one that is something other than a file.
std::string companionProblem(const fs::path& file) {
    for (std::string_view companion : {"", "-wal", "-shm", "-journal"}) {
        const fs::path path = withSuffix(file, companion);
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) continue;
        return "; " + (companion.empty() ? std::string("it") : path.string() + " beside it") + " is " +
               (fs::is_directory(status) ? "a folder" : "not a file");
    }
    return {};
}

// Renames file and its companions to "<file>.corrupt-<local time>", keeping the bytes for whoever
// wants to look at them. Returns the new name of the file, or nullopt with error set.
std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
    // -journal too: a leftover rollback journal beside the fresh file would be played back into it.
    static constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path base = withSuffix(file, std::string(".corrupt-") + stamp);

    // A second failure within the same second must not overwrite the first one's copy.
    fs::path target;
    for (int n = 1; n <= 100 && target.empty(); ++n) {
        // Not "-" + to_string(n): GCC 12 at -O3 reports a false -Wrestrict for that concatenation.
        const fs::path candidate = n == 1 ? base : withSuffix(withSuffix(base, "-"), std::to_string(n));
        bool taken = pathExists(candidate);
        for (std::string_view companion : kCompanions)
            taken = taken || pathExists(withSuffix(candidate, companion));
        if (!taken) target = candidate;
    }
    if (target.empty()) {
        error = "too many earlier copies named " + base.string() + "-N";
        return std::nullopt;
    }

    // Companions go first, so that none is ever left beside the fresh file.
    std::vector<std::pair<fs::path, fs::path>> moved;
    auto undo = [&] {
        std::error_code ignored;
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, ignored);
    };
    for (std::string_view companion : kCompanions) {
        const fs::path from = withSuffix(file, companion);
        if (!pathExists(from)) continue;
        const fs::path to = withSuffix(target, companion);
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) {
            error = from.string() + ": " + ec.message();
            undo();
            return std::nullopt;
        }
        moved.emplace_back(from, to);
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        undo();
        return std::nullopt;
    }
    return target;
}

}  // namespace

struct SqliteStore::Failure {
    std::string reason;
    // True when the file is unusable as a store and should be moved aside; false when the
    // trouble lies elsewhere and the file must be left as it is.
    bool fileAtFault = false;
};

SqliteStore::SqliteStore(fs::path file) : file_(std::move(file)) {}

SqliteStore::~SqliteStore() {
    disconnect();
}

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, std::string* message) {
    std::string unused;
    std::string& out = message ? *message : unused;
    out.clear();
    const std::string name = file.string();
    if (file.empty()) {
        out = std::string("prefs: no store file was given; ") + kNotSaved;
        return nullptr;
    }

    if (const fs::path folder = file.parent_path(); !folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            out = "prefs: could not create the folder " + folder.string() + " for " + name + " (" +
                  ec.message() + "); " + kNotSaved;
            return nullptr;
        }
    }

    const bool existed = pathExists(file);
    std::unique_ptr<SqliteStore> store(new SqliteStore(file));
    Failure failure;
    if (store->connect(failure)) {
        // An empty file (or a database with nothing in it) where the save was: whatever it held
        // is gone already, but the player is told why the game starts over.
        if (existed && store->createdLayout_)
            out = "prefs: " + name + " held no saved values; started with defaults";
        return store;
    }

    if (!existed || !failure.fileAtFault) {
        out = "prefs: could not " + std::string(existed ? "open " : "create ") + name + " (" +
              failure.reason + companionProblem(file) + "); " + (existed ? "left the file as it is; " : "") +
              kNotSaved;
        return nullptr;
    }

    std::string moveError;
    const std::optional<fs::path> moved = moveAside(file, moveError);
    if (!moved) {
        out = "prefs: " + name + " could not be read (" + failure.reason +
              ") and could not be moved aside (" + moveError + "); " + kNotSaved;
        return nullptr;
    }
    Failure fresh;
    if (!store->connect(fresh)) {
        out = "prefs: " + name + " could not be read (" + failure.reason + "); moved it to " +
              moved->string() + " but could not create a fresh store (" + fresh.reason + "); " + kNotSaved;
        return nullptr;
    }
    out = "prefs: " + name + " could not be read (" + failure.reason + "); moved it to " + moved->string() +
          " and started with defaults";
    return store;
}

bool SqliteStore::connect(Failure& failure) {
    auto fail = [&](std::string reason, bool fileAtFault) {
        failure = {std::move(reason), fileAtFault};
        disconnect();
        return false;
    };
    auto failWith = [&](int rc) {
        return fail(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc), isFileAtFault(rc));
    };

    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failWith(rc);
    // The file's schema is outside input: a trigger or view in it would run its own SQL on our
    // reads and writes (a trigger that empties the table on every update loses the save). This
    // layout has neither, so the file's are never run, nor functions its schema names.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Closing would otherwise checkpoint and delete the -wal file, even when the file turned out
    // to be unreadable; it stays as it is until the file has passed the checks below.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite quietly falls back to read-only when the file's permissions forbid writing. The file
    // itself may be fine, so it is left for the player to fix rather than replaced.
    if (sqlite3_db_readonly(db_, "main") == 1) return fail("the file is read-only", false);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Nothing is written until the file has proved to be a sound store of ours, so a file that is
    // moved aside keeps exactly the bytes it had. The first read of the header fails here for a
    // file that is not a database at all.
    Rows rows;
    if ((rc = query(db_, "PRAGMA quick_check", rows)) != SQLITE_OK) return failWith(rc);
    if (rows.size() != 1 || rows[0].empty() || rows[0][0] != "ok") {
        const std::string first = rows.empty() || rows[0].empty() ? "no result" : rows[0][0];
        return fail("failed its integrity check: " + first, true);
    }

    if ((rc = query(
             db_,
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
             rows)) != SQLITE_OK) {
        return failWith(rc);
    }
    const bool fresh = rows.empty();
    if (fresh) {
        // A file that has had our layout and lost its table is a damaged save, kept for a look,
        // not one that was never written.
        if ((rc = query(db_, "PRAGMA user_version", rows)) != SQLITE_OK) return failWith(rc);
        if (!rows.empty() && !rows[0].empty() && rows[0][0] != "0")
            return fail("its prefs table is missing (the file is marked as layout " + rows[0][0] + ")", true);
    } else {
        bool hasPrefs = false;
        std::string tables;
        for (const auto& row : rows) {
            hasPrefs = hasPrefs || row[0] == "prefs";
            tables += (tables.empty() ? "" : ", ") + row[0];
        }
        if (!hasPrefs) return fail("not a prefs store: it holds the tables " + tables, true);
        if ((rc = query(db_, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", rows)) !=
            SQLITE_OK) {
            return failWith(rc);
        }
        std::string columns;
        for (const auto& row : rows)
            columns += (columns.empty() ? "" : ", ") + row[0] + (row[1] != "0" ? " (key)" : "");
        if (columns != "key (key), type, value") {
            return fail("its prefs table has the columns " + columns + " instead of key (key), type, value",
                        true);
        }
    }

    if ((rc = query(db_, "PRAGMA journal_mode = WAL", rows)) != SQLITE_OK) return failWith(rc);
    if (rows.empty() || rows[0].empty() || rows[0][0] != "wal") {
        return fail("could not switch to WAL journal mode", false);
    }
    if ((rc = query(db_, "PRAGMA synchronous = NORMAL", rows)) != SQLITE_OK) return failWith(rc);
    if (fresh && (rc = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failWith(rc);
    createdLayout_ = fresh;

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
         " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return failWith(rc);
    }
    // SQLite can also fall back to reading only later, once it meets a companion it cannot write
    // (a -shm that is not a file); every save would then fail while the game seemed to keep them.
    // Taking the write lock and giving it back writes nothing but finds that out now.
    if ((rc = sqlite3_exec(db_, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failWith(rc);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

void SqliteStore::disconnect() {
    for (sqlite3_stmt** statement : {&get_, &set_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteStore::noteError(std::string_view action, std::optional<std::string_view> key) {
    std::string error = "prefs: could not " + std::string(action) +
                        (key ? " '" + std::string(*key) + "'" : "") + " in " + file_.string() + " (" +
                        sqlite3_errmsg(db_) + ")";
    // Said in the log too, else a save that refuses a write (a constraint its file brought along,
    // a full disk) would lose progress without a word. Once for a run of the same failure.
    if (error != lastError_ && Runtime::exists()) log().warning(error);
    lastError_ = std::move(error);
}

bool SqliteStore::lookup(std::string_view key) {
    if (bindText(get_, 1, key) != SQLITE_OK) {
        noteError("read", key);
        return false;
    }
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) noteError("read", key);
    return false;
}

int SqliteStore::getInt(std::string_view key, int def) {
    ResetOnExit reset(get_);
    if (!lookup(key) || rowType(get_) != kTypeInt || sqlite3_column_type(get_, 1) != SQLITE_INTEGER) {
        return def;
    }
    const sqlite3_int64 value = sqlite3_column_int64(get_, 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(value);
}

float SqliteStore::getFloat(std::string_view key, float def) {
    ResetOnExit reset(get_);
    if (!lookup(key) || rowType(get_) != kTypeFloat) return def;
    switch (sqlite3_column_type(get_, 1)) {
        case SQLITE_FLOAT:
        case SQLITE_INTEGER:
            return static_cast<float>(sqlite3_column_double(get_, 1));
        case SQLITE_NULL:  // SQLite keeps a NaN as NULL.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return def;
    }
}

std::string SqliteStore::getString(std::string_view key, std::string_view def) {
    ResetOnExit reset(get_);
    if (!lookup(key) || rowType(get_) != kTypeString || sqlite3_column_type(get_, 1) != SQLITE_TEXT) {
        return std::string(def);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 1));
    const int size = sqlite3_column_bytes(get_, 1);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool SqliteStore::bindKeyAndType(sqlite3_stmt* statement, std::string_view key, int type) {
    return bindText(statement, 1, key) == SQLITE_OK && sqlite3_bind_int(statement, 2, type) == SQLITE_OK;
}

void SqliteStore::finishWrite(sqlite3_stmt* statement, bool bound, std::string_view action,
                              std::optional<std::string_view> key) {
    ResetOnExit reset(statement);
    if (!bound || sqlite3_step(statement) != SQLITE_DONE) noteError(action, key);
}

void SqliteStore::setInt(std::string_view key, int value) {
    const bool bound = bindKeyAndType(set_, key, kTypeInt) && sqlite3_bind_int(set_, 3, value) == SQLITE_OK;
    finishWrite(set_, bound, "write", key);
}

void SqliteStore::setFloat(std::string_view key, float value) {
    const bool bound = bindKeyAndType(set_, key, kTypeFloat) &&
                       sqlite3_bind_double(set_, 3, static_cast<double>(value)) == SQLITE_OK;
    finishWrite(set_, bound, "write", key);
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    const bool bound = bindKeyAndType(set_, key, kTypeString) && bindText(set_, 3, value) == SQLITE_OK;
    finishWrite(set_, bound, "write", key);
}

StoredValue SqliteStore::inspect(std::string_view key) {
    ResetOnExit reset(get_);
    StoredValue v;
    if (!lookup(key)) return v;
    const int type = rowType(get_);
    const int storage = sqlite3_column_type(get_, 1);
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        v.kind = StoredValue::Kind::Int;
        v.integer = sqlite3_column_int64(get_, 1);
        return v;
    }
    if (type == kTypeFloat &&
        (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
        v.kind = StoredValue::Kind::Float;
        // SQLite keeps a NaN as NULL.
        v.real = storage == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                        : sqlite3_column_double(get_, 1);
        return v;
    }
    if (type == kTypeString && storage == SQLITE_TEXT) {
        v.kind = StoredValue::Kind::Text;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 1));
        v.text = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(get_, 1))) : std::string();
        return v;
    }
    v.kind = StoredValue::Kind::Other;
    static constexpr const char* kTypeNames[] = {"an int", "a float", "text"};
    const std::string slot = type >= kTypeInt && type <= kTypeString ? kTypeNames[type] : "an unknown type";
    switch (storage) {
        case SQLITE_NULL:
            v.text = "NULL marked as " + slot;
            break;
        case SQLITE_BLOB:
            v.text = "binary data marked as " + slot;
            break;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 1));
            std::string shown = text ? text : "";
            if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
            v.text = (storage == SQLITE_TEXT ? "the text \"" + shown + "\"" : shown) + " marked as " + slot;
        }
    }
    return v;
}

bool SqliteStore::hasKey(std::string_view key) {
    ResetOnExit reset(get_);
    return lookup(key);
}

void SqliteStore::deleteKey(std::string_view key) {
    const bool bound = bindText(delete_, 1, key) == SQLITE_OK;
    finishWrite(delete_, bound, "delete", key);
}

void SqliteStore::deleteAll() {
    finishWrite(deleteAll_, true, "delete all keys", std::nullopt);
}

}  // namespace engine::prefs
