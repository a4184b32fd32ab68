#pragma once
// The sound of a station's continuous action (scrubbing, ironing, dipping): while the action goes on
// and the thing that does it moves, its clip plays as short one-shots no closer together than
// `interval`; at rest, nothing. The station's drag switches it on and off.

#include <functional>
#include <string>

#include "engine/core/core.h"

namespace thimble {

class ActionSound : public engine::Component {
public:
    /// The one-shot clip (a resource path).
    std::string clip;
    /// Least seconds (game time) between two plays.
    float interval = 0.15f;
    /// What does the action; its world movement is what is heard (authored). None: this object.
    engine::Ref<engine::GameObject> mover;
    /// World units a second the mover must go for the action to be heard: holding still is silent.
    float minSpeed = 0.2f;
    /// An extra condition (the garment below the water line, say); empty: always.
    std::function<bool()> when;

    /// The action starts or stops (bound to the station's drag).
    void setActing(bool acting);
    bool acting() const { return acting_; }
    /// Times the clip was played.
    int plays() const { return plays_; }

protected:
    void onUpdate() override;
    void onDisable() override { acting_ = false; }

private:
    engine::Vec3 moverPosition() const;

    bool acting_ = false;
    engine::Vec3 last_{0.0f};
    double lastPlayed_ = -1e9;
    int plays_ = 0;
};

}  // namespace thimble
