#pragma once
// An on/off switch: a tap flips it; onValueChanged is raised only when the value really changes.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;
    /// The check mark: enabled while the toggle is on. Optional.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    /// Sets the value without raising onValueChanged (restoring a saved state).
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(const PointerEventData& data) override;

protected:
    void onCreate() override;

private:
    void showGraphic();
    bool isOn_ = true;
};

}  // namespace engine::ui
