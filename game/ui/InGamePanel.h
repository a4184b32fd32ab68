#pragma once
// The strip shown while a level is played: the level's overall progress (and, later, its name).

#include "engine/core/Component.h"

namespace thimble {

class InGamePanel : public engine::Component {
public:
    /// Overall progress of the level, the share of its phases completed; values above 1 show
    /// as a full slider.
    void SetInGameProgress(float value) { inGameProgressValue_ = value; }
    /// The last value handed to SetInGameProgress, as handed (not clamped).
    float inGameProgressValue() const { return inGameProgressValue_; }

private:
    float inGameProgressValue_ = 0.0f;
};

}  // namespace thimble
