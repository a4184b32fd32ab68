#pragma once
// A button: raises onClick when tapped (pressed and released over it) while interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void onPointerClick(const PointerEventData& data) override;
};

}  // namespace engine::ui
