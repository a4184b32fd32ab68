/*
 * When a camera movement ends during the chosen phase, a task starts that places the object
 * between its captured pose and this component's pose, using the running controller's progress.
 * The task ends itself once the phase stops running.
 */
#include "game/levelflow/MoveAlongPhase.h"

#include "engine/math/math.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/PhaseController.h"

namespace thimble {

void MoveAlongPhase::onEnable() {
    initialized = false;
    CameraMovement::OnCameraMovementEnded.add(this, &MoveAlongPhase::OnCameraMovementEnded);
}

void MoveAlongPhase::onDisable() {
    CameraMovement::OnCameraMovementEnded.remove(this, &MoveAlongPhase::OnCameraMovementEnded);
}

void MoveAlongPhase::OnCameraMovementEnded() {
    if (!phase.running()) return;
    // Captured once per enable: a later camera arrival in the same phase would otherwise take the
    // half-moved pose as the start.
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
    for (;;) {
        if (!phase.running()) co_return;  // left where it is
        const PhaseController* running = RunningController();
        const float amount = running ? running->amountComplete() : 0.0f;
        if (objectToMove) {
            engine::Transform& moved = objectToMove->transform();
            // Measured from the captured start, not the last position: from x 0 to x 4, progress
            // 0.25 gives x 1, and falling progress moves the object back.
            moved.setPosition(engine::lerp(origPos, transform().position(), amount));
            if (rotate) moved.setRotation(engine::lerp(origRot, transform().rotation(), amount));
        }
        co_await engine::endOfFrame();
    }
}

}  // namespace thimble
