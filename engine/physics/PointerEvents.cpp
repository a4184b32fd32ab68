// Pointer events on colliders: the part of the physics world that follows the one pointer.

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<RaycastHit> PhysicsWorld::pointerRay(const Vec2& screen) const {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return raycast(cam->screenPointToRay(screen), std::numeric_limits<float>::infinity(), -1,
                   pointerHitsTriggers);
}

void PhysicsWorld::pointerStep(PointerStage stage) {
    const auto* in = Runtime::current().service<input::Input>();
    if (!in) return;
    const input::Pointer& p = in->pointer();
    switch (stage) {
        case PointerStage::EndEarlierPress:
            // Up and down again within one frame: the press held from before ends first.
            if (pointerHeld_ && p.wentUp && p.wentDown) {
                endPress(p.position);
                pointerHeld_ = false;
            }
            break;
        case PointerStage::Press:
            if (p.wentDown) {
                // What the finger pressed lies where it went down, even when it has moved on
                // within the same frame (a quick flick, or a slow frame); that move is then this
                // frame's drag, so the drag starts from the point of the press.
                beginPress(p.pressPosition);
                pointerHeld_ = true;
                if (p.position != p.pressPosition) sendPointer(PointerKind::Drag);
            } else if (pointerHeld_ && p.pressed) {
                sendPointer(PointerKind::Drag);
            }
            break;
        case PointerStage::Release:
            if (pointerHeld_ && !p.pressed) endPress(p.position);  // a tap's press ends in its own frame
            pointerHeld_ = p.pressed;
            break;
    }
}

void PhysicsWorld::beginPress(const Vec2& screen) {
    pressCollider_.reset();
    pressObject_.reset();
    const std::optional<RaycastHit> hit = pointerRay(screen);
    if (!hit) return;
    pressCollider_ = hit->collider;
    pressObject_ = &hit->collider->gameObject();
    sendPointer(PointerKind::Down);
}

void PhysicsWorld::endPress(const Vec2& screen) {
    if (!pressObject_) {
        pressCollider_.reset();
        return;  // nothing was pressed, or it was destroyed while held
    }
    // Judged before the up handlers run, so what they change does not decide it.
    const std::optional<RaycastHit> hit = pointerRay(screen);
    const bool overSame = hit && pressCollider_ && hit->collider == pressCollider_.get();
    sendPointer(PointerKind::Up);
    if (overSame) sendPointer(PointerKind::UpAsButton);
    pressCollider_.reset();
    pressObject_.reset();
}

void PhysicsWorld::sendPointer(PointerKind kind) {
    GameObject* target = pressObject_.get();
    if (!target || !target->activeInHierarchy()) return;
    const Ref<GameObject> keep = target;
    const auto& comps = target->components();
    for (size_t i = 0; i < comps.size() && keep; ++i) {
        Component* c = comps[i].get();
        if (!c->alive()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c);
        if (!h) continue;
        switch (kind) {
            case PointerKind::Down:
                h->onPointerDown();
                break;
            case PointerKind::Drag:
                h->onPointerDrag();
                break;
            case PointerKind::Up:
                h->onPointerUp();
                break;
            case PointerKind::UpAsButton:
                h->onPointerUpAsButton();
                break;
        }
    }
}

}  // namespace engine
