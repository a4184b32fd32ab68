/*
 * Swaps the parts' meshes only when the followed renderer's mesh differs from the last one
 * handled.
 */
#include "game/levelflow/MatchingParts.h"

namespace thimble {

void MatchingParts::Match() {
    const engine::MeshRenderer* source = follows.get();
    const engine::Mesh* shown = source ? source->sharedMesh().get() : nullptr;
    if (shown == matched_) return;
    // Stored before the search, so an unlisted mesh costs one search, not one per frame.
    matched_ = shown;
    for (const auto& [mesh, match] : matches) {
        if (mesh.get() != shown) continue;
        for (const auto& part : parts)
            if (engine::MeshRenderer* r = part.get()) r->setSharedMesh(match);
        return;
    }
}

}  // namespace thimble
