#pragma once
// The global touch guard: true while the pointer is over a button (or a full-screen panel is up),
// so the work stations ignore touches. Placed on interface elements that get pointer enter and exit.

#include "engine/core/core.h"
#include "engine/ui/PointerEvents.h"

namespace thimble {

class OverButton : public engine::Component,
                   public engine::ui::PointerEnterHandler,
                   public engine::ui::PointerExitHandler {
public:
    /// One flag for the whole game, last writer wins; false at launch.
    static bool isOver() { return isOverR; }
    static void setIsOver(bool value) { isOverR = value; }

    void onPointerEnter(const engine::ui::PointerEventData& data) override;
    void onPointerExit(const engine::ui::PointerEventData& data) override;

protected:
    /// A button switched off under the finger gets no exit; clear the flag here instead.
    void onDisable() override;

private:
    static inline bool isOverR = false;
};

}  // namespace thimble
