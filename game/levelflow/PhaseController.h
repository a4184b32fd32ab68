#pragma once
// The progress of one phase of the level (0..1) and when the phase may be completed. Stations
// drive the running phase's controller with a measured fraction (FillTo) or a timed fill while
// the player holds (Fill / StopFill).

#include <functional>
#include <optional>
#include <string>

#include "engine/core/core.h"
#include "game/levelflow/Phases.h"
#include "game/util/GameStatics.h"

namespace thimble {

class PhaseInfo;

class PhaseController : public engine::Component {
public:
    using EventHandler = std::function<void()>;
    using EventHandlerFloat = std::function<void(float)>;

    /// Raised with the new progress whenever the progress changes.
    static inline StaticEvent<float> OnChangeCompleted;
    /// Raised when done turns from false to true.
    static inline StaticEvent<> OnCompleted;
    /// Raised when canDone turns from false to true.
    static inline StaticEvent<> OnCanCompleted;

    /// Name of the member of Phases this controller belongs to.
    std::string phase;
    bool canDoneR = false;
    bool doneR = false;
    /// Seconds accumulated by the timed fill.
    float amountTime = 0.0f;
    float amountCompleteR = 0.0f;
    /// The timed-fill task last started; kept after it ends.
    engine::TaskHandle co;
    /// While true the timed fill advances.
    bool filling = false;

    /// Whether this is the game manager's running controller of a level that has not ended. Only
    /// the running controller raises its events, shows Done and completes its phase; another one
    /// (a timed fill that outlived its phase) only stores its progress.
    bool isRunning() const;
    /// The catalogue entry of this controller's phase; nullptr when the catalogue has none (the
    /// level then does not start, so nothing drives this controller).
    PhaseInfo* phaseInfo() const;

    /// The phase may now be completed; turning true raises OnCanCompleted.
    bool canDone() const { return canDoneR; }
    void setCanDone(bool value);
    /// The phase is marked done; turning true raises OnCompleted.
    bool done() const { return doneR; }
    void setDone(bool value);
    /// Progress 0..1; writes are clamped. Passing the phase's threshold offers Done (and plays
    /// sparks) on every write, or completes the phase at 0.99 when it completes by itself.
    float amountComplete() const { return amountCompleteR; }
    void setAmountComplete(float value);

    /// Binds the controller to phase and resets its progress and flags.
    void Setup(Phases member);
    /// Sets the progress from a measured fraction.
    void FillTo(float amount);
    /// Starts (or restarts) the timed fill.
    void Fill();
    /// Pauses the timed fill; the progress stays.
    void StopFill();
    /// The timed fill's frame task.
    engine::Task DoFill();

protected:
    void onDisable() override;

private:
    // `phase` resolved to its member, once for each text it holds (frame code asks every step).
    mutable std::string resolvedText_;
    mutable std::optional<Phases> member_;
    mutable bool resolved_ = false;
};

}  // namespace thimble
