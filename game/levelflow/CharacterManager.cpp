/*
 * Draws meshes at random without replacement into a shuffled list, then deals that list to the
 * renderers by position.
 */
#include "game/levelflow/CharacterManager.h"

namespace thimble {

void CharacterManager::RandomizeMeshes() {
    std::vector<std::shared_ptr<engine::Mesh>> pool = meshes;
    std::vector<std::shared_ptr<engine::Mesh>> shuffled;
    shuffled.reserve(pool.size());
    for (size_t n = 0; n < meshes.size(); ++n) {
        // The drawn mesh leaves the pool, so each entry is dealt at most once: with 3 meshes the
        // index comes from 0 to 2, then 0 to 1, then 0. Erasing from the copy leaves meshes whole
        // for the next call.
        const auto k = static_cast<size_t>(engine::random().range(0, static_cast<int>(pool.size())));
        shuffled.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (skinnedMeshes.size() > shuffled.size())
        engine::log().error("levelflow: the character manager on \"" + gameObject().name + "\" has " +
                            std::to_string(skinnedMeshes.size()) + " customers but only " +
                            std::to_string(shuffled.size()) +
                            " bodies; the last ones keep the body they had");
    for (size_t k = 0; k < skinnedMeshes.size() && k < shuffled.size(); ++k)
        if (engine::SkinnedMeshRenderer* renderer = skinnedMeshes[k].get())
            renderer->setSharedMesh(shuffled[k]);
}

}  // namespace thimble
