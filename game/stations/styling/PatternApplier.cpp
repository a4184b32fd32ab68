/*
 * Forwards the control's press and release to the pattern station, looked up through the panels
 * manager on each call; without a station, both do nothing.
 */
#include "game/stations/styling/PatternApplier.h"

#include "game/stations/styling/PatternsManager.h"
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
