#pragma once
// Shows some objects while a toggle is on and others while it is off (a full key beside an empty
// one, an "on" label beside an "off" one). It follows changes only: until the toggle first changes
// the objects keep their authored states.

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/Toggle.h"

namespace thimble {

class ToggleConstraint : public engine::Component {
public:
    /// Found on this component's object at creation.
    engine::Ref<engine::ui::Toggle> toggle;
    /// Shown while the toggle is on.
    std::vector<engine::Ref<engine::GameObject>> toggleObjects;
    /// Shown while it is off.
    std::vector<engine::Ref<engine::GameObject>> inverseToggleObjects;

    void OnChangeValueAction(bool value);
    void SetToggleObjects(bool value);
    void SetInverseToggleObjects(bool value);

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace thimble
