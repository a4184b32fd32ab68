#pragma once
// The decorating phase's progress: the decorations put on the garment (and not thrown away), each
// `perDecoration` of the bar, so Done offers itself once enough of them sit there. What sits there
// when the phase ends is what the order's decoration wish is judged on.

#include <string>

#include "engine/core/core.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class DecorationProgress : public engine::Component {
public:
    /// Name of the phase it fills.
    std::string phase = "Decorate";
    /// Share of the bar (0..1) one placed decoration is worth.
    float perDecoration = 0.5f;

    /// Decorations on the garment now.
    int placedCount() const;
    /// At the end of its phase: the kinds on the garment go to the order, which credits its wish
    /// when one of them is the kind it asked for.
    void OnEndPhaseListener(Phases member);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    int reported_ = -1;
};

}  // namespace thimble
