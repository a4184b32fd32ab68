/*
 * Keeps a hover flag from pointer enter and exit, which InstantiateDecoration reads when a drag
 * ends.
 */
#include "game/stations/decorating/TrashDecoration.h"

namespace thimble {

void TrashDecoration::onPointerEnter(const engine::ui::PointerEventData&) {
    mouseIsOver = true;
}

void TrashDecoration::onPointerExit(const engine::ui::PointerEventData&) {
    mouseIsOver = false;
}

}  // namespace thimble
