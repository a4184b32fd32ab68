#include "game/levelflow/LevelSettlement.h"

#include "game/levelflow/GameManager.h"

namespace thimble {

void LevelSettlement::onCreate() {
    instanceR.claim(*this);
    // Subscribed at creation, before any component's enable step subscribes: the transaction is
    // open before the cash display writes its end price.
    GameManager::OnEndPhase.add(this, &LevelSettlement::OnEndPhaseListener);
}

void LevelSettlement::onDestroy() {
    GameManager::OnEndPhase.remove(this, &LevelSettlement::OnEndPhaseListener);
    if (isOpen()) {
        engine::log().error(
            "levelflow: the level was unloaded before its end screen settled it; "
            "undoing the partial settlement");
        transaction_.reset();
    }
}

void LevelSettlement::OnEndPhaseListener(Phases phase) {
    if (phase == Phases::End) Open();
}

void LevelSettlement::Open() {
    // A repeated call keeps the running transaction, with the writes already in it, and starts no
    // second task.
    if (isOpen()) return;
    transaction_.emplace();
    startTask(UndoUnclosed());
}

void LevelSettlement::Close() {
    if (!transaction_) return;
    // Commit comes before reset, because destroying a transaction that is still open rolls it
    // back.
    transaction_->commit();
    transaction_.reset();
}

engine::Task LevelSettlement::UndoUnclosed() {
    co_await engine::endOfFrame();
    if (!isOpen()) co_return;
    engine::log().error(
        "levelflow: no end screen settled the level by the end of its frame; "
        "undoing the partial settlement");
    transaction_.reset();  // the guard rolls back
}

}  // namespace thimble
