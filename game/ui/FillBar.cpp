/*
 * Copies each completion amount that PhaseController broadcasts into an image's fill, listening
 * only between onEnable and onDisable.
 */
#include "game/ui/FillBar.h"

#include "game/levelflow/PhaseController.h"

namespace thimble {

void FillBar::onEnable() {
    PhaseController::OnChangeCompleted.add(this, &FillBar::SetFillListener);
}

void FillBar::onDisable() {
    PhaseController::OnChangeCompleted.remove(this, &FillBar::SetFillListener);
}

void FillBar::SetFillListener(float amount) {
    if (fillBar) fillBar->setFillAmount(amount);
}

}  // namespace thimble
