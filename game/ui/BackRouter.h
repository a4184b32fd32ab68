#pragma once
// Back (Escape on a desktop, the phone's back button) closes the screen in front exactly as a tap
// on its own close control would, feel and sound included: the shop's close, the chest and gift
// screens' no-thanks, the settings' close. Nothing else answers Back: on the menu, on the end
// screen and during a level it does nothing, so it never quits a level unasked.

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/Button.h"

namespace thimble {

class BackRouter : public engine::Component {
public:
    struct Screen {
        /// Open while this object is active in the hierarchy.
        engine::Ref<engine::GameObject> root;
        /// What a tap would press to close it.
        engine::Ref<engine::ui::Button> close;
    };
    /// The screens Back closes, from the back to the front (the order the interface draws them).
    std::vector<Screen> screens;

    /// The open screen in front, or nullptr when none is open.
    const Screen* front() const;
    /// Closes the screen in front with its close control; false when none is open, or its close
    /// control cannot be tapped just now (then the screens behind it stay as they are too).
    bool back();

protected:
    void onUpdate() override;
};

}  // namespace thimble
