#include "game/ui/UnlockProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/UnlockableElementInfo.h"
#include "game/levelflow/LevelManager.h"
#include "game/ui/UnlockItemSetter.h"

namespace thimble {

float UnlockProgress::Share(const UnlockableElementInfo& element, int levelsDone) {
    // The way starts where the element before it unlocked (level 1 for the first).
    int start = 1;
    for (const UnlockableElementInfo* e : ResourcesManager::unlockableElements())
        if (e && e->unlockAtLevel < element.unlockAtLevel) start = std::max(start, e->unlockAtLevel);
    const int span = element.unlockAtLevel - start;
    if (span <= 0) return 1.0f;
    return std::clamp(static_cast<float>(levelsDone + 1 - start) / static_cast<float>(span), 0.0f, 1.0f);
}

void UnlockProgress::onEnable() {
    const auto* setter = gameObject().getComponent<UnlockItemSetter>();
    const UnlockableElementInfo* element = setter ? setter->element() : nullptr;
    // Shown after the settlement, so the counter already stands at the next level.
    if (fill && element) fill->setFillAmount(Share(*element, LevelManager::currentLevel() - 1));
}

}  // namespace thimble
