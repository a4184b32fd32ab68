/*
 * Fills the unlock display from one element and the current level. The count from LevelsToGo picks
 * between the unlocked and the blocked wording.
 */
#include "game/ui/UnlockItemSetter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/economy/UnlockableElementInfo.h"
#include "game/levelflow/LevelManager.h"
#include "game/util/Counts.h"

namespace thimble {

int UnlockItemSetter::LevelsToGo(const UnlockableElementInfo& element, int level) {
    // An element unlocking at level 10 gives 3 from level 6 and 0 from level 9. The level is
    // widened before it is negated, as negating the lowest int would overflow.
    return AddSaturated(element.unlockAtLevel, -static_cast<int64_t>(level) - 1);
}

void UnlockItemSetter::Setup(const UnlockableElementInfo* unlockableElement) {
    // Stored before the object is activated, because UnlockProgress reads element() in its
    // onEnable.
    element_ = unlockableElement;
    if (!unlockableElement) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    const UnlockableElementInfo& e = *unlockableElement;
    if (itemNameLabel) itemNameLabel->text = e.elementName;
    if (icon) icon->sprite = e.icon;
    const int toGo = LevelsToGo(e, LevelManager::currentLevel());
    if (toGo == 0) {
        if (nextUnlockLabel) nextUnlockLabel->gameObject().setActive(false);
        if (unlockLabel) unlockLabel->text = "UNLOCKED";
        return;
    }
    if (nextUnlockLabel) {
        nextUnlockLabel->gameObject().setActive(true);
        nextUnlockLabel->text = "NEXT UNLOCK IN " + std::to_string(toGo) + " LEVELS";
    }
    if (unlockLabel) unlockLabel->text = "BLOCKED";
}

}  // namespace thimble
