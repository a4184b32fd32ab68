/*
 * Shows a hand that acts out a station's hold or drag until the player has done it once. Phase
 * start picks the step to show, the end of the camera's move fixes where it starts, and onUpdate
 * then moves the hand each frame. A null step_ means there is nothing to show, and every handler
 * respects that. Completion is stored in the preferences under the station's key, so a learnt
 * station gives no hint in later sessions either.
 */
#include "content/scenes/GestureHint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"

namespace thimble::content {

namespace {

constexpr const char* kPrefix = "learnt_";
constexpr float kSettle = 0.6f;  // seconds after the camera arrives before the hand comes in

}  // namespace

std::string GestureHint::learntKey(Phases phase) {
    std::string name = PhasesName(phase);
    // "Sewing_3" and "Sewing_1" are the same station.
    const size_t cut = name.find('_');
    if (cut != std::string::npos) name.resize(cut);
    return kPrefix + name;
}

// A key that was never written reads as 0, so an unknown station counts as not learnt.
bool GestureHint::learnt(Phases phase) {
    return engine::prefs::store().getInt(learntKey(phase), 0) == 1;
}

void GestureHint::onEnable() {
    GameManager::OnInitPhase.add(this, &GestureHint::OnInitPhase);
    GameManager::OnEndPhase.add(this, &GestureHint::OnEndPhase);
    CameraMovement::OnCameraMovementEnded.add(this, &GestureHint::OnCameraMovementEnded);
    hide();
}

void GestureHint::onDisable() {
    GameManager::OnInitPhase.remove(this, &GestureHint::OnInitPhase);
    GameManager::OnEndPhase.remove(this, &GestureHint::OnEndPhase);
    CameraMovement::OnCameraMovementEnded.remove(this, &GestureHint::OnCameraMovementEnded);
}

void GestureHint::hide() {
    if (hand) hand->gameObject().setActive(false);
}

// Resets all state first, so nothing carries over from the previous phase when this one has no
// playbook entry, has no steps or is already learnt. step_ points into the playbook's own list,
// which must not be changed while a hint is running.
void GestureHint::OnInitPhase(Phases phase) {
    hide();
    step_ = nullptr;
    phase_ = phase;
    arrived_ = false;
    shownFor_ = 0.0f;
    const PlaybookPhase* p = playbook ? playbook->find(PhasesName(phase)) : nullptr;
    if (!p || p->steps.empty() || learnt(phase)) return;
    // Only the station's own gesture (after any taps that come first, such as picking a dye); a tap
    // on a button needs no hand.
    for (const PlaybookStep& s : p->steps)
        if (s.action == PlaybookStep::Action::Hold || s.action == PlaybookStep::Action::Drag) {
            step_ = &s;
            break;
        }
}

void GestureHint::OnEndPhase(Phases) {
    hide();
    step_ = nullptr;
}

// The target's centre is read once, after the camera has arrived; the hand does not follow a
// target that moves later.
void GestureHint::OnCameraMovementEnded() {
    arrived_ = true;
    shownFor_ = 0.0f;
    if (!step_) return;
    if (engine::GameObject* target = engine::scenes().findObject(step_->target))
        if (auto* collider = target->getComponent<engine::Collider>()) from_ = collider->bounds().center();
}

// Gives the fingertip's screen position t seconds into the hint, or false when there is none to
// show. Path points are offsets from from_, and each leg takes equal time whatever its length.
// With a 1 second stroke over two points, t = 0.75 gives f = 1.5: leg 1, halfway from the first
// point to the second. At the stroke's end f equals the path's size, so leg is capped to the last
// index.
bool GestureHint::fingerAt(float t, engine::Vec2& out) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || !step_) return false;
    engine::Vec3 world = from_;
    if (step_->action == PlaybookStep::Action::Drag && !step_->path.empty()) {
        // Along the path once per stroke, then a short pause back at the start.
        const float stroke = std::max(step_->seconds, 0.2f);
        const float cycle = std::fmod(t, stroke + 0.5f);
        const float f = std::min(cycle / stroke, 1.0f) * static_cast<float>(step_->path.size());
        const size_t leg = std::min(static_cast<size_t>(f), step_->path.size() - 1);
        const engine::Vec3 a = leg == 0 ? engine::Vec3(0.0f) : step_->path[leg - 1];
        const engine::Vec3 b = step_->path[leg];
        world = from_ + a + (b - a) * (f - static_cast<float>(leg));
    }
    const engine::Vec3 s = cam->worldToScreenPoint(world);
    // A point behind the camera would still project to a screen position, so it is rejected by its
    // depth.
    if (s.z <= 0.0f) return false;
    out = {s.x, s.y};
    return true;
}

void GestureHint::onUpdate() {
    if (!step_ || !arrived_ || !hand) return;
    GameManager* gm = GameManager::instance();
    const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    if (pc && pc->amountComplete() >= kDoneProgress) {
        // Done it: this station is learnt for good.
        engine::prefs::store().setInt(learntKey(phase_), 1);
        hide();
        step_ = nullptr;
        return;
    }
    // An open main panel hides the hand without advancing shownFor_, so the gesture resumes where
    // it stopped.
    if (const PanelsManager* pm = PanelsManager::instance(); pm && pm->mainPanel && pm->mainPanel->isActiveAndEnabled()) {
        hide();
        return;
    }
    shownFor_ += engine::time().deltaTime;
    engine::Vec2 at{0.0f};
    // Time before kSettle is not part of the gesture, which is why it is subtracted here and in
    // the press below.
    if (shownFor_ < kSettle || !fingerAt(shownFor_ - kSettle, at)) {
        hide();
        return;
    }
    hand->gameObject().setActive(true);
    auto& rect = engine::ui::RectTransform::of(hand->gameObject());
    const engine::ui::Canvas* canvas = nullptr;
    for (engine::Transform* t = &hand->transform(); t && !canvas; t = t->parent())
        canvas = t->gameObject().getComponent<engine::ui::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // The fingertip is the hand sprite's top-left area; the pivot sits there.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    // Screen pixels become canvas units by dividing by the nearest canvas's scale: pixel 300 at
    // scale 1.5 is 200. This holds because the anchors are at the bottom left corner; the lower
    // limit avoids dividing by zero.
    rect.anchoredPosition = at / std::max(scale, 1e-3f);
    // A hold presses in and out; a drag keeps the hand pressed.
    const float press = step_->action == PlaybookStep::Action::Hold
                            ? 0.92f + 0.08f * std::cos((shownFor_ - kSettle) * 6.0f)
                            : 0.95f;
    hand->transform().setLocalScale(engine::Vec3(press));
}

}  // namespace thimble::content
