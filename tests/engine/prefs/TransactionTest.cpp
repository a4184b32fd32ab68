// Store transactions, on the memory, SQLite and document stores alike: a group of writes is kept or
// undone as one, reads inside see it, guards nest, and in the save nothing shows before the commit.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TempDir.h"
#include "TestDocument.h"
#include "engine/prefs/DocumentStore.h"
#include "engine/prefs/prefs.h"

namespace engine::prefs {
namespace {

using testing::DocumentShelf;
using testing::TempDir;

// Where a store keeps its values: a folder for a file, a shelf for a document.
struct TransactionStorePlace {
    std::filesystem::path folder;
    std::shared_ptr<DocumentShelf> shelf;
};

struct TransactionStoreKind {
    std::string name;
    // Opens the store kept at place; a second one opened beside it reads what was saved.
    std::function<std::unique_ptr<Store>(const TransactionStorePlace& place)> make;
    // When false, onDisk() returns nothing, and the checks that depend on it are skipped.
    bool persists = false;
};

class PrefsTransactionTest : public ::testing::TestWithParam<TransactionStoreKind> {
protected:
    // The two values are written outside any transaction, so they are already kept when a test
    // begins. They are the state that a rollback has to bring back.
    void SetUp() override {
        store_ = GetParam().make(place_);
        ASSERT_NE(store_, nullptr);
        store().setInt("coins", 10);
        store().setString("name", "before");
    }
    // Also holds after the tests that undo their writes: a rollback is a normal outcome and must
    // not be recorded as an error.
    void TearDown() override {
        if (auto* sqlite = dynamic_cast<SqliteStore*>(store_.get())) {
            EXPECT_EQ(sqlite->lastError(), "");
        }
        if (auto* document = dynamic_cast<DocumentStore*>(store_.get())) {
            EXPECT_EQ(document->lastError(), "");
        }
    }
    Store& store() { return *store_; }
    // What a second reader of the same save sees (the memory store has no second reader).
    std::optional<int> onDisk(const std::string& key) {
        if (!GetParam().persists) return std::nullopt;
        // Opened anew on each call while the tested store stays open, so it sees what has been
        // saved and none of the pending writes.
        auto other = GetParam().make(place_);
        // The -1 means the key is not in the save, while an empty optional tells the caller to
        // skip its check.
        return other ? std::optional<int>(other->getInt(key, -1)) : std::nullopt;
    }

