/*
 * Drives the finger through a list of playbook steps, one handler call per frame. Level events
 * swap the list in through play, and onUpdate hands the current step to its handler until that
 * returns true, then moves on and clears the step's counters. A gesture spans several frames, with
 * pressed_ telling a handler whether to begin it or carry it on. waited_ and arrived_ hold back
 * the start until the player has had time to react and, for gestures in the scene, the camera has
 * come to rest.
 */
#include "content/autoplay/GesturePlayer.h"

#include <algorithm>
#include <cstdio>

#include "content/autoplay/GarmentPaths.h"
#include "content/autoplay/ShopVisit.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ColorTrio.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/stations/dyeing/ColorButton.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

namespace {

// May be null; the callers check, and then only the gesture's own state changes.
engine::input::Input* input() {
    return engine::Runtime::current().service<engine::input::Input>();
}

}  // namespace

void GesturePlayer::onEnable() {
    GameManager::OnInitPhase.add(this, &GesturePlayer::OnInitPhase);
    GameManager::OnEndGame.add(this, &GesturePlayer::OnEndGame);
    CameraMovement::OnCameraMovementEnded.add(this, &GesturePlayer::OnCameraMovementEnded);
}

void GesturePlayer::onDisable() {
    GameManager::OnInitPhase.remove(this, &GesturePlayer::OnInitPhase);
    GameManager::OnEndGame.remove(this, &GesturePlayer::OnEndGame);
    CameraMovement::OnCameraMovementEnded.remove(this, &GesturePlayer::OnCameraMovementEnded);
    // A finger left down here would stay pressed in the input service, with no update to lift it.
    if (pressed_) release();
}

// The steps are pointers into the playbook, which must outlive the list and stay unchanged while
// it plays. With arrived false, the steps that need the camera wait for OnCameraMovementEnded.
void GesturePlayer::play(std::vector<const PlaybookStep*> steps, bool arrived) {
    // The press belongs to a step of the old list; carried over, the new first step would take it
    // for its own.
    if (pressed_) release();
    styling_.resetPhase();
    steps_ = std::move(steps);
    step_ = 0;
    arrived_ = arrived;
    waited_ = 0.0f;
    strokes_ = 0;
    draggedFor_ = 0.0f;
}

void GesturePlayer::OnInitPhase(Phases phase) {
    std::vector<const PlaybookStep*> steps;
    if (playbook_ && phase == Phases::Intro) {
        // Visits from the main menu come before Start.
        const int level = LevelManager::currentLevel();
        // A visit is played when everyLevels divides the level, so everyLevels must not be zero:
        // with 3 it comes on level 6 but not on level 7. The visits' steps go in ahead of the
        // phase's own.
        for (const PlaybookVisit& visit : playbook_->beforeStart)
            if (level % visit.everyLevels == 0)
                for (const PlaybookStep& s : visit.steps) steps.push_back(&s);
    }
    // A phase the playbook doesn't list gives an empty list, and the player stays idle until the
    // next event.
    if (const PlaybookPhase* p = playbook_ ? playbook_->find(PhasesName(phase)) : nullptr)
        for (const PlaybookStep& s : p->steps) steps.push_back(&s);
    play(std::move(steps), false);
}

void GesturePlayer::OnEndGame() {
    std::vector<const PlaybookStep*> steps;
    // With playsAfterLevel off the empty list is still played, which ends the level's last step
    // and lifts the finger.
    if (playbook_ && playsAfterLevel)
        for (const PlaybookStep& s : playbook_->afterLevel) steps.push_back(&s);
    // The end screen needs no camera; the player reacts once it is up.
    play(std::move(steps), true);
}

void GesturePlayer::OnCameraMovementEnded() {
    arrived_ = true;
    // The reaction time counts from the camera's arrival, not from the start of the step.
    waited_ = 0.0f;
}

void GesturePlayer::press(engine::Vec2 at) {
    if (engine::input::Input* in = input()) in->press(at);
    pressed_ = true;
    // Remembered because release lifts the finger at this point; drag keeps it up to date as the
    // finger moves.
    pressAt_ = at;
    heldFor_ = 0.0f;
}

void GesturePlayer::release() {
    if (engine::input::Input* in = input()) in->release(pressAt_);
    pressed_ = false;
}

