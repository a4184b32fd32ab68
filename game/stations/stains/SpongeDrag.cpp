/*
 * Turns pointer presses and drags into sponge movement. The press stores the sponge's depth and
 * its offset from the finger; each drag step adds that offset to the finger's current world point
 * and passes the sum through OnSlope. A drag therefore relies on a press having come first.
 * Listeners hear of the start, the steps and the end through three events.
 */
#include "game/stations/stains/SpongeDrag.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ui/OverButton.h"

namespace thimble {

void SpongeDrag::onCreate() {
    collider = getComponent<engine::BoxCollider>();
    if (!collider)
        engine::log().error("stations: SpongeDrag on \"" + gameObject().name +
                            "\" has no BoxCollider on its object; it cannot be picked up");
    // Runs after the collider is fetched, so that the authored flag reaches it.
    setCanMove(canMoveR);
}

void SpongeDrag::setCanMove(bool value) {
    canMoveR = value;
    if (collider) collider->setEnabled(value);
}

engine::Vec3 SpongeDrag::GetMouseWorldPos() const {
    const engine::Camera* cam = engine::Camera::main();
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    // With no camera or input the sponge's own position stands in, which makes the offset taken on
    // a press zero.
    if (!cam || !in) return transform().position();
    const engine::Vec2 p = in->pointer().position;
    return cam->screenToWorldPoint({p.x, p.y, zCoord});
}

void SpongeDrag::onPointerDown() {
    // The depth must be stored before any screen point is converted, since both conversions below
    // read zCoord.
    if (const engine::Camera* cam = engine::Camera::main())
        zCoord = cam->worldToScreenPoint(transform().position()).z;
    // Taken where the finger went down, even when it has moved on within the same frame.
    engine::Vec3 grab = GetMouseWorldPos();
    const engine::Camera* cam = engine::Camera::main();
    if (const auto* in = engine::Runtime::current().service<engine::input::Input>(); in && cam) {
        const engine::Vec2 p = in->pointer().pressPosition;
        grab = cam->screenToWorldPoint({p.x, p.y, zCoord});
    }
    offset = transform().position() - grab;
    if (canMove() && !OverButton::isOver() && OnInitDrag.hasListeners()) OnInitDrag.raise();
}

void SpongeDrag::onPointerDrag() {
    if (!canMove()) return;
    height += engine::time().deltaTime;
    // The mapping ties depth to height: a summed y of 14 gives height 16 and depth 0, and a y of
    // 16 gives height 17 and depth 4.
    transform().setPosition(OnSlope(GetMouseWorldPos() + offset));
    // It moves over a button too; only the event is held back there.
    if (!OverButton::isOver() && OnDrag.hasListeners()) OnDrag.raise();
}

void SpongeDrag::onPointerUp() {
    // Raised without looking at canMove or at buttons, so a listener may hear an end with no start
    // before it.
    if (OnEndDrag.hasListeners()) OnEndDrag.raise();
}

}  // namespace thimble