    // Destroyed in reverse order, so the store closes before its folder and shelf go away.
    TempDir dir_;
    TransactionStorePlace place_{dir_.path(), std::make_shared<DocumentShelf>()};
    std::unique_ptr<Store> store_;
};

TEST_P(PrefsTransactionTest, ReadsInsideSeeTheWritesAndACommitKeepsThemAll) {
    {
        Transaction t(store());
        EXPECT_EQ(t.level(), 1);
        // Adds to a value read inside the transaction: 10 + 50 gives the 60 expected below, while
        // a second reader still gets 10.
        store().setInt("coins", store().getInt("coins") + 50);
        store().setInt("level", 2);
        EXPECT_EQ(store().getInt("coins"), 60) << "a read inside sees the transaction's own write";
        if (auto seen = onDisk("coins")) {
            EXPECT_EQ(*seen, 10) << "another reader sees nothing before the commit";
        }
        t.commit();
        // A committed guard is closed, so its destructor at the end of the block has nothing to
        // undo.
        EXPECT_FALSE(t.open());
    }
    EXPECT_EQ(store().transactionDepth(), 0);
    EXPECT_EQ(store().getInt("coins"), 60);
    EXPECT_EQ(store().getInt("level"), 2);
    if (auto seen = onDisk("coins")) {
        EXPECT_EQ(*seen, 60);
    }
}

TEST_P(PrefsTransactionTest, ARollbackOrAGuardLeftOpenUndoesEveryKindOfWrite) {
    // The same writes are undone twice, first by the call and then by the guard's destructor. The
    // second round also shows that the first left the starting values intact.
    for (const bool explicitRollback : {true, false}) {
        SCOPED_TRACE(explicitRollback ? "rollback()" : "guard left open");
        {
            Transaction t(store());
            store().setInt("coins", 99);
            store().setFloat("name", 1.5f);  // a change of type
            // "coins" is overwritten and then deleted in one transaction. The undo must return to
            // the 10 from before the first write, not to the 99 in between.
            store().deleteKey("coins");
            store().setInt("new", 1);
            if (explicitRollback) t.rollback();
        }
        EXPECT_EQ(store().transactionDepth(), 0);
        EXPECT_EQ(store().getInt("coins"), 10);
        EXPECT_EQ(store().getString("name"), "before");
        EXPECT_FALSE(store().hasKey("new"));
    }
    store().setInt("coins", 11);  // writes commit one by one again
    // If a transaction were still open, a second reader would not see the 11 yet.
    if (auto seen = onDisk("coins")) {
        EXPECT_EQ(*seen, 11);
    }
}

TEST_P(PrefsTransactionTest, GuardsNestAndEachLevelCanBeUndoneOnItsOwn) {
    {
        Transaction outer(store());
        store().setInt("coins", 20);
        {
            Transaction inner(store());
            EXPECT_EQ(inner.level(), 2);
            store().setInt("coins", 30);
            inner.rollback();
        }
        // "coins" went from 10 to 20 in the outer level and to 30 in the inner one; undoing the
        // inner level brings back 20, not 10.
        EXPECT_EQ(store().getInt("coins"), 20) << "the inner rollback undid only its own write";
        {
            Transaction inner(store());
            store().setInt("level", 5);
            inner.commit();
            if (auto seen = onDisk("level")) {
                // The key has never been saved at this point, so the second reader gets the
                // default that onDisk passes.
                EXPECT_EQ(*seen, -1) << "an inner commit waits for the outer one";
            }
        }
        outer.commit();
    }
    EXPECT_EQ(store().getInt("coins"), 20);
    EXPECT_EQ(store().getInt("level"), 5);

    {
        Transaction outer(store());
        Transaction inner(store());
        store().setInt("coins", 40);
        inner.commit();
        // The inner commit only handed its 40 to the outer level, so undoing that level drops it
        // and the 20 from the first block returns.
        outer.rollback();
    }
    EXPECT_EQ(store().getInt("coins"), 20) << "an outer rollback undoes what an inner guard committed";

    {
        Transaction outer(store());
        Transaction inner(store());
        store().setInt("coins", 50);
        outer.commit();  // ends the inner level too
        EXPECT_FALSE(inner.open());
        // Called on a guard that is already closed, it must have no effect: the 50 is committed
        // and has to stay.
        inner.rollback();  // nothing left to undo
    }
    EXPECT_EQ(store().transactionDepth(), 0);
    EXPECT_EQ(store().getInt("coins"), 50);
}

// The lambdas name std::unique_ptr<Store> as their return type because each opens a different
// class of store.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsTransactionTest,
    ::testing::Values(TransactionStoreKind{"Memory",
                                           [](const TransactionStorePlace&) -> std::unique_ptr<Store> {
                                               return std::make_unique<MemoryStore>();
                                           }},
                      TransactionStoreKind{"Sqlite",
                                           [](const TransactionStorePlace& place) -> std::unique_ptr<Store> {
                                               // onDisk calls this again while the first store is
                                               // open, so two connections share one file.
                                               return SqliteStore::open(storeFile(place.folder));
                                           },
                                           true},
                      TransactionStoreKind{"Document",
                                           [](const TransactionStorePlace& place) -> std::unique_ptr<Store> {
                                               // Here the second store reads the shared shelf, so
                                               // an uncommitted write must not have reached its
                                               // text yet.
                                               return testing::openOnShelf(place.shelf);
                                           },
                                           true}),
    [](const ::testing::TestParamInfo<TransactionStoreKind>& param) { return param.param.name; });

}  // namespace
}  // namespace engine::prefs
