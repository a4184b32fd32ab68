#pragma once
// Puts its interface element somewhere else while one phase runs, and back after it: the Done
// button stands beside the dye tank rather than over the garment dipped in it. (Which objects
// exist in a phase is ActiveManager's; this only moves one that is shown anyway.)

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "game/levelflow/PhaseField.h"

namespace thimble {

class PhasePlace : public engine::Component {
public:
    PhaseField phase{*this, "PhasePlace.phase", "Intro"};
    /// Anchors, position and size while `phase` runs (the pivot stays).
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{0.0f};
    engine::Vec2 size{100.0f};

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void place(bool away);
    engine::Vec2 homeAnchor_{0.5f}, homePosition_{0.0f}, homeSize_{100.0f};
    bool away_ = false;
};

}  // namespace thimble
