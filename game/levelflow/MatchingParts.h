#pragma once
// Dresses the parts of a customer that move on their own to match what the character manager gave
// them: the sleeves take the colours of the body they were given, the hands the skin of the head.
// It looks at the renderer it follows whenever it steps, so a new shuffle shows at once.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace thimble {

class MatchingParts : public engine::Component {
public:
    /// The renderer whose mesh the parts follow (authored).
    engine::Ref<engine::MeshRenderer> follows;
    /// The parts, each drawn with the mesh that goes with what `follows` shows (authored).
    std::vector<engine::Ref<engine::MeshRenderer>> parts;
    /// For each mesh `follows` may show, the mesh its parts take (authored). A mesh not listed
    /// leaves the parts as they are.
    std::vector<std::pair<std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Mesh>>> matches;

    /// Gives the parts the match of the mesh shown now.
    void Match();

protected:
    void onStart() override { Match(); }
    void onLateUpdate() override { Match(); }

private:
    const engine::Mesh* matched_ = nullptr;
};

}  // namespace thimble
