#pragma once
// The ironing station's coverage checker: the share of the garment the iron's footprint has
// pressed, handed to the Ironing controller each frame. Writes nothing to the log. The newest one
// enabled is the registered one; an earlier one is destroyed.

#include "engine/core/core.h"
#include "game/stations/masks/CoverageChecker.h"

namespace thimble {

class CheckIronCompleted : public CoverageChecker {
public:
    /// The registered checker, or nullptr.
    static CheckIronCompleted* instance() { return instanceR.get(); }

protected:
    void onEnable() override;
    const char* checkerName() const override { return "CheckIronCompleted"; }

private:
    static inline engine::Ref<CheckIronCompleted> instanceR;
};

}  // namespace thimble
