/*
 * Passes a routed click on to onClick's listeners, but only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) onClick.raise();
}

}  // namespace engine::ui
