#pragma once
// Gives the waiting customers their bodies: the candidate meshes shuffled, one to each customer's
// renderer in turn, so no two customers look alike. There are never more renderers than meshes.

#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace thimble {

class CharacterManager : public engine::Component {
public:
    /// Candidate bodies (authored).
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    /// The customers in the scene, each drawn with one body (authored).
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshes;

    /// Shuffles the meshes and hands the k-th of them to the k-th renderer.
    void RandomizeMeshes();

protected:
    void onEnable() override { RandomizeMeshes(); }
};

}  // namespace thimble
