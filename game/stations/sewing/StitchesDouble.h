#pragma once
// The later stations work on doubles of the garment (on the hanger, on the stain table, on the
// ironing board). The seams sewn on the counter's garment are laid on the double too, in the same
// place on the same outline, each time a phase begins, so the player's work stays in sight from the
// sewing to the end.

#include <vector>

#include "engine/core/core.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class StitchesDouble : public engine::Component {
public:
    /// The garment the stitches are sewn on.
    engine::Ref<engine::GameObject> source;
    /// How far the double's upper face lies above the source's, in the shared outline's units
    /// (positive towards the double's back): the doubles are thinner than the counter's garment.
    float lift = 0.0f;

    /// Lays the source's stitches on the double now; returns how many it shows.
    int Copy();
    /// The copies shown on the double.
    int shown() const { return shown_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnInitPhase(Phases phase);

    engine::GameObject* holder_ = nullptr;
    std::vector<engine::GameObject*> copies_;
    int shown_ = 0;
};

/// Gives `double_` the stitches sewn on `garment`; `lift` as in StitchesDouble.
StitchesDouble* addStitchesDouble(engine::GameObject& double_, engine::GameObject& garment, float lift);

}  // namespace thimble
