#pragma once
// The washing station: watches how deep the garment has been pushed below the water line. The best
// depth reached is the phase's progress; the shaders hear how wet ("_WetHeight", "_Dryness") and
// how clean ("_Cleanliness") it is, and the drops drip while it is wet. It never moves the garment.

#include <string>

#include "engine/core/core.h"
#include "engine/render/ParticleSystem.h"
#include "game/levelflow/PhaseField.h"

namespace thimble {

class WashDepth : public engine::Component {
public:
    /// The phase during which the depth is handed to the phase controller (authored).
    PhaseField phase{*this, "WashDepth.phase"};
    /// The garment whose world height is watched (authored).
    engine::Ref<engine::GameObject> jacket;
    /// The water line: its world y is the water surface (authored).
    engine::Ref<engine::GameObject> waterLine;
    /// Wet height in garment-progress units (0.9 counts as fully washed).
    float wetHeight = 0.0f;
    /// The highest wet height reached under water; never falls.
    float cleanHeight = 0.0f;
    /// Lowest garment height since the last dry-out.
    float height = 0.0f;
    /// Garment height this frame.
    float newHeight = 0.0f;
    /// Reference height while the garment has not moved since the last frame.
    float minHeight = 0.0f;
    /// The dripping effect; its rate follows the dryness (authored).
    engine::Ref<engine::ParticleSystem> drops;
    /// The running drying task.
    engine::TaskHandle co;
    /// 0 soaked .. 1 dry.
    float dryness = 1.0f;

    /// Drops per second of a soaked garment.
    static constexpr float kDropsPerSecond = 50.0f;

    /// The per-frame height tracking and shader values.
    void DoVisualStuff();
    /// Hands the washed share to the running controller, in this station's phase.
    void FillPhase();
    /// Keeps the garment soaked while it is under water, then dries it over a few seconds.
    engine::Task DoDry();

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    float jacketY() const;
    float waterY() const;
};

}  // namespace thimble
