/*
 * Turns the pointer state held by the Input service into calls on the handler interfaces of
 * interface objects. Each frame passes through pointerStep stage by stage: an earlier press is
 * ended, a new press or a move is handled, then the release. The stages share one cached raycast
 * and a set of references to the objects that took the press, the click and the drag. Those
 * references are chosen when the pointer goes down and kept until release or reset, so later
 * events go to them even when the pointer has moved elsewhere.
 */
#include "engine/ui/EventSystem.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasWalk.h"

namespace engine::ui {
namespace {

// Handler interfaces are separate bases beside Component, as in Button, so finding one takes a
// dynamic_cast across the object. A disabled component does not count, which lets the event pass
// on to a parent.
template <class H>
bool hasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The element itself or its nearest parent with a running handler of kind H.
template <class H>
GameObject* handlerObject(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (hasHandler<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Every running handler of kind H on the object. The list is taken first, so a handler that adds or
// removes components does not disturb the walk; one that stops another handler runs before it skips it.
template <class H, class F>
void send(GameObject* object, F&& call) {
    if (!object || !object->alive()) return;
    // The raw handler pointer is only used after the reference beside it has shown that the
    // component still exists.
    struct Target {
        Ref<Component> component;
        H* handler;
    };
    // Up to eight handlers fit on the stack without an allocation; a ninth goes to the vector.
    // Running the array first keeps component order.
    Target targets[8];
    std::vector<Target> more;
    size_t n = 0;
    for (const auto& c : object->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c.get())) {
            if (n < 8)
                targets[n++] = {Ref<Component>(c.get()), h};
            else
                more.push_back({Ref<Component>(c.get()), h});
        }
    }
    auto run = [&](const Target& t) {
        if (Component* c = t.component.get(); c && c->isActiveAndEnabled()) call(*t.handler);
    };
    for (size_t i = 0; i < n; ++i) run(targets[i]);
    for (const Target& t : more) run(t);
}

bool contains(const std::vector<Ref<GameObject>>& chain, const GameObject* g) {
    for (const auto& r : chain)
        if (r.get() == g) return true;
    return false;
}

}  // namespace

GameObject* EventSystem::raycast(Vec2 p) const {
    if (!Runtime::exists()) return nullptr;
    GameObject* hit = nullptr;
    // The walk visits bottom to top, so each match overwrites the one before and the last is the
    // topmost. Stopping at the first match would return the element underneath.
    auto visit = [&](const detail::WalkItem& it) {
        if (!it.graphic->raycastTarget) return;
        if (it.clipped && !it.clip.contains(p)) return;
        if (it.frame.containsScreenPoint(p)) hit = it.object;
    };
    detail::walkCanvases<true>(kinds_, visit);
    return hit;
}

bool EventSystem::isPointerOverGameObject() const {
    const auto* in = Runtime::current().service<input::Input>();
    if (!in) return false;
    const input::Pointer& p = in->pointer();
    if (!hoverWithoutPress && !p.pressed && !p.wentDown && !p.wentUp) return false;
    return raycast(p.position) != nullptr;
}

// The delta is measured from lastPosition_, so this must be called before that field moves on:
// from (100, 200) to (106, 203) it gives (6, 3). A press sets the field first, so its events carry
// a zero delta.
PointerEventData EventSystem::data(Vec2 position) const {
    PointerEventData d;
    d.position = position;
    d.delta = position - lastPosition_;
    d.pressPosition = pressPosition_;
    d.pointerCurrent = current_.get();
    d.pointerPress = press_.get();
    d.pointerDrag = drag_.get();
    d.dragging = dragging_;
    return d;
}

void EventSystem::pointerStep(PointerStage stage) {
    const auto* in = Runtime::current().service<input::Input>();
    if (!in) return;
    const input::Pointer& p = in->pointer();
    const Vec2 pos = p.position;
    switch (stage) {
        case PointerStage::EndEarlierPress:
            hitValid_ = false;
            // Up and down in one frame while a press was held: the old press ended, then a new one began.
            if (pressing_ && p.wentUp && p.wentDown) release(pos);
            break;
        case PointerStage::Press:
            if (p.wentDown)
                press(p.pressPosition);  // where the finger went down; a move in the same frame follows at
                                         // release
            else if (p.pressed)
                moveWhilePressed(pos);
            else if (hoverWithoutPress && !p.wentUp) {
                current_ = hitAt(pos);
                updateHover(current_.get(), pos);
            }
            break;
        case PointerStage::Release:
            if (p.wentUp && !p.pressed && pressing_) {
                moveWhilePressed(pos);  // movement that came with the release still counts towards a drag
                release(pos);
            } else if (p.wentDown && p.pressed && pressing_) {
                // A press that moved on within its first frame: the move comes after the colliders
                // have heard of the press, so what the finger slid onto (a button's touch guard)
                // does not decide whose press it was.
                moveWhilePressed(pos);
            } else if (p.wentUp && !p.pressed && hoverWithoutPress) {
                // Reached when the pointer goes up with no press being tracked, for example after
                // reset dropped it. The Press stage leaves out this frame, so hover is brought up
                // to date here.
                current_ = hitAt(pos);
                updateHover(current_.get(), pos);
            }
            lastPosition_ = pos;
            hitValid_ = false;
            break;
    }
}

GameObject* EventSystem::hitAt(Vec2 pos) {
    // One walk a frame for one position, as handlers see one consistent picture within a frame.
    if (!hitValid_ || hitPosition_ != pos) {
        // A miss is cached too: hitValid_ tells "nothing there" apart from "not looked up yet".
        hit_ = raycast(pos);
        hitPosition_ = pos;
        hitValid_ = true;
    }
    return hit_.get();
}

void EventSystem::press(Vec2 pos) {
    GameObject* element = hitAt(pos);
    current_ = element;
    pressing_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = pos;
    lastPosition_ = pos;
    // Cleared before the hover update, so enter handlers do not see the objects of a previous
    // press.
    press_.reset();
    click_.reset();
    drag_.reset();
    updateHover(element, pos);

    GameObject* down = handlerObject<PointerDownHandler>(element);
    press_ = down;
    click_ = handlerObject<PointerClickHandler>(element);
    // The three targets can differ: for a button inside a draggable list, the button takes the
    // click while the list takes the drag.
    drag_ = handlerObject<DragHandler>(element);
    const PointerEventData d = data(pos);
    send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(d); });
    // Without a down handler the click handler owns the press, so it still gets its click.
    if (!press_) press_ = click_.get();
}

