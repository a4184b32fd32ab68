/*
 * Passes each change of the toggle to two lists of objects, which get opposite active states. The
 * listener is attached at creation and removed at destruction, so disabling this component does
 * not detach it. Empty entries in either list are skipped.
 */
#include "game/ui/ToggleConstraint.h"

#include "engine/core/GameObject.h"

namespace thimble {

void ToggleConstraint::onCreate() {
    toggle = gameObject().getComponent<engine::ui::Toggle>();
    if (toggle) toggle->onValueChanged.add(this, &ToggleConstraint::OnChangeValueAction);
}

void ToggleConstraint::onDestroy() {
    if (toggle) toggle->onValueChanged.remove(this, &ToggleConstraint::OnChangeValueAction);
}

void ToggleConstraint::OnChangeValueAction(bool value) {
    SetToggleObjects(value);
    SetInverseToggleObjects(value);
}

void ToggleConstraint::SetToggleObjects(bool value) {
    for (const auto& o : toggleObjects)
        if (o) o->setActive(value);
}

void ToggleConstraint::SetInverseToggleObjects(bool value) {
    for (const auto& o : inverseToggleObjects)
        if (o) o->setActive(!value);
}

}  // namespace thimble
