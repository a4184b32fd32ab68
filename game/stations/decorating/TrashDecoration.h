#pragma once
// The trash control of the decorating station: a decoration let go while the finger is over it is
// thrown away. It knows whether the pointer is over it from the interface's enter and exit.

#include "engine/core/core.h"
#include "engine/ui/PointerEvents.h"

namespace thimble {

class TrashDecoration : public engine::Component,
                        public engine::ui::PointerEnterHandler,
                        public engine::ui::PointerExitHandler {
public:
    /// The decoration being handled, or none.
    engine::Ref<engine::GameObject> currentDeco;
    /// Whether the pointer is over the control.
    bool mouseIsOver = false;

    void onPointerEnter(const engine::ui::PointerEventData& data) override;
    void onPointerExit(const engine::ui::PointerEventData& data) override;

protected:
    /// A control switched off under the finger gets no exit.
    void onDisable() override { mouseIsOver = false; }
};

}  // namespace thimble
