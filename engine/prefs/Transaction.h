#pragma once
// Makes a group of store writes one change: either all of them reach the save or none does, even
// when the game is killed in between. Reads inside see the group's writes. Guards nest: an inner
// guard joins the outer one (its commit waits for the outer commit; its rollback undoes only its
// own writes). A guard that goes out of scope without commit() undoes its writes.

#include "engine/prefs/Store.h"

namespace engine::prefs {

class Transaction {
public:
    /// Opens a transaction on `store`, which must outlive the guard.
    explicit Transaction(Store& store);
    /// Opens a transaction on the runtime's store.
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Keeps the writes (and those of guards opened inside this one that are still open).
    void commit();
    /// Undoes every write since this guard opened.
    void rollback();
    /// Neither committed nor rolled back yet (nor ended by an outer guard).
    bool open() const;
    /// 1 for the outermost transaction, 2 inside it, and so on.
    int level() const { return level_; }

private:
    Store& store_;
    int level_ = 0;
    bool ended_ = false;
};

}  // namespace engine::prefs
