#pragma once
// Brings the customers back to the counter for the end of the level once the camera has arrived
// there, stepping up into place, rather than as the end begins: the camera tilts up from the
// styling table on its way, and a face coming in across the top of the picture would pass behind
// the level's top row.

#include <vector>

#include "engine/core/core.h"
#include "engine/math/Types.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class CustomersReturn : public engine::Component {
public:
    /// What is seen of each customer (authored); off until the camera arrives at the end. Each
    /// steps up with its parent, the customer's own place, so its animator keeps its figure's pose.
    std::vector<engine::Ref<engine::GameObject>> figures;
    /// How far below their places they start, and how long the step up takes.
    float drop = 0.9f;
    float seconds = 0.35f;

    /// True from the end's start until the customers are back in place.
    bool waiting() const { return waiting_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void OnInitPhase(Phases phase);
    void OnCameraMovementEnded();
    void place(float f);

    std::vector<engine::Vec3> rest_;  // each figure's parent's local position in place
    bool waiting_ = false;
    bool rising_ = false;
    float t_ = 0.0f;
};

}  // namespace thimble
