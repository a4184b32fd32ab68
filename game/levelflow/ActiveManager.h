#pragma once
// Switches groups of scene objects by phase, the one place where the level's objects follow the
// phases: a phase's tools, props and effects exist only while it runs (the End groups stay on
// behind the end-of-level screen); what a station made comes out at its phase and stays; what the
// end makes redundant goes away at its phase; and a part that only some garments have (a torn seam)
// exists only in levels whose garment lists its phase.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "game/levelflow/PhaseField.h"

namespace thimble {

class ActiveManager : public engine::Component {
public:
    /// How a group follows its phase.
    enum class Rule {
        /// On as the phase begins, off as it ends (End's groups stay on).
        During,
        /// On as the phase begins, and on for the rest of the level.
        From,
        /// Off as the phase begins, and off for the rest of the level.
        OffFrom,
        /// Off from the first frame in a level whose garment does not list the phase; otherwise
        /// left as they are.
        OnlyIfListed,
    };

    /// One group (authored). Several groups may name one phase; an object may sit in several groups.
    struct PhaseActiveObjects {
        /// Name of the member of Phases the group belongs to.
        std::string phase;
        /// The objects switched with the phase.
        std::vector<engine::Ref<engine::GameObject>> elements;
        Rule rule = Rule::During;
    };

    std::vector<PhaseActiveObjects> phaseActiveObjects;

    /// The During and From groups of phase on, the OffFrom groups off.
    void InitPhaseListener(Phases phase);
    /// Switches the phase's During groups off, except End's.
    void EndPhaseListener(Phases phase);
    /// Every object of every During group for phase, groups and objects in list order, on or off.
    void DoActivate(Phases phase, bool enable);

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    /// Every object of group i, in list order, on or off.
    void switchGroup(size_t i, bool enable);

    PhaseFieldList groupPhases_{*this, "ActiveManager.phaseActiveObjects"};
};

using PhaseActiveObjects = ActiveManager::PhaseActiveObjects;

}  // namespace thimble
