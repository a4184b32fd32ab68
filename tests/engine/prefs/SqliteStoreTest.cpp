// The SQLite store's file handling: persistence, no stale reads, and recovery from bad files.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/prefs.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// Runs SQL on a file through a connection of the test's own, bypassing the store.
void execOn(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A fatal assertion returns from this helper alone, so the calling test still runs its next
    // steps after a failed open.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec runs each statement in the string in turn, so callers can pass several
    // separated by semicolons. On success error stays null, hence the fallback to an empty text
    // before streaming it.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message was allocated by SQLite and must be released with its own function, which
    // accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Files in folder whose names start with prefix.
std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // rfind with position 0 can match at the very start only, which makes it a "starts with"
        // test that does not scan the rest of the name.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    // directory_iterator gives entries in no particular order. Sorted, a name comes before longer
    // names that begin with it, so a moved file precedes its own -shm and -wal; the bad-file test
    // relies on that when it takes the first entry.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(PrefsSqliteStore, ValuesAndDeletionsSurviveReopening) {
    TempDir dir;
    const fs::path file = storeFile(dir.path() / "nested" / "data");  // parent folders do not exist yet
    // Starts non-empty so that the checks below prove a successful open clears the text rather
    // than leaving it untouched.
    std::string message = "stale";
    {
        auto store = SqliteStore::open(file, &message);
        ASSERT_NE(store, nullptr) << message;
        EXPECT_EQ(message, "");
        store->setInt("coins", 1250);
        store->setFloat("volume", 0.75f);
        store->setString("name", "Thimble & Co.");
        // Set and then deleted, so the last check covers a deletion that reached the file and not
        // just a key that was never there.
        store->setInt("gone", 1);
        store->deleteKey("gone");
    }
    ASSERT_TRUE(fs::exists(file));
    // The first store was destroyed with its block, so what is read from here on can come from the
    // file alone.
    auto store = SqliteStore::open(file, &message);
    ASSERT_NE(store, nullptr) << message;
    EXPECT_EQ(message, "");
    EXPECT_EQ(store->getInt("coins"), 1250);
    EXPECT_EQ(store->getFloat("volume"), 0.75f);
    EXPECT_EQ(store->getString("name"), "Thimble & Co.");
    EXPECT_FALSE(store->hasKey("gone"));
}

TEST(PrefsSqliteStore, ReadsSeeWritesMadeThroughAnotherConnection) {
    TempDir dir;
    auto writer = SqliteStore::open(storeFile(dir.path()));
    auto reader = SqliteStore::open(storeFile(dir.path()));
    ASSERT_TRUE(writer && reader);

    // Reading before the first write gives the reader a chance to remember that the key is
    // missing. The read after the write must still give 3, and the one after that 4, so neither a
    // remembered miss nor a remembered value may be served.
    EXPECT_EQ(reader->getInt("level", -1), -1);
    writer->setInt("level", 3);
    EXPECT_EQ(reader->getInt("level", -1), 3);
    writer->setInt("level", 4);
    EXPECT_EQ(reader->getInt("level", -1), 4);
    // The same in the other direction: the store that has only read so far deletes, and the one
    // that wrote must notice.
    reader->deleteKey("level");
    EXPECT_FALSE(writer->hasKey("level"));
    // A failed read could look like a missing key, so the results above count only if neither
    // store recorded an error.
    EXPECT_EQ(writer->lastError(), "");
    EXPECT_EQ(reader->lastError(), "");
}

