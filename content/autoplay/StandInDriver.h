#pragma once
// Stand-in driver for headless runs: plays a level without gestures by writing progress straight
// to the running phase's controller, at the phase's own pace, and pressing Done for it.
// It stands in for real gestures until the stations and the gesture player exist.

#include "engine/core/Component.h"

namespace thimble {

class StandInDriver : public engine::Component {
public:
    /// Seconds the driver waits after a phase may be completed before it presses Done.
    float donePause = 0.3f;
    /// Seconds a phase without work of its own (no bar) is left before the driver moves it on.
    float idlePhaseTime = 0.5f;

protected:
    void onUpdate() override;

private:
    int lastPhaseSeen_ = -1;
    float phaseTime_ = 0.0f;
    float readyTime_ = 0.0f;
};

}  // namespace thimble
