#pragma once
// Switches its targets on when its phase begins and leaves them on for the rest of the level: what
// a station made (the printed layers) stays on the garment after the station's phase. Told to, it
// puts them away from its phase on instead (the order's reminders once the end says it all).

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class ShowFromPhase : public engine::Component {
public:
    /// Name of the phase that brings the targets out.
    std::string phase;
    std::vector<engine::Ref<engine::GameObject>> targets;
    /// What the targets become when the phase begins: shown, or put away.
    bool show = true;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnInitPhase(Phases phase);
};

}  // namespace thimble
