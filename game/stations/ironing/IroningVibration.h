#pragma once
// A faint continuous buzz while the iron is dragged in the Ironing phase, in ten-second bursts that
// follow each other until the drag ends.

#include "engine/core/core.h"
#include "game/stations/common/MoveTargetObject.h"

namespace thimble {

class IroningVibration : public engine::Component {
public:
    /// The iron's drag, on this object (fetched at creation).
    engine::Ref<MoveTargetObject> moveIron;
    /// A burst is running.
    bool working = false;

    static constexpr float kBurstSeconds = 10.0f;
    static constexpr float kIntensity = 0.01f;
    static constexpr float kSharpness = 0.01f;

    void OnInitDragListener();
    void OnEndDragListener();
    void OnChangePhaseListener();
    void InitVibration();
    engine::Task DoVibration(float duration);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace thimble
