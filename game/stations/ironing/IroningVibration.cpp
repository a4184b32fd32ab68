/*
 * Runs the buzz as a chain of timed bursts: a drag beginning in the ironing phase starts one, and
 * each burst starts the next when its wait is over. The end of the drag, a change to another phase
 * and disabling all go through the same stop, which breaks the chain.
 */
#include "game/stations/ironing/IroningVibration.h"

#include "engine/platform/platform.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

namespace {

bool ironing() {
    const GameManager* gm = GameManager::instance();
    return gm && gm->currentPhase == Phases::Ironing;
}

}  // namespace

void IroningVibration::onCreate() {
    moveIron = getComponent<MoveTargetObject>();
}

void IroningVibration::onEnable() {
    if (moveIron) {
        moveIron->OnInitDrag.add(this, &IroningVibration::OnInitDragListener);
        moveIron->OnEndDrag.add(this, &IroningVibration::OnEndDragListener);
    }
    GameManager::OnChangePhase.add(this, &IroningVibration::OnChangePhaseListener);
}

void IroningVibration::onDisable() {
    if (moveIron) {
        moveIron->OnInitDrag.remove(this, &IroningVibration::OnInitDragListener);
        moveIron->OnEndDrag.remove(this, &IroningVibration::OnEndDragListener);
    }
    GameManager::OnChangePhase.remove(this, &IroningVibration::OnChangePhaseListener);
    OnEndDragListener();
}

void IroningVibration::OnInitDragListener() {
    if (ironing()) InitVibration();
}

void IroningVibration::OnEndDragListener() {
    // Ends the task waiting inside DoVibration, which would otherwise start another burst. A task
    // stopped there never reaches its own reset of working, so the flag is cleared here.
    stopAllTasks();
    engine::platform::haptics().stopContinuous();
    working = false;
}

void IroningVibration::OnChangePhaseListener() {
    if (!ironing()) OnEndDragListener();
}

void IroningVibration::InitVibration() {
    if (!working) startTask(DoVibration(kBurstSeconds));
}

engine::Task IroningVibration::DoVibration(float duration) {
    working = true;
    const SetupInfo* setup = ResourcesManager::setup();
    if (setup && setup->vibration()) engine::platform::haptics().continuous(kIntensity, kSharpness, duration);
    co_await engine::seconds(duration);
    // Must be cleared first, or InitVibration would see a burst running and the chain would end.
    working = false;
    InitVibration();
}

}  // namespace thimble
