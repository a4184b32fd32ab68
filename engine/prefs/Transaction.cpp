#include "engine/prefs/Transaction.h"

#include "engine/prefs/prefs.h"

namespace engine::prefs {

Transaction::Transaction(Store& store) : store_(store), level_(store.beginTransaction()) {}

Transaction::Transaction() : Transaction(prefs::store()) {}

Transaction::~Transaction() {
    if (open()) store_.rollbackTransaction(level_);
}

bool Transaction::open() const {
    // An outer guard that ended first took this level with it.
    return !ended_ && store_.transactionDepth() >= level_;
}

void Transaction::commit() {
    if (open()) store_.commitTransaction(level_);
    ended_ = true;
}

void Transaction::rollback() {
    if (open()) store_.rollbackTransaction(level_);
    ended_ = true;
}

}  // namespace engine::prefs
