#pragma once
// The heads-up display of the running phase: the phase's fill bar (shown once the camera has
// arrived, if the phase wants one), the Done button that completes the phase, the Replay button,
// and the end-of-level screen it switches on when the game ends.

#include "engine/core/core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class InGamePanels : public engine::Component {
public:
    /// Haptic the Done button plays first when vibration is on: intensity and sharpness 0..1, seconds.
    static constexpr float kDoneIntensity = 0.2f;
    static constexpr float kDoneSharpness = 0.05f;
    static constexpr float kDoneSeconds = 0.2f;

    /// The scene's HUD (the rule of engine::SceneSingleton); nullptr when absent.
    static InGamePanels* instance() { return instanceR.get(); }
    static void setInstance(InGamePanels* panels) { instanceR.set(panels); }

    // Authored references.
    /// Completes the running phase; shown only once the phase may be completed.
    engine::Ref<engine::ui::Button> buttonDone;
    /// Reloads the level.
    engine::Ref<engine::ui::Button> buttonReplay;
    /// Holds the phase bar; its alpha (0 or 1) hides or shows it.
    engine::Ref<engine::ui::CanvasGroup> fillBarGroup;
    /// The running phase's progress, 0..1. The game manager reads it to award a star.
    engine::Ref<engine::ui::Image> fillBar;
    /// Switched on when the game ends; holds the end-of-level screen.
    engine::Ref<engine::GameObject> endPanel;

    /// Shows or hides the Done button's object.
    void ShowCompleteButton(bool enable);
    /// Whether Done is shown (its object's own switch; what was asked when there is no button).
    bool completeButtonShown() const;

    /// Plays the Done haptic when vibration is on, then completes the running phase.
    void DoneButtonAction();
    void ReplayButtonAction();
    void SetFillListener(float amount);
    void OnCanCompletedListener();
    /// A new phase: bar empty, Done hidden; the bar's visibility waits for the camera.
    void OnInitPhaseListener(Phases phase);
    void HideFillBar(Phases phase);
    /// The camera has arrived: the bar shows if the running phase's barVisible is set.
    void CheckShowFillBar();
    /// Switches endPanel on, then hides Done.
    void ShowEndGamePanel();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void setBarAlpha(float alpha);

    static inline engine::SceneSingleton<InGamePanels> instanceR;
    bool completeButtonShown_ = false;
};

}  // namespace thimble