TEST(PrefsSqliteStore, UnwritableFolderGivesNullAndSaysWhy) {
    TempDir dir;
    // A plain file where the folder should be: no one, not even root, can create the store under it.
    const fs::path blocker = dir.path() / "not-a-folder";
    writeBytes(blocker, "keep me");
    const fs::path file = storeFile(blocker / "data");

    std::string message;
    EXPECT_EQ(SqliteStore::open(file, &message), nullptr);
    // The message is checked in pieces: its prefix, the folder concerned and the consequence for
    // the player. The reason given for the failure is left open.
    EXPECT_NE(message.find("prefs: "), std::string::npos) << message;
    EXPECT_NE(message.find((blocker / "data").string()), std::string::npos) << message;
    EXPECT_NE(message.find("not be saved"), std::string::npos) << message;
    // The plain file in the way must not be replaced by a folder to make room for the store.
    EXPECT_EQ(readBytes(blocker), "keep me");
}

TEST(PrefsSqliteStore, FileLockedByAnotherProcessIsLeftAlone) {
    TempDir dir;
    const fs::path file = storeFile(dir.path());
    {
        // This store closes at the end of the block, so the exclusive lock taken below meets no
        // other connection.
        auto store = SqliteStore::open(file);
        ASSERT_NE(store, nullptr);
        store->setInt("coins", 300);
    }
    // Another connection (as another process would) takes the file for itself and keeps it.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // In EXCLUSIVE locking mode SQLite keeps its file locks after a transaction ends, so the
    // COMMIT does not let go of the file. It stays locked until holder is closed.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    std::string message;
    EXPECT_EQ(SqliteStore::open(file, &message), nullptr) << "a sound file that is busy must not be replaced";
    // Compared in full: the file, SQLite's reason, what was done with the file and what that means
    // for this session.
    EXPECT_EQ(message, "prefs: could not open " + file.string() +
                           " (database is locked); left the file as it is; settings and progress will not be "
                           "saved this session");
    EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.sqlite.corrupt-").empty());

    // Closing the holder drops the lock. The same file then opens and still gives 300, so the
    // refused open cost nothing.
    sqlite3_close(holder);
    auto store = SqliteStore::open(file, &message);
    ASSERT_NE(store, nullptr) << message;
    EXPECT_EQ(store->getInt("coins"), 300);
}

TEST(PrefsSqliteStore, ACompanionThatIsNoFileLeavesASoundSaveAlone) {
    // A folder where SQLite keeps its -wal or -shm: nothing is wrong with the save itself, so it
    // must stay where it is, byte for byte, rather than be moved aside for a fresh one. Root is
    // stopped by this as much as anyone, unlike by permissions.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        SCOPED_TRACE(companion);
        // A new folder for each round, so that no obstacle or companion from the round before
        // plays a part.
        TempDir dir;
        const fs::path file = storeFile(dir.path());
        {
            // The store must be closed before the obstacle is made: while it is open, SQLite's own
            // companion files may already occupy those names.
            auto store = SqliteStore::open(file);
            ASSERT_NE(store, nullptr);
            store->setInt("coins", 300);
        }
        // Taken after the store has closed, when its writes are in the main file, so the later
        // comparison is against the finished save.
        const std::string original = readBytes(file);
        const fs::path obstacle = file.string() + companion;
        fs::create_directory(obstacle);

        std::string message;
        EXPECT_EQ(SqliteStore::open(file, &message), nullptr)
            << "a store that cannot save must not be handed out";
        // rfind at position 0 pins the start of the message. What follows the parenthesis may
        // differ between companions, so only its fixed parts are looked for next.
        EXPECT_EQ(message.rfind("prefs: could not open " + file.string() + " (", 0), 0u) << message;
        EXPECT_NE(message.find(obstacle.string() + " beside it is a folder"), std::string::npos) << message;
        EXPECT_NE(message.find("left the file as it is; settings and progress will not be saved"),
                  std::string::npos)
            << message;
        EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.sqlite.corrupt-").empty());
        // Compared inside EXPECT_TRUE, so a mismatch does not print the whole binary file.
        EXPECT_TRUE(readBytes(file) == original);

        // fs::remove deletes a folder only when it is empty and throws otherwise, so this also
        // shows that nothing was put inside it.
        fs::remove(obstacle);
        auto store = SqliteStore::open(file, &message);
        ASSERT_NE(store, nullptr) << message;
        EXPECT_EQ(store->getInt("coins"), 300);
    }
}

