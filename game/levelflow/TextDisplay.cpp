/*
 * Sets the prompt's text and runs its scale animation as a task, started by the camera's arrival
 * or by PlayText. Both routes lead through AnimateText to HideText, which may complete the running
 * phase. The phase's info is looked up afresh at each stage, so a prompt follows whichever phase
 * runs at that moment.
 */
#include "game/levelflow/TextDisplay.h"

#include <algorithm>

#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseField.h"
#include "game/levelflow/PhaseInfo.h"

namespace thimble {

namespace {

/// Progress at which a prompt that stays until action hides.
constexpr float kActionProgress = 0.05f;

const PhaseInfo* runningPhaseInfo() {
    const PhaseController* pc = RunningController();
    return pc ? pc->phaseInfo() : nullptr;
}

}  // namespace

void TextDisplay::onEnable() {
    CameraMovement::OnCameraMovementEnded.add(this, &TextDisplay::OnCameraMovementEnded);
}

void TextDisplay::onDisable() {
    CameraMovement::OnCameraMovementEnded.remove(this, &TextDisplay::OnCameraMovementEnded);
}

void TextDisplay::setText(const std::string& t) {
    if (canvasText) canvasText->text = t;
}

void TextDisplay::setScale(float s) {
    if (canvasText) canvasText->transform().setLocalScale(engine::Vec3(s));
}

void TextDisplay::OnCameraMovementEnded() {
    const PhaseInfo* info = runningPhaseInfo();
    setText(info ? info->displayedText : std::string());
    startTask(AnimateText());
}

void TextDisplay::PlayText() {
    const PhaseInfo* info = runningPhaseInfo();
    PlayText(info ? info->displayedText : std::string());
}

void TextDisplay::PlayText(const std::string& t) {
    if (canvasText) canvasText->gameObject().setActive(true);
    setText(t);
    startTask(AnimateText());
}

void TextDisplay::HideText() {
    const PhaseInfo* info = runningPhaseInfo();
    // Before the player has pressed Start the text is off: prompts then complete nothing.
    const bool shown = canvasText && canvasText->gameObject().activeSelf();
    // The active flag was read before this call, so whatever completing the phase switches cannot
    // affect the decision.
    if (info && info->autoCompleteOnHideText && shown)
        if (GameManager* gm = GameManager::instance()) gm->CompleteCurrentPhase();
    setScale(0.0f);
    // Comes last, so it also ends an animation started while the phase was completing, as well as
    // the one that called here.
    stopAllTasks();
}

engine::Task TextDisplay::AnimateText() {
    // Restarts the clock for animations already running too, since they share it.
    value = 0.0f;
    const PhaseInfo* shown = runningPhaseInfo();
    const bool stays = shown && shown->textStaysUntilAction;
    const float hold = std::clamp(holdUntil, 0.0f, 1.0f);
    while (value < time) {
        const float t = value / time;
        // With `time` 2 and `holdUntil` 0.6, a staying prompt at 1.6 seconds has t = 0.8 but reads
        // the curve at 0.6.
        setScale(animCurve.evaluate(stays ? std::min(t, hold) : t));
        value += engine::time().deltaTime;
        co_await engine::endOfFrame();
    }
    const PhaseInfo* info = runningPhaseInfo();
    if (info && info->textStaysUntilAction) {
        // Holds the last scale until the player has made a first bit of progress.
        for (;;) {
            const PhaseController* pc = RunningController();
            // Without a running controller there is no progress to wait for, so the prompt hides.
            if (!pc || pc->amountComplete() >= kActionProgress) break;
            co_await engine::endOfFrame();
        }
    }
    HideText();
}

}  // namespace thimble
