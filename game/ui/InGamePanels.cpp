/*
 * Links the running phase's events to the heads-up display and passes button presses back to the
 * game manager. While enabled it listens to the phase controller, game manager and camera. A new
 * phase empties the bar and hides Done, the camera's arrival decides whether the bar is visible,
 * progress fills it, and the phase's end hides it again. Pressing Done leads back through the game
 * manager to the next phase's start.
 */
#include "game/ui/InGamePanels.h"

#include "engine/platform/platform.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/PhaseInfo.h"

namespace thimble {

void InGamePanels::onCreate() {
    instanceR.claim(*this);
    if (buttonReplay) buttonReplay->onClick.add(this, &InGamePanels::ReplayButtonAction);
    if (buttonDone) buttonDone->onClick.add(this, &InGamePanels::DoneButtonAction);
    // Stays transparent until CheckShowFillBar, the one place in this class that raises the alpha.
    setBarAlpha(0.0f);
}

void InGamePanels::onDestroy() {
    if (buttonReplay) buttonReplay->onClick.remove(this, &InGamePanels::ReplayButtonAction);
    if (buttonDone) buttonDone->onClick.remove(this, &InGamePanels::DoneButtonAction);
}

void InGamePanels::onEnable() {
    instanceR.claim(*this);
    // These events are static and outlive the panel, so each add here needs its matching remove in
    // onDisable.
    PhaseController::OnChangeCompleted.add(this, &InGamePanels::SetFillListener);
    PhaseController::OnCanCompleted.add(this, &InGamePanels::OnCanCompletedListener);
    GameManager::OnInitPhase.add(this, &InGamePanels::OnInitPhaseListener);
    GameManager::OnEndPhase.add(this, &InGamePanels::HideFillBar);
    GameManager::OnEndGame.add(this, &InGamePanels::ShowEndGamePanel);
    CameraMovement::OnCameraMovementEnded.add(this, &InGamePanels::CheckShowFillBar);
}

void InGamePanels::onDisable() {
    PhaseController::OnChangeCompleted.remove(this, &InGamePanels::SetFillListener);
    PhaseController::OnCanCompleted.remove(this, &InGamePanels::OnCanCompletedListener);
    GameManager::OnInitPhase.remove(this, &InGamePanels::OnInitPhaseListener);
    GameManager::OnEndPhase.remove(this, &InGamePanels::HideFillBar);
    GameManager::OnEndGame.remove(this, &InGamePanels::ShowEndGamePanel);
    CameraMovement::OnCameraMovementEnded.remove(this, &InGamePanels::CheckShowFillBar);
}

void InGamePanels::setBarAlpha(float alpha) {
    if (fillBarGroup) fillBarGroup->setAlpha(alpha);
}

void InGamePanels::ShowCompleteButton(bool enable) {
    completeButtonShown_ = enable;
    if (buttonDone) buttonDone->gameObject().setActive(enable);
}

bool InGamePanels::completeButtonShown() const {
    return buttonDone ? buttonDone->gameObject().activeSelf() : completeButtonShown_;
}

// Without a settings asset the haptic is skipped, but the phase is still completed.
void InGamePanels::DoneButtonAction() {
    const SetupInfo* setup = ResourcesManager::setup();
    if (setup && setup->vibration())
        engine::platform::haptics().continuous(kDoneIntensity, kDoneSharpness, kDoneSeconds);
    // Done stays up: the next phase's OnInitPhase, raised inside this call, hides it.
    if (GameManager* gm = GameManager::instance()) gm->CompleteCurrentPhase();
}

void InGamePanels::ReplayButtonAction() {
    if (GameManager* gm = GameManager::instance()) gm->Replay();
}

// Runs even while the bar is transparent, so the fill stays current for whoever reads it.
void InGamePanels::SetFillListener(float amount) {
    if (fillBar) fillBar->setFillAmount(amount);
}

void InGamePanels::OnCanCompletedListener() {
    ShowCompleteButton(true);
}

void InGamePanels::OnInitPhaseListener(Phases) {
    // A fill left at 0.8, say, would otherwise carry over into the new phase's star check.
    if (fillBar) fillBar->setFillAmount(0.0f);
    ShowCompleteButton(false);
}

void InGamePanels::HideFillBar(Phases) {
    setBarAlpha(0.0f);
}

// A missing manager, controller or phase info ends the chain in null, which hides the bar just as
// a false barVisible does.
void InGamePanels::CheckShowFillBar() {
    const GameManager* gm = GameManager::instance();
    const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    const PhaseInfo* info = pc ? pc->phaseInfo() : nullptr;
    setBarAlpha(info && info->barVisible ? 1.0f : 0.0f);
}

void InGamePanels::ShowEndGamePanel() {
    if (endPanel) endPanel->setActive(true);
    ShowCompleteButton(false);
}

}  // namespace thimble
