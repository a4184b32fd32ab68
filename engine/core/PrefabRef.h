#pragma once
// A data asset's reference to a template (prefab) by the name it is registered under; content
// writes the name as text ("Prefabs/Stitch"), and the game spawns copies through it.

#include <string>

#include "engine/core/Runtime.h"

namespace engine {

struct PrefabRef {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    /// A copy at a world pose (see SceneManager::instantiate); nullptr when empty or unknown.
    GameObject* instantiate(const Vec3& position, const Quat& rotation, GameObject* parent = nullptr) const {
        if (name.empty()) return nullptr;
        return scenes().instantiate(name, position, rotation, parent);
    }
};

}  // namespace engine