// Takes two frames: one call presses and returns false, the next lifts the finger and returns
// true. A plain Tap waits for its target without limit, while TapIfShown gives up after the
// reaction time. The wait counts from the step's start, so a target that appears late is tapped at
// once.
bool GesturePlayer::tap(const PlaybookStep& step) {
    engine::GameObject* target = engine::scenes().findObject(step.target);
    if (!target && !pressed_) {
        // Not shown (yet): a step that is only played when offered gives up once the player has
        // looked for it.
        return step.action == PlaybookStep::Action::TapIfShown &&
               waited_ >= (playbook_ ? playbook_->reactionSeconds : 0.0f);
    }
    // Comes before any use of target, which may be gone by now; the finger must be lifted all the
    // same.
    if (pressed_) {  // the press went in last frame; lift the finger
        release();
        write_("autoplay: tapped " + step.target);
        return true;
    }
    if (waited_ < (playbook_ ? playbook_->reactionSeconds : 0.0f)) return false;
    auto* rect = target->getComponent<engine::ui::RectTransform>();
    // Without a rectangle there is no point to press. Counting the step as done lets the rest of
    // the playbook go on.
    if (!rect) {
        write_("autoplay: " + step.target + " is not an interface element; skipping the tap");
        return true;
    }
    const engine::ui::Rect r = rect->screenRect();
    press(engine::Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
    return false;
}

// Presses the middle of the target's collider and keeps the finger there until the phase reports
// itself complete. The time held is only measured for the log line; it doesn't end the hold.
bool GesturePlayer::hold(const PlaybookStep& step) {
    GameManager* gm = GameManager::instance();
    PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    if (!pc) return false;
    if (pressed_) {
        heldFor_ += engine::time().deltaTime;
        if (pc->amountComplete() < 1.0f) return false;
        release();
        char buf[96];
        std::snprintf(buf, sizeof buf, "autoplay: held %s for %.2f s", step.target.c_str(),
                      static_cast<double>(heldFor_));
        write_(buf);
        return true;
    }
    if (!arrived_ || waited_ < (playbook_ ? playbook_->reactionSeconds : 0.0f)) return false;
    engine::GameObject* target = engine::scenes().findObject(step.target);
    auto* collider = target ? target->getComponent<engine::Collider>() : nullptr;
    engine::Camera* cam = engine::Camera::main();
    // A missing or disabled collider is waited for, not skipped, so the hold can begin once the
    // station is ready.
    if (!collider || !collider->isActiveAndEnabled() || !cam) return false;
    const engine::Vec3 s = cam->worldToScreenPoint(collider->bounds().center());
    press(engine::Vec2(s.x, s.y));
    return false;
}

// Repeats strokes along a path until the phase's progress reaches step.until or kMostStrokes have
// been made. A stroke follows world points fixed when it starts, and progress is judged only once
// the stroke has ended and the finger is up.
bool GesturePlayer::drag(const PlaybookStep& step) {
    constexpr int kMostStrokes = 60;
    GameManager* gm = GameManager::instance();
    PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    engine::Camera* cam = engine::Camera::main();
    if (!pc || !cam) return false;
    const float dt = engine::time().deltaTime;
    auto screenOf = [&](const engine::Vec3& world) {
        const engine::Vec3 s = cam->worldToScreenPoint(world);
        return engine::Vec2(s.x, s.y);
    };
    if (pressed_) {
        strokeTime_ += dt;
        draggedFor_ += dt;
        // Evenly in time over the path's legs, from the press point to the last point.
        const std::vector<engine::Vec3>& path = strokePath_;
        // f counts legs: its whole part picks the leg and the rest is the way along it. With 4
        // points and 2 seconds, 0.75 s gives 1.5, halfway from path[0] to path[1].
        const float f = std::min(strokeTime_ / step.seconds, 1.0f) * static_cast<float>(path.size());
        // At the end f equals the number of points; holding leg to the last one makes the
        // remainder 1, which lands exactly on the final point.
        const size_t leg = std::min(static_cast<size_t>(f), path.size() - 1);
        const engine::Vec3 a = leg == 0 ? engine::Vec3(0.0f) : path[leg - 1];
        const engine::Vec3 b = path[leg];
        // Projected anew each frame, so the finger keeps to the world path even if the camera
        // moves.
        const engine::Vec2 at = screenOf(strokeFrom_ + a + (b - a) * (f - static_cast<float>(leg)));
        if (engine::input::Input* in = input()) in->move(at);
        pressAt_ = at;
        if (strokeTime_ < step.seconds) return false;
        release();
        ++strokes_;
        // The small margin lets progress that rounding left just short count as reached: 0.99995
        // passes for 1. The limit on strokes keeps a phase that makes no progress from holding up
        // the playbook.
        if (pc->amountComplete() + 1e-4f >= step.until || strokes_ >= kMostStrokes) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "autoplay: dragged %s, %d stroke%s in %.2f s, progress %.2f%s",
                          step.target.c_str(), strokes_, strokes_ == 1 ? "" : "s",
                          static_cast<double>(draggedFor_), static_cast<double>(pc->amountComplete()),
                          pc->amountComplete() + 1e-4f >= step.until ? "" : " (gave up)");
            write_(buf);
            return true;
        }
        return false;  // the next stroke starts next frame
    }
    if (!arrived_ || waited_ < (playbook_ ? playbook_->reactionSeconds : 0.0f)) return false;
    // Asked only before the first stroke, for a step whose goal is already met; later strokes are
    // judged as they end.
    if (strokes_ == 0 && pc->amountComplete() + 1e-4f >= step.until) return true;
    engine::GameObject* target = engine::scenes().findObject(step.target);
    auto* collider = target ? target->getComponent<engine::Collider>() : nullptr;
    if (!collider || !collider->isActiveAndEnabled()) return false;
    // Looked up for each stroke, since the tool may have moved during the one before.
    strokeFrom_ = collider->bounds().center();
    strokePath_ = step.path;
    if (!step.over.empty()) {
        // Rows over the garment double's outline, as the level's garment is shaped.
        const engine::GameObject* over = engine::scenes().findObject(step.over);
        const ClothingArticle* garment = gm->currentClothingArticle;
        if (!over || !garment) return false;
        // The points come back as offsets from strokeFrom_, which the movement above adds again.
        // strokes_ picks the shift of the rows, so a repeated stroke covers the gaps of the last.
        strokePath_ = sweepStroke(*over, garment->shapeOrDefault(), target->transform().position(),
                                  strokeFrom_, step.rowSpacing, strokes_);
    }
    // A single zero offset holds the finger in place for the stroke's time; an empty path would
    // make path.size() - 1 wrap around.
    if (strokePath_.empty()) strokePath_ = {engine::Vec3(0.0f)};
    strokeTime_ = 0.0f;
    press(screenOf(strokeFrom_));
    return false;
}

