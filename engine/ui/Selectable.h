#pragma once
// Base of the controls the player operates (button, toggle, slider): whether it reacts, and the state
// the backend tints it by (normal, highlighted, pressed, disabled).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    /// When false the control ignores the pointer (it still hides what lies under it from the pointer).
    bool interactable = true;
    /// The graphic the backend tints by state; optional.
    Ref<Graphic> targetGraphic;

    /// The control's rect (added at creation when the object has none).
    RectTransform& rectTransform() const;
    /// Its own switch and every canvas group above it allow interaction.
    bool isInteractable() const;
    State currentState() const;
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }

    void onPointerEnter(const PointerEventData& data) override;
    void onPointerExit(const PointerEventData& data) override;
    void onPointerDown(const PointerEventData& data) override;
    void onPointerUp(const PointerEventData& data) override;

protected:
    /// Subclasses that override these call them first.
    void onCreate() override;
    void onDisable() override;

private:
    bool inside_ = false;
    bool down_ = false;
};

}  // namespace engine::ui
