/*
 * Forwards a tap to the pattern station reached through the panels' singleton; when either is
 * missing, the tap does nothing.
 */
#include "game/stations/styling/SkipPatternButton.h"

#include "game/stations/styling/PatternsManager.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

void SkipPatternButton::OnClick() {
    PanelsManager* panels = PanelsManager::instance();
    if (PatternsManager* station = panels ? panels->patternsPanel.get() : nullptr)
        station->SkipThisPatternStep();
}

}  // namespace thimble
