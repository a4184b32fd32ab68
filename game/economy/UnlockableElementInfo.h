#pragma once
// Something that unlocks once the player reaches a level (a garment, for instance).

#include <string>

#include "engine/assets/assets.h"

namespace thimble {

class UnlockableElementInfo : public engine::assets::Asset {
public:
    std::string id;
    /// Shown on the end-of-level screen.
    std::string elementName;
    /// Unlocked from this level on.
    int unlockAtLevel = 0;
    /// Largest unlockAtLevel content may set.
    static constexpr int kMaxUnlockAtLevel = 100000;
    /// Sprite resource path.
    std::string icon;

    /// LevelManager::currentLevel() has reached unlockAtLevel.
    bool isUnlock() const;

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