TEST(PrefsSqliteStore, AFolderWhereTheFileBelongsIsSaidAndLeftAlone) {
    TempDir dir;
    const fs::path file = storeFile(dir.path());
    // Makes a folder at the store's own path with another inside it. The inner one is looked for
    // at the end, which shows that the outer one was neither moved nor emptied.
    fs::create_directories(file / "inside");
    std::string message;
    EXPECT_EQ(SqliteStore::open(file, &message), nullptr);
    EXPECT_NE(message.find(file.string() + " ("), std::string::npos) << message;
    EXPECT_NE(message.find("; it is a folder); left the file as it is"), std::string::npos) << message;
    EXPECT_TRUE(fs::is_directory(file / "inside"));
}

TEST(PrefsSqliteStore, AnEmptyFileWhereTheSaveWasIsSaid) {
    TempDir dir;
    const fs::path file = storeFile(dir.path());
    // SQLite takes a zero-length file for a new, empty database, so the open succeeds and the
    // message is the only sign that a save was expected here.
    writeBytes(file, "");
    std::string message;
    auto store = SqliteStore::open(file, &message);
    ASSERT_NE(store, nullptr) << message;
    EXPECT_EQ(message, "prefs: " + file.string() + " held no saved values; started with defaults");
    store->setInt("coins", 6);
    // Closes the store so that the next open finds a file with a value in it.
    store.reset();
    // Neither a brand-new save nor the next start of this one says a word.
    ASSERT_NE(SqliteStore::open(file, &message), nullptr);
    EXPECT_EQ(message, "");
    // No file exists at this path at all. That is an ordinary first start and stays silent, unlike
    // the zero-length file above.
    TempDir other;
    ASSERT_NE(SqliteStore::open(storeFile(other.path()), &message), nullptr);
    EXPECT_EQ(message, "");
}

TEST(PrefsSqliteStore, TheFilesOwnTriggersNeverRunAndARefusedWriteIsSaid) {
    // A save's schema comes with the file: its triggers would run their SQL on our writes.
    TempDir dir;
    const fs::path file = storeFile(dir.path());
    {
        auto store = SqliteStore::open(file);
        ASSERT_NE(store, nullptr);
        // With triggers active, updating "coins" would empty the table, "keys" included, and
        // inserting "level" would be refused. The three reads after reopening therefore cover both
        // triggers.
        store->setInt("coins", 300);
        store->setInt("keys", 2);
    }
    execOn(file,
           "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END;"
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // Its log is where the warning about the refused writes is looked for further down.
    engine::Runtime runtime;
    {
        auto store = SqliteStore::open(file);
        ASSERT_NE(store, nullptr);
        store->setInt("coins", 350);
        store->setInt("level", 4);
        EXPECT_EQ(store->lastError(), "");
    }
    auto store = SqliteStore::open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("coins"), 350);
    EXPECT_EQ(store->getInt("keys"), 2);
    EXPECT_EQ(store->getInt("level"), 4);

    // A constraint it brings along still refuses what breaks it: the write fails, said once in the
    // log with its key, and the value before stays.
    store.reset();
    // Rebuilds the table under the same name with a CHECK. The stored 350, 2 and 4 are all below
    // 500 and pass the copy, while the 900 and 901 written later do not. Dropping the old table
    // also drops its triggers.
    execOn(
        file,
        "CREATE TABLE copy(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value CHECK(value < 500));"
        "INSERT INTO copy SELECT * FROM prefs; DROP TABLE prefs; ALTER TABLE copy RENAME TO prefs;");
    store = SqliteStore::open(file);
    ASSERT_NE(store, nullptr);
    // Emptied first, so that the count below covers the two refused writes alone.
    runtime.log().clear();
    store->setInt("coins", 900);
    // A second refusal for the same key must add no second line, which is why one line is expected
    // for two failed writes.
    store->setInt("coins", 901);
    EXPECT_EQ(store->getInt("coins"), 350);
    ASSERT_EQ(runtime.log().lines().size(), 1u);
    for (const engine::LogLine& line : runtime.log().lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        EXPECT_NE(line.text.find("could not write 'coins' in " + file.string()), std::string::npos)
            << line.text;
        EXPECT_NE(line.text.find("CHECK constraint failed"), std::string::npos) << line.text;
    }
}

