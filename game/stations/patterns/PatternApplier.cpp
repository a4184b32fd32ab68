/*
 * Passes the control's press and release on to the pattern station, looked up through
 * PanelsManager at each event; while no station is registered, both do nothing.
 */
#include "game/stations/patterns/PatternApplier.h"

#include "game/stations/patterns/PatternsManager.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

namespace {

PatternsManager* station() {
    PanelsManager* panels = PanelsManager::instance();
    return panels ? panels->patternsPanel.get() : nullptr;
}

}  // namespace

void PatternApplier::OnPress() {
    if (PatternsManager* s = station()) s->OnPress();
}

void PatternApplier::OnRelease() {
    if (PatternsManager* s = station()) s->OnRelease();
}

}  // namespace thimble
