#pragma once
// The stain station's coverage checker: the share of the stain mask the sponge has whitened, handed
// to the StainRemoval controller each frame, with debug lines in the log. The newest one enabled is
// the registered one; an earlier one is destroyed.

#include "engine/core/core.h"
#include "game/stations/masks/CoverageChecker.h"

namespace thimble {

class CheckStainCompleted : public CoverageChecker {
public:
    /// The registered checker, or nullptr.
    static CheckStainCompleted* instance() { return instanceR.get(); }

protected:
    void onEnable() override;
    void logBaselineStart() override;
    void logReading(float reading) override;
    const char* checkerName() const override { return "CheckStainCompleted"; }

private:
    static inline engine::Ref<CheckStainCompleted> instanceR;
};

}  // namespace thimble