// One way a store file can be unusable, and whether it comes with a -wal companion.
struct BadFile {
    // Becomes the end of the test's name, so it must be unique in the list and made of letters,
    // digits and underscores.
    std::string name;
    // Leaves the unusable file at the given path, with every connection it used closed again,
    // before the test opens the store there.
    std::function<void(const fs::path& file)> make;
    // Matched exactly as the text between the parentheses, not searched for, so it has to be
    // complete.
    std::string reasonPart;  // what the message should say about the file
};

// Over 7,000 bytes of plain text without SQLite's file header. The numbers vary the lines but are
// the same on every run: i = 1 gives 919 and i = 2 gives 838.
void garbage(const fs::path& file) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += "this is not a database " + std::to_string(i * 7919 % 1000) + "\n";
    writeBytes(file, bytes);
}

void garbageWithCompanions(const fs::path& file) {
    garbage(file);
    // Easily recognised contents, so the test can tell this companion from one that SQLite makes
    // for the fresh file.
    writeBytes(fs::path(file.string() + "-wal"), "wal bytes");
    writeBytes(fs::path(file.string() + "-shm"), "shm bytes");
}

// Writes 400 values of 300 characters, 120,000 bytes of text, so the data spreads over many pages.
// Cutting the file in half keeps the header but loses pages that it still refers to, so SQLite
// recognises the file and then finds it malformed.
void truncatedStore(const fs::path& file) {
    {
        auto store = SqliteStore::open(file);
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 400; ++i)
            store->setString("key." + std::to_string(i), std::string(300, 'a' + i % 26));
    }  // closing checkpoints the WAL into the file and removes it
    // A remaining -wal could supply pages that the cut removes, so the file must hold everything
    // by itself first.
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));
    fs::resize_file(file, fs::file_size(file) / 2);
}

// A sound database that belongs to something else: it opens without complaint, and only its tables
// show that it is no store.
void otherDatabase(const fs::path& file) {
    execOn(file, "CREATE TABLE scores(player TEXT, points INTEGER);");
}

// The table has the expected name but other columns, so checking for the name alone would let it
// through.
void wrongColumns(const fs::path& file) {
    execOn(file, "CREATE TABLE prefs(name TEXT PRIMARY KEY, data BLOB);");
}

// Starts from a real store, so the file keeps its layout mark after the table is dropped. The mark
// is what sets this case apart from an empty file, which is opened in place with a different
// message.
void layoutWithoutItsTable(const fs::path& file) {
    {
        auto store = SqliteStore::open(file);
        ASSERT_NE(store, nullptr);
        store->setInt("coins", 300);
    }
    execOn(file, "DROP TABLE prefs;");
}

// GoogleTest finds this through the type's namespace and prints the name in place of the struct's
// raw bytes.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

class PrefsBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(PrefsBadFileTest, IsMovedAsideAndTheStoreStartsFresh) {
    TempDir dir;
    const fs::path file = storeFile(dir.path());
    GetParam().make(file);
    const std::string original = readBytes(file);
    // Noted before the open, which moves the companions away. Of the cases listed below, only
    // GarbageWithWalAndShm sets it.
    const bool hadWal = fs::exists(file.string() + "-wal");

    std::string message;
    auto store = SqliteStore::open(file, &message);
    ASSERT_NE(store, nullptr) << message;

