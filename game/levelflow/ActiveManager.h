#pragma once
// Switches groups of scene objects on when their phase begins and off when it ends, so the tools,
// props and effects of a phase exist only during it. The End groups stay on after the level ends.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class ActiveManager : public engine::Component {
public:
    /// One group (authored). Several groups may name one phase; an object may sit in several groups.
    struct PhaseActiveObjects {
        /// Name of the member of Phases the group belongs to.
        std::string phase;
        /// The objects switched with the phase.
        std::vector<engine::Ref<engine::GameObject>> elements;
    };

    std::vector<PhaseActiveObjects> phaseActiveObjects;

    void InitPhaseListener(Phases phase);
    /// Switches the phase's groups off, except End's.
    void EndPhaseListener(Phases phase);
    /// Every object of every group for phase, groups and objects in list order, on or off.
    void DoActivate(Phases phase, bool enable);

protected:
    void onEnable() override;
    void onDisable() override;
};

using PhaseActiveObjects = ActiveManager::PhaseActiveObjects;

}  // namespace thimble
