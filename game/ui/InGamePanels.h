#pragma once
// The heads-up display of the running phase: its fill bar and the Done button. For now it keeps
// the bar and whether Done is shown; the buttons and its event listeners come with the HUD.

#include "engine/core/core.h"
#include "engine/ui/Image.h"

namespace thimble {

class InGamePanels : public engine::Component {
public:
    /// The scene's HUD; found in the scene when none has been created yet; nullptr when absent.
    static InGamePanels* instance();
    static void setInstance(InGamePanels* panels) { instanceR = panels; }

    /// The running phase's progress bar (authored); its fill amount is 0..1.
    engine::Ref<engine::ui::Image> fillBar;

    /// Shows or hides the Done button.
    void ShowCompleteButton(bool enable) { completeButtonShown_ = enable; }
    bool completeButtonShown() const { return completeButtonShown_; }

protected:
    void onCreate() override { instanceR = this; }

private:
    static inline engine::Ref<InGamePanels> instanceR;
    bool completeButtonShown_ = false;
};

}  // namespace thimble
