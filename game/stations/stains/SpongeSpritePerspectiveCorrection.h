#pragma once
// Keeps the sponge's sprite (the mark it leaves in the paint mask) offset from the sponge in
// proportion to the sponge's distance from the world origin, so that the mark lands where the
// perspective view shows the sponge.

#include "engine/core/core.h"

namespace thimble {

class SpongeSpritePerspectiveCorrection : public engine::Component {
public:
    /// The sponge (authored).
    engine::Ref<engine::GameObject> parent;
    /// Share of the sponge's x and y added to the sprite's (authored).
    float amount = 0.0f;
    float amountY = 0.0f;

    /// Where the sprite goes for a sponge at `p`.
    engine::Vec3 Corrected(const engine::Vec3& p) const {
        return {p.x + p.x * amount, p.y + p.y * amountY, p.z};
    }

protected:
    void onUpdate() override;
};

}  // namespace thimble
