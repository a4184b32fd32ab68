#pragma once
// A trigger zone that fills its phase while a collider with the given tag stays inside it during
// that phase, and that, if it breaks, destroys itself after a total contact time.

#include <string>

#include "engine/core/core.h"
#include "engine/physics/physics.h"
#include "game/levelflow/PhaseField.h"

namespace thimble {

class ContactZone : public engine::Component, public engine::TriggerHandler {
public:
    /// Name of the member of Phases during which the zone acts.
    PhaseField phase{*this, "ContactZone.phase"};
    /// Tag of the colliders that count.
    std::string targetTag;
    /// Contact wears the zone down until it is destroyed.
    bool breaks = false;
    /// A counted collider is inside and wear is running.
    bool breaking = false;
    /// Seconds of counted contact left before the zone breaks; never restored.
    float duration = 0.0f;
    /// The running wear task, if any.
    engine::TaskHandle co;

    /// Wear, once a frame, until the contact ends or the zone breaks.
    engine::Task Breaking();

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void onDisable() override;

private:
    /// The collider has the target tag and the zone's phase runs.
    bool counts(const engine::Collider& other) const;
};

}  // namespace thimble
