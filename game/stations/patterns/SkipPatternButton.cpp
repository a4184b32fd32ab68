/*
 * Passes a click on to the pattern station held by the panels manager, and does nothing when
 * either is absent.
 */
#include "game/stations/patterns/SkipPatternButton.h"

#include "game/stations/patterns/PatternsManager.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

void SkipPatternButton::OnClick() {
    PanelsManager* panels = PanelsManager::instance();
    if (PatternsManager* station = panels ? panels->patternsPanel.get() : nullptr)
        station->SkipThisPatternStep();
}

}  // namespace thimble
