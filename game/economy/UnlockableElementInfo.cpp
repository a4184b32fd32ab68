/*
 * Loads a level-gated element and works out from the current level whether it is open, keeping no
 * unlocked flag.
 */
#include "game/economy/UnlockableElementInfo.h"

#include "game/levelflow/LevelManager.h"

namespace thimble {

// The bound is inclusive: with unlockAtLevel 5, level 4 gives false and level 5 true.
bool UnlockableElementInfo::isUnlock() const {
    return LevelManager::currentLevel() >= unlockAtLevel;
}

void UnlockableElementInfo::read(engine::assets::Reader& reader) {
    reader.required("id", id);
    reader.optional("elementName", elementName);
    reader.optional("unlockAtLevel", unlockAtLevel);
    reader.optional("icon", icon);
    reader.picture("icon", icon);
    reader.range("unlockAtLevel", unlockAtLevel, 0, kMaxUnlockAtLevel, "a level");
}

}  // namespace thimble
