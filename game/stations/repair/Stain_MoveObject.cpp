/*
 * Drags an object with the pointer at the camera depth it had when pressed. The press stores that
 * depth and the offset from finger to object; each drag step adds the offset to the pointer's
 * world position and passes the sum through OnSlope before setting it. The press must therefore
 * come before the drag.
 */
#include "game/stations/repair/Stain_MoveObject.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ui/OverButton.h"

namespace thimble {

void Stain_MoveObject::onCreate() {
    collider = getComponent<engine::BoxCollider>();
    if (!collider)
        engine::log().error("stations: Stain_MoveObject on \"" + gameObject().name +
                            "\" has no BoxCollider on its object; it cannot be picked up");
    // Run through the setter so that the collider takes on the flag's starting value too.
    setCanMove(canMoveR);
}

void Stain_MoveObject::setCanMove(bool value) {
    canMoveR = value;
    if (collider) collider->setEnabled(value);
}

engine::Vec3 Stain_MoveObject::GetMouseWorldPos() const {
    const engine::Camera* cam = engine::Camera::main();
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    // With no camera or input the object's own position stands in for the pointer's, which makes
    // the press offset zero.
    if (!cam || !in) return transform().position();
    const engine::Vec2 p = in->pointer().position;
    return cam->screenToWorldPoint({p.x, p.y, mZCoord});
}

void Stain_MoveObject::onPointerDown() {
    if (const engine::Camera* cam = engine::Camera::main())
        mZCoord = cam->worldToScreenPoint(transform().position()).z;
    // Taken where the finger went down, even when it has moved on within the same frame.
    engine::Vec3 grab = GetMouseWorldPos();
    const engine::Camera* cam = engine::Camera::main();
    if (const auto* in = engine::Runtime::current().service<engine::input::Input>(); in && cam) {
        const engine::Vec2 p = in->pointer().pressPosition;
        grab = cam->screenToWorldPoint({p.x, p.y, mZCoord});
    }
    // Keeps the object from jumping to the finger: at x 5, grabbed at 4, the offset is 1, so a
    // pointer at 6 asks for 7.
    mOffset = transform().position() - grab;
    if (canMove() && !OverButton::isOver() && OnInitDrag.hasListeners()) OnInitDrag.raise();
}

void Stain_MoveObject::onPointerDrag() {
    if (!canMove()) return;
    height += engine::time().deltaTime;
    transform().setPosition(OnSlope(GetMouseWorldPos() + mOffset));
    // It moves over a button too; only the event is held back there.
    if (!OverButton::isOver() && OnDrag.hasListeners()) OnDrag.raise();
}

void Stain_MoveObject::onPointerUp() {
    // Not tied to canMove or OverButton, so listeners also hear the end of a press that raised no
    // OnInitDrag.
    if (OnEndDrag.hasListeners()) OnEndDrag.raise();
}

}  // namespace thimble
