/*
 * Pointer enter, exit and disable all write the one shared flag; how many buttons overlap is not
 * counted.
 */
#include "game/ui/OverButton.h"

namespace thimble {

void OverButton::onPointerEnter(const engine::ui::PointerEventData&) {
    setIsOver(true);
}

void OverButton::onPointerExit(const engine::ui::PointerEventData&) {
    setIsOver(false);
}

void OverButton::onDisable() {
    setIsOver(false);
}

}  // namespace thimble
