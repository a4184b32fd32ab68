#pragma once
// The strip shown while a level is played: the level's name and its overall progress.

#include "engine/core/core.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace thimble {

class InGamePanel : public engine::Component {
public:
    /// Shows "Level " and the level number (authored).
    engine::Ref<engine::ui::Text> levelNameLabel;
    /// The share of the level's phases completed, 0..1 (authored).
    engine::Ref<engine::ui::Slider> inGameProgress;

    /// Overall progress of the level; values above 1 show as a full slider.
    void SetInGameProgress(float value);
    /// The last value handed to SetInGameProgress, as handed (not clamped).
    float inGameProgressValue() const { return inGameProgressValue_; }

protected:
    void onEnable() override;

private:
    float inGameProgressValue_ = 0.0f;
};

}  // namespace thimble
