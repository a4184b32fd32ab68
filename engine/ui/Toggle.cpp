/*
 * Both setters go through setIsOnWithoutNotify, so the value and the check mark are already
 * updated when listeners of onValueChanged run.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.raise(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onCreate() {
    Selectable::onCreate();
    // Matches the check mark to the starting value even if no setter ran.
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace engine::ui
