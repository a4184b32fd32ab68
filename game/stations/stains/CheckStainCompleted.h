#pragma once
// The stain station's coverage checker: the share of the stain mask the sponge has whitened, handed
// to the StainRemoval controller each frame, with debug lines in the log. One at a time: the one
// created or enabled last is the registered one, and an earlier one still alive is destroyed.

#include "engine/core/core.h"
#include "game/stations/masks/CoverageChecker.h"

namespace thimble {

class CheckStainCompleted : public CoverageChecker {
public:
    /// The registered checker (the rule of engine::SceneSingleton), or nullptr.
    static CheckStainCompleted* instance() { return instanceR.get(); }

protected:
    void onCreate() override;
    void onEnable() override;
    void logBaselineStart() override;
    void logReading(float reading) override;
    const char* checkerName() const override { return "CheckStainCompleted"; }

private:
    /// Registers this one and destroys the one registered before it.
    void claimInstance();

    static inline engine::SceneSingleton<CheckStainCompleted> instanceR;
};

}  // namespace thimble
