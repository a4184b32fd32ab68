#pragma once
// The ironing station's coverage checker: the share of the garment the iron's footprint has
// pressed, handed to the Ironing controller each frame. Writes nothing to the log. One at a time:
// the one created or enabled last is the registered one, and an earlier one still alive is destroyed.

#include "engine/core/core.h"
#include "game/stations/masks/CoverageChecker.h"

namespace thimble {

class CheckIronCompleted : public CoverageChecker {
public:
    /// The registered checker (the rule of engine::SceneSingleton), or nullptr.
    static CheckIronCompleted* instance() { return instanceR.get(); }

protected:
    void onCreate() override;
    void onEnable() override;
    const char* checkerName() const override { return "CheckIronCompleted"; }

private:
    /// Registers this one and destroys the one registered before it.
    void claimInstance();

    static inline engine::SceneSingleton<CheckIronCompleted> instanceR;
};

}  // namespace thimble