// Starts the shop visit and then waits for it over the following frames, with visiting_ telling
// the two apart. The ShopVisit component is added on first use and kept for later visits.
bool GesturePlayer::visitShop() {
    auto* visit = gameObject().getComponent<ShopVisit>();
    if (!visit) visit = gameObject().addComponent<ShopVisit>(write_);
    if (visiting_) {
        if (visit->running()) return false;
        visiting_ = false;
        return true;
    }
    if (waited_ < (playbook_ ? playbook_->reactionSeconds : 0.0f)) return false;
    if (!ShopVisit::WorthAVisit()) return true;  // nothing the coins would buy
    visit->Begin();
    // If Begin left nothing running, the step is done at once instead of waiting for an end.
    visiting_ = visit->running();
    return !visiting_;
}

bool GesturePlayer::tapOrderedColor(const PlaybookStep& step) {
    // Pattern colours, and a layer that was skipped, are left to the styling gestures; what
    // follows handles the buttons of the dyeing row.
    if (styling_.skippedLayer() || styling_.listsPatternColors(step))
        return styling_.tapOrderedPatternColor(step);
    if (pressed_) {
        release();
        write_("autoplay: picked the ordered colour, " + tapped_);
        return true;
    }
    if (!arrived_ || waited_ < (playbook_ ? playbook_->reactionSeconds : 0.0f)) return false;
    engine::GameObject* row = engine::scenes().findObject(step.target);
    if (!row) return false;  // not shown yet
    PanelsManager* panels = PanelsManager::instance();
    const OrderManager* order = panels ? panels->orderManager.get() : nullptr;
    // The player reads the order's bubble and finds the button of that colour.
    for (ColorButton* button : row->getComponentsInChildren<ColorButton>()) {
        // Only the principal colour is compared. Without an order no button matches, and the step
        // ends with the message below instead of waiting.
        if (!order || !button->colorTrio || !(button->colorTrio->colorPrincipal == order->colorOrdered))
            continue;
        auto* rect = button->gameObject().getComponent<engine::ui::RectTransform>();
        if (!rect) break;
        const engine::ui::Rect r = rect->screenRect();
        // Kept for the line written next frame, when the button may no longer be there to ask.
        tapped_ = button->colorTrio->colorName + " (" + button->gameObject().name + ")";
        press(engine::Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
        return false;
    }
    write_("autoplay: no button under " + step.target + " shows the ordered colour; going on without one");
    return true;
}

// waited_ also runs on with no step left; play sets it back to zero for the next list.
void GesturePlayer::onUpdate() {
    waited_ += engine::time().deltaTime;
    if (step_ >= steps_.size()) return;
    const PlaybookStep& step = *steps_[step_];
    bool done = false;
    switch (step.action) {
        case PlaybookStep::Action::Hold:
            done = hold(step);
            break;
        case PlaybookStep::Action::Drag:
            done = drag(step);
            break;
        case PlaybookStep::Action::Tap:
        case PlaybookStep::Action::TapIfShown:
            done = tap(step);
            break;
        case PlaybookStep::Action::VisitShop:
            done = visitShop();
            break;
        case PlaybookStep::Action::TapOrderedColor:
            done = tapOrderedColor(step);
            break;
        case PlaybookStep::Action::TapListItem:
            done = styling_.tapListItem(step);
            break;
        case PlaybookStep::Action::HoldUntilWindow:
            done = styling_.holdUntilWindow(step);
            break;
        case PlaybookStep::Action::TapDecoration:
            done = styling_.tapDecoration(step);
            break;
        case PlaybookStep::Action::DragDecoration:
            done = styling_.dragDecoration(step);
            break;
        case PlaybookStep::Action::DragSlider:
            done = styling_.dragSlider(step);
            break;
    }
    // Only the counters of a single step are cleared. arrived_ stays, so the next step in the same
    // phase doesn't wait for another camera movement.
    if (done) {
        styling_.reset();
        ++step_;
        waited_ = 0.0f;
        strokes_ = 0;
        draggedFor_ = 0.0f;
    }
}

}  // namespace thimble