    // The copy, and beside it whatever companions the old file had (or SQLite made while trying to read it).
    const auto moved = filesStartingWith(dir.path(), "prefs.sqlite.corrupt-");
    // Fatal, because the next line takes the first element.
    ASSERT_FALSE(moved.empty()) << message;
    const fs::path copy = moved[0];
    // regex_match must fit the whole name, so a companion or a numbered copy in first place would
    // fail here.
    EXPECT_TRUE(
        std::regex_match(copy.filename().string(), std::regex(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6})")))
        << copy;
    // SQLite finds companions by adding -wal or -shm to the database's name, so they must follow
    // the copy's new name to stay paired with it.
    for (const fs::path& other : moved) {
        EXPECT_TRUE(other == copy || other == copy.string() + "-wal" || other == copy.string() + "-shm")
            << other;
    }
    EXPECT_TRUE(readBytes(copy) == original) << "the old file must be kept byte for byte";
    if (hadWal) {
        EXPECT_EQ(readBytes(copy.string() + "-wal"), "wal bytes") << "the old -wal must be kept as it was";
        EXPECT_TRUE(fs::exists(copy.string() + "-shm"));  // only an index, which SQLite rebuilds
        EXPECT_NE(readBytes(file.string() + "-wal"), "wal bytes")
            << "the old -wal must not stay beside the fresh file";
    }

    EXPECT_EQ(message, "prefs: " + file.string() + " could not be read (" + GetParam().reasonPart +
                           "); moved it to " + copy.string() + " and started with defaults")
        << "message names the file, what is wrong with it and where it went";

    // truncatedStore wrote "key.1" and layoutWithoutItsTable wrote 300 under "coins"; neither may
    // show up in the fresh store.
    EXPECT_FALSE(store->hasKey("key.1"));
    EXPECT_EQ(store->getInt("coins", 5), 5);
    store->setInt("coins", 6);
    store.reset();

    store = SqliteStore::open(file, &message);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(message, "") << "the fresh store must open cleanly";
    EXPECT_EQ(store->getInt("coins", 5), 6);
}

// The function at the end turns each entry's name into the suffix of its test, such as
// IsMovedAsideAndTheStoreStartsFresh/Garbage.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsBadFileTest,
    ::testing::Values(
        BadFile{"Garbage", garbage, "file is not a database"},
        BadFile{"GarbageWithWalAndShm", garbageWithCompanions, "file is not a database"},
        BadFile{"TruncatedStore", truncatedStore, "database disk image is malformed"},
        BadFile{"OtherDatabase", otherDatabase, "not a prefs store: it holds the tables scores"},
        BadFile{"LayoutWithoutItsTable", layoutWithoutItsTable,
                "its prefs table is missing (the file is marked as layout 1)"},
        BadFile{"WrongColumns", wrongColumns,
                "its prefs table has the columns name (key), data instead of key (key), type, value"}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return param.param.name; });

TEST(PrefsSqliteStore, TwoBadFilesInTheSameSecondKeepBothCopies) {
    TempDir dir;
    const fs::path file = storeFile(dir.path());
    writeBytes(file, std::string(4096, 'A'));
    // The returned store is a temporary and closes at the end of this statement, so the next
    // writeBytes replaces a file that nobody has open. Both opens normally fall in one second and
    // get the same stamp, so the second copy needs a name of its own.
    ASSERT_NE(SqliteStore::open(file), nullptr);
    writeBytes(file, std::string(4096, 'B'));
    ASSERT_NE(SqliteStore::open(file), nullptr);

    const auto moved = filesStartingWith(dir.path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents = {readBytes(moved[0]), readBytes(moved[1])};
    // Sorted by content, so the checks do not depend on how the second copy is named or which name
    // sorts first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(4096, 'A'));
    EXPECT_EQ(contents[1], std::string(4096, 'B'));
}

}  // namespace
}  // namespace engine::prefs
