#include "game/levelflow/GestureHint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/SaveKeys.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/stations/decorating/DecorationManager.h"
#include "game/stations/patterns/PatternsManager.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

namespace {

constexpr float kSettle = 0.6f;  // seconds after the camera arrives before the hand comes in

}  // namespace

std::string GestureHint::learntKey(Phases phase) {
    std::string name = PhasesName(phase);
    // "Sewing_3" and "Sewing_1" are the same station.
    const size_t cut = name.find('_');
    if (cut != std::string::npos) name.resize(cut);
    return SaveKeys::learnt(name);
}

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

void GestureHint::OnInitPhase(Phases phase) {
    hide();
    step_ = nullptr;
    pick_ = nullptr;
    phase_ = phase;
    arrived_ = false;
    shownFor_ = 0.0f;
    const PlaybookPhase* p = playbook ? playbook->find(PhasesName(phase)) : nullptr;
    if (!p || p->steps.empty() || learnt(phase)) return;
    // Only the station's own gesture (after any taps that come first, such as picking a dye); a tap
    // on a button needs no hand, except the tap that brings out the sticker to drag.
    using Action = PlaybookStep::Action;
    const PlaybookStep* lastPick = nullptr;
    for (const PlaybookStep& s : p->steps) {
        if (s.action == Action::TapDecoration) lastPick = &s;
        if (s.action == Action::Hold || s.action == Action::Drag || s.action == Action::HoldUntilWindow ||
            s.action == Action::DragDecoration) {
            step_ = &s;
            pick_ = s.action == Action::DragDecoration ? lastPick : nullptr;
            break;
        }
    }
}

void GestureHint::OnEndPhase(Phases) {
    hide();
    step_ = nullptr;
}

void GestureHint::OnCameraMovementEnded() {
    arrived_ = true;
    shownFor_ = 0.0f;
    if (!step_) return;
    if (engine::GameObject* target = engine::scenes().findObject(step_->target))
        if (auto* collider = target->getComponent<engine::Collider>()) from_ = collider->bounds().center();
}

bool GestureHint::onScreen(const engine::Vec3& world, engine::Vec2& out) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vec3 s = cam->worldToScreenPoint(world);
    if (s.z <= 0.0f) return false;
    out = {s.x, s.y};
    return true;
}

namespace {

/// The centre of a shown interface element, in screen pixels.
bool shownCentre(const engine::GameObject* o, engine::Vec2& out) {
    const auto* r = o && o->activeInHierarchy() ? o->getComponent<engine::ui::RectTransform>() : nullptr;
    if (!r) return false;
    const engine::ui::Rect rect = r->screenRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return false;
    out = rect.center();
    return true;
}

/// The first shown item of a scrolling list named `list`.
const engine::GameObject* firstListItem(const std::string& list) {
    const engine::GameObject* view = engine::scenes().findObject(list);
    const auto* scroll =
        view && view->activeInHierarchy() ? view->getComponent<engine::ui::ScrollRect>() : nullptr;
    const engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return nullptr;
    for (engine::Transform* t : content->transform().children())
        if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    return nullptr;
}

}  // namespace

bool GestureHint::fingerAt(float t, engine::Vec2& out, bool& pressed) const {
    using Action = PlaybookStep::Action;
    if (!step_) return false;
    pressed = false;
    if (step_->action == Action::HoldUntilWindow)
        return shownCentre(engine::scenes().findObject(step_->target), out);
    if (step_->action == Action::DragDecoration) {
        // First the tap that brings a sticker out, then the drag of that sticker onto its place.
        const DecorationManager* manager = DecorationManager::instance();
        const engine::GameObject* deco = manager ? manager->lastDecoration.get() : nullptr;
        const auto* grip =
            deco && deco->activeInHierarchy() ? deco->getComponent<engine::Collider>() : nullptr;
        if (!grip) return pick_ && shownCentre(firstListItem(pick_->target), out);
        const engine::GameObject* target = engine::scenes().findObject(step_->target);
        const auto* spot = target ? target->getComponent<engine::Collider>() : nullptr;
        engine::Vec2 a{0.0f}, b{0.0f};
        if (!onScreen(grip->bounds().center(), a)) return false;
        if (spot) {
            const engine::Vec3 at =
                spot->bounds().center() + (step_->path.empty() ? engine::Vec3(0.0f) : step_->path[0]);
            if (!onScreen(at, b)) return false;
        } else if (!shownCentre(target, b)) {
            return false;
        }
        const float stroke = std::max(step_->seconds, 0.2f);
        const float f = std::min(std::fmod(t, stroke + 0.5f) / stroke, 1.0f);
        out = a + (b - a) * (f * f * (3.0f - 2.0f * f));
        pressed = true;
        return true;
    }
    engine::Vec3 world = from_;
    if (step_->action == Action::Drag && !step_->path.empty()) {
        // Along the path once per stroke, then a short pause back at the start.
        const float stroke = std::max(step_->seconds, 0.2f);
        const float cycle = std::fmod(t, stroke + 0.5f);
        const float f = std::min(cycle / stroke, 1.0f) * static_cast<float>(step_->path.size());
        const size_t leg = std::min(static_cast<size_t>(f), step_->path.size() - 1);
        const engine::Vec3 a = leg == 0 ? engine::Vec3(0.0f) : step_->path[leg - 1];
        const engine::Vec3 b = step_->path[leg];
        world = from_ + a + (b - a) * (f - static_cast<float>(leg));
        pressed = true;
    }
    return onScreen(world, out);
}

void GestureHint::onUpdate() {
    if (!step_ || !arrived_ || !hand) return;
    GameManager* gm = GameManager::instance();
    const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    const PanelsManager* pm = PanelsManager::instance();
    // The print station has no bar of its own: its first finished layer shows the hold was learnt.
    const PatternsManager* prints = pm ? pm->patternsPanel.get() : nullptr;
    const bool printed =
        step_->action == PlaybookStep::Action::HoldUntilWindow && prints && prints->index > 0;
    if ((pc && pc->amountComplete() >= kDoneProgress) || printed) {
        // Done it: this station is learnt for good.
        engine::prefs::store().setInt(learntKey(phase_), 1);
        hide();
        step_ = nullptr;
        return;
    }
    if (pm && pm->mainPanel && pm->mainPanel->isActiveAndEnabled()) {
        hide();
        return;
    }
    shownFor_ += engine::time().deltaTime;
    engine::Vec2 at{0.0f};
    bool pressed = false;
    if (shownFor_ < kSettle || !fingerAt(shownFor_ - kSettle, at, pressed)) {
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
    rect.anchoredPosition = at / std::max(scale, 1e-3f);
    // A hold or a tap presses in and out; a drag keeps the hand pressed.
    const float press = pressed ? 0.95f : 0.92f + 0.08f * std::cos((shownFor_ - kSettle) * 6.0f);
    hand->transform().setLocalScale(engine::Vec3(press));
}

}  // namespace thimble
