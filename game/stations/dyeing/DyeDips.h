#pragma once
// Watches the garment in the dye tank: the colour it was last under the water in. When the dyeing
// ends, the garment has left the tank for good in that colour, and that is the colour the order
// hears of: a wish is met by what the garment shows, not by a tap on a button.

#include <string>

#include "engine/core/core.h"
#include "engine/math/Color.h"
#include "game/levelflow/PhaseGate.h"

namespace thimble {

class DyeDips : public engine::Component {
public:
    /// The phase in which the garment is dyed (authored).
    PhaseField phase{*this, "DyeDips.phase", "Cleaning"};
    /// The garment dipped; its mesh's lowest point is what goes under first (authored).
    engine::Ref<engine::GameObject> cloth;
    /// Its world y is the dye's surface (authored).
    engine::Ref<engine::GameObject> surface;

    /// The garment has been under the surface since the station came on.
    bool dipped() const { return dipped_; }
    /// The colour being painted the last time it was under ("_CurrentColor").
    const engine::Color& lastDipColor() const { return lastDip_; }

    void OnEndPhaseListener(Phases member);

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    bool underSurface() const;

    bool dipped_ = false;
    engine::Color lastDip_;
    PhaseGate gate_{*this, phase};
};

}  // namespace thimble
