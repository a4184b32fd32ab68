/*
 * Sets each strip slot's completion and marks from its position in the list.
 */
#include "game/ui/LevelProgressSetter.h"

namespace thimble {

void LevelProgressSetter::SetLevelProgress(int progress) {
    for (size_t i = 0; i < levelSlots.size(); ++i) {
        LevelItem* slot = levelSlots[i].get();
        if (!slot) continue;
        const int position = static_cast<int>(i);
        // With progress 2, positions 0 and 1 are complete.
        slot->SetComplete(position < progress);
        slot->SetKey(position == 2);
        slot->SetCoin(position == 3);
    }
}

}  // namespace thimble
