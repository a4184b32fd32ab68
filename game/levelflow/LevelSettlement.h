#pragma once
// Makes the settlement of a level one change in the save: from the end of End (the cash display
// adds the end price) through the end screen's payout to the advance of the level counters, every
// write is one store transaction. A game killed at any moment restarts either before the level
// was settled or after it, never with coins paid for a level that did not advance.

#include <optional>

#include "engine/core/core.h"
#include "engine/prefs/Transaction.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class LevelSettlement : public engine::Component {
public:
    /// The scene's settlement (the rule of engine::SceneSingleton); nullptr when none.
    static LevelSettlement* instance() { return instanceR.get(); }
    static void setInstance(LevelSettlement* settlement) { instanceR.set(settlement); }

    /// Whether the settlement's transaction is open (End has ended, the end screen has not closed it).
    bool isOpen() const { return transaction_.has_value() && transaction_->open(); }
    /// Opens the transaction; nothing when it is open already.
    void Open();
    /// Commits everything written since Open. The end screen calls it once the counters have advanced.
    void Close();

    /// Created before everything else, so that it hears the end of End before any other listener
    /// writes to the store.
    int executionOrder() const override { return -1000; }

protected:
    void onCreate() override;
    void onEnable() override { instanceR.claim(*this); }
    void onDestroy() override;

private:
    void OnEndPhaseListener(Phases phase);
    /// A settlement the end screen never closed (no end screen in the scene) is undone at the end of
    /// the frame, leaving the level unsettled rather than half paid.
    engine::Task UndoUnclosed();

    static inline engine::SceneSingleton<LevelSettlement> instanceR;
    std::optional<engine::prefs::Transaction> transaction_;
};

}  // namespace thimble
