/*
 * Hides the customers' figures when End begins and raises them once the camera arrives.
 * OnInitPhase sets waiting_ and records the resting positions, OnCameraMovementEnded exchanges
 * waiting_ for rising_, and onUpdate moves the figures until the rise is complete. Positions are
 * matched to figures by index, so the order of figures must not change in between.
 */
#include "game/levelflow/CustomersReturn.h"

#include <algorithm>

#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

void CustomersReturn::onEnable() {
    GameManager::OnInitPhase.add(this, &CustomersReturn::OnInitPhase);
    CameraMovement::OnCameraMovementEnded.add(this, &CustomersReturn::OnCameraMovementEnded);
}

void CustomersReturn::onDisable() {
    GameManager::OnInitPhase.remove(this, &CustomersReturn::OnInitPhase);
    CameraMovement::OnCameraMovementEnded.remove(this, &CustomersReturn::OnCameraMovementEnded);
    if (rising_) place(1.0f);
    rising_ = false;
}

void CustomersReturn::OnInitPhase(Phases phase) {
    // An unfinished rise is completed first, or a half-raised position would be recorded below as
    // the resting one.
    if (rising_) place(1.0f);
    rising_ = false;
    waiting_ = phase == Phases::End;
    if (!waiting_) return;
    rest_.clear();
    for (const auto& f : figures) {
        const engine::Transform* stand = f ? f->transform().parent() : nullptr;
        // The zero entry for a missing figure or parent keeps the later indices aligned.
        rest_.push_back(stand ? stand->localPosition() : engine::Vec3(0.0f));
        if (f) f->setActive(false);
    }
}

void CustomersReturn::OnCameraMovementEnded() {
    if (!waiting_) return;
    waiting_ = false;
    rising_ = true;
    t_ = 0.0f;
    for (const auto& f : figures)
        if (f) f->setActive(true);
    // Lowers them at once, so they are not left at full height until the next update.
    place(0.0f);
}

// Halfway, f = 0.5 gives g = 0.75, so with a drop of 0.9 the figures are only 0.225 below their
// places.
void CustomersReturn::place(float f) {
    // Ease out: quick up, settling into place.
    const float g = 1.0f - (1.0f - f) * (1.0f - f);
    for (size_t i = 0; i < figures.size() && i < rest_.size(); ++i)
        if (engine::Transform* stand = figures[i] ? figures[i]->transform().parent() : nullptr)
            stand->setLocalPosition(rest_[i] - engine::Vec3(0.0f, drop * (1.0f - g), 0.0f));
}

void CustomersReturn::onUpdate() {
    if (!rising_) return;
    t_ += engine::time().deltaTime;
    // A duration of zero or less finishes on the first update and avoids the division.
    const float f = seconds > 0.0f ? std::min(t_ / seconds, 1.0f) : 1.0f;
    place(f);
    if (f >= 1.0f) rising_ = false;
}

}  // namespace thimble
