#pragma once
// The end screen's row of stars: as many toggles on as the level earned, each lit star with its
// particle effect playing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Toggle.h"

namespace thimble {

class StarsSetter : public engine::Component {
public:
    /// One toggle per star, in order.
    std::vector<engine::Ref<engine::ui::Toggle>> stars;
    /// One effect per star, same order (at least as many as stars).
    std::vector<engine::Ref<engine::ParticleSystem>> endStarsVFX;

    /// Star i is on exactly when i < the level's stars; its effect plays while it is on.
    void SetStars();

protected:
    void onEnable() override { SetStars(); }
};

}  // namespace thimble
