/*
 * Blends an object between its captured pose and this component's own by the running phase's
 * progress. The camera's arrival starts it if the phase matches; DoPan then reads the progress
 * again each frame until the phase changes.
 */
#include "game/levelflow/MoveAlongPhase.h"

#include "engine/math/math.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"

namespace thimble {

void MoveAlongPhase::onEnable() {
    // Enabling again makes the next arrival capture a new starting pose.
    initialized = false;
    CameraMovement::OnCameraMovementEnded.add(this, &MoveAlongPhase::OnCameraMovementEnded);
}

void MoveAlongPhase::onDisable() {
    CameraMovement::OnCameraMovementEnded.remove(this, &MoveAlongPhase::OnCameraMovementEnded);
}

void MoveAlongPhase::OnCameraMovementEnded() {
    const GameManager* gm = GameManager::instance();
    const std::optional<Phases> mine = PhaseOfText(phase, *this, "MoveAlongPhase.phase");
    if (!gm || !mine || gm->currentPhase != *mine) return;
    // A later arrival keeps the first pose, since the object may already be partway along.
    if (!initialized) Init();
    startTask(DoPan());
}

void MoveAlongPhase::Init() {
    if (objectToMove) {
        origPos = objectToMove->transform().position();
        origRot = objectToMove->transform().rotation();
    }
    initialized = true;
}

engine::Task MoveAlongPhase::DoPan() {
    const std::optional<Phases> mine = PhaseOfText(phase, *this, "MoveAlongPhase.phase");
    if (!mine) co_return;
    for (;;) {
        const GameManager* gm = GameManager::instance();
        if (!gm || gm->currentPhase != *mine) co_return;  // left where it is
        const PhaseController* running = gm->currentPhaseController();
        const float amount = running ? running->amountComplete() : 0.0f;
        if (objectToMove) {
            engine::Transform& moved = objectToMove->transform();
            // Blending from origPos, not from the current position, keeps steps from adding up: an
            // amount of 0.25 is a quarter of the way however many frames pass, and falling
            // progress moves the object back.
            moved.setPosition(engine::lerp(origPos, transform().position(), amount));
            if (rotate) moved.setRotation(engine::lerp(origRot, transform().rotation(), amount));
        }
        co_await engine::endOfFrame();
    }
}

}  // namespace thimble
