/*
 * Pointer handlers record two flags, and the visible state is worked out from them on each query,
 * so a change to the control's own switch or a canvas group shows without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Selectable::rectTransform() const {
    return RectTransform::of(gameObject());
}

bool Selectable::isInteractable() const {
    return interactable && CanvasGroup::interactableAt(gameObject());
}

Selectable::State Selectable::currentState() const {
    // The order sets the priority: with down_ true and inside_ false, a press dragged off the
    // control still reads Pressed.
    if (!isInteractable()) return State::Disabled;
    if (down_) return State::Pressed;
    if (inside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::onPointerEnter(const PointerEventData&) {
    inside_ = true;
}
void Selectable::onPointerExit(const PointerEventData&) {
    inside_ = false;
}
void Selectable::onPointerDown(const PointerEventData&) {
    // Recorded even while not interactable, so a control enabled mid-press reads Pressed at once.
    down_ = true;
}
void Selectable::onPointerUp(const PointerEventData&) {
    down_ = false;
}

void Selectable::onCreate() {
    // Listed for its life, switched on or not: the window tints its graphic by its state.
    renderWorld().add(*this);
    RectTransform::of(gameObject());
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::onDisable() {
    // Without this reset, a control switched off mid-press could come back still Pressed.
    inside_ = false;
    down_ = false;
}

}  // namespace engine::ui
