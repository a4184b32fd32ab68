#pragma once
// The sub-level strip shown on the main menu and the end-of-level screen.

#include <vector>

#include "engine/core/Component.h"
#include "game/ui/LevelItem.h"

namespace thimble {

class LevelProgressSetter : public engine::Component {
public:
    /// One slot per sub-level, in order.
    std::vector<engine::Ref<LevelItem>> levelSlots;

    /// Slots before `progress` are completed; the third slot always carries the key mark and the
    /// fourth the coin mark, whatever the progress.
    void SetLevelProgress(int progress);
};

}  // namespace thimble