void EventSystem::moveWhilePressed(Vec2 pos) {
    if (!pressing_) return;
    GameObject* element = hitAt(pos);
    current_ = element;
    updateHover(element, pos);

    const bool moved = pos != lastPosition_;
    GameObject* dragObject = drag_.get();
    if (dragObject && moved && !dragging_) {
        bool threshold = true;
        // One handler that opts out removes the threshold for the whole object.
        send<DragHandler>(dragObject, [&](DragHandler& h) { threshold = threshold && h.useDragThreshold(); });
        const Vec2 fromPress = pos - pressPosition_;
        const float need = threshold ? dragThreshold : 0.0f;
        // Squared lengths are compared, which needs no square root. With a threshold of 10, a move
        // of (6, 8) gives 100 and starts the drag, while (6, 7) gives 85 and does not.
        if (glm::dot(fromPress, fromPress) >= need * need) {
            dragging_ = true;
            const PointerEventData begin = data(pos);
            send<DragHandler>(dragObject, [&](DragHandler& h) { h.onBeginDrag(begin); });
            // When one object owns both press and drag, it stays eligible for a click, which
            // release sends before the end of the drag.
            if (press_.get() != dragObject) {
                const PointerEventData up = data(pos);
                send<PointerUpHandler>(press_.get(), [&](PointerUpHandler& h) { h.onPointerUp(up); });
                press_.reset();
                eligibleForClick_ = false;
            }
        }
    }
    if (dragging_ && moved) {
        const PointerEventData d = data(pos);
        send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.onDrag(d); });
    }
    lastPosition_ = pos;
}

void EventSystem::release(Vec2 pos) {
    GameObject* element = hitAt(pos);
    current_ = element;
    if (pressing_) {
        // Taken before the fields are cleared, so up, click and end of drag all still see the
        // press and drag objects.
        const PointerEventData d = data(pos);
        send<PointerUpHandler>(press_.get(), [&](PointerUpHandler& h) { h.onPointerUp(d); });
        GameObject* clickTarget = click_.get();
        // Comparing handler owners rather than elements lets a press on a button's label and a
        // release on its background count as one click.
        if (eligibleForClick_ && clickTarget && handlerObject<PointerClickHandler>(element) == clickTarget)
            send<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.onPointerClick(d); });
        if (dragging_) send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.onEndDrag(d); });
    }
    pressing_ = false;
    dragging_ = false;
    eligibleForClick_ = false;
    press_.reset();
    click_.reset();
    drag_.reset();
    updateHover(hoverWithoutPress ? element : nullptr, pos);
    if (!hoverWithoutPress) current_.reset();
}

void EventSystem::updateHover(GameObject* element, Vec2 pos) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = element ? &element->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    // An unchanged chain sends nothing. A destroyed entry no longer equals a live object, so it
    // counts as a change.
    if (chain.size() == hovered_.size()) {
        bool same = true;
        for (size_t i = 0; i < chain.size() && same; ++i) same = chain[i].get() == hovered_[i].get();
        if (same) return;
    }
    std::vector<Ref<GameObject>> old;
    old.swap(hovered_);
    // Stored before any handler runs; the loops below use the local copies, so a reset from within
    // a handler does not disturb them.
    hovered_ = chain;
    const PointerEventData d = data(pos);
    // Moving from C in A > B > C to D in A > D sends exits to C and B, then an enter to D; A hears
    // nothing.
    for (const auto& r : old)
        if (GameObject* g = r.get(); g && !contains(chain, g))
            send<PointerExitHandler>(g, [&](PointerExitHandler& h) { h.onPointerExit(d); });
    for (size_t i = chain.size(); i-- > 0;)
        if (GameObject* g = chain[i].get(); g && !contains(old, g))
            send<PointerEnterHandler>(g, [&](PointerEnterHandler& h) { h.onPointerEnter(d); });
}

// Drops everything without sending up, exit or end of drag. A finger still held is then ignored
// until it next goes down.
void EventSystem::reset() {
    current_.reset();
    press_.reset();
    click_.reset();
    drag_.reset();
    hovered_.clear();
    pressing_ = false;
    dragging_ = false;
    eligibleForClick_ = false;
}

void EventSystem::sceneUnloading() {
    reset();
}

EventSystem& eventSystem() {
    Runtime& rt = Runtime::current();
    if (auto* es = rt.service<EventSystem>()) return *es;
    return rt.addService(std::make_unique<EventSystem>());
}

bool isPointerOverGameObject() {
    return eventSystem().isPointerOverGameObject();
}

}  // namespace engine::ui
