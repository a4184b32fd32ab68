#include "game/stations/patterns/ProjectOnMesh.h"

#include <utility>

#include "engine/input/Input.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/Phases.h"
#include "game/stations/decorating/DecorationManager.h"
#include "game/stations/decorating/TrashDecoration.h"
#include "game/ui/OverButton.h"

namespace thimble {

namespace {

constexpr float kReach = 100.0f;  // world units the pointer's ray is cast

}  // namespace

void ProjectOnMesh::onEnable() {
    trash = engine::scenes().findObjectOfType<TrashDecoration>(true);
    if (!proj) proj = gameObject().getComponentInChildren<engine::Projector>(true);
    if (engine::Projector* p = proj.get()) initProjSize = p->orthographicSize();
}

void ProjectOnMesh::onUpdate() {
    if (engine::Projector* p = proj.get()) p->setOrthographicSize(initProjSize * transform().localScale().x);
}

bool ProjectOnMesh::inItsPhase() const {
    const GameManager* gm = GameManager::instance();
    return gm && PhasesName(gm->currentPhase) == phase;
}

std::optional<engine::RaycastHit> ProjectOnMesh::surfaceAt(engine::Vec2 screenPoint) const {
    const engine::Camera* c = cam.get();
    if (!c) return std::nullopt;
    std::optional<engine::RaycastHit> hit =
        engine::physics().raycast(c->screenPointToRay(screenPoint), kReach, layer);
    if (hit && hit->point == engine::Vec3(0.0f)) return std::nullopt;  // a ray that hits nothing reads zero
    return hit;
}

bool ProjectOnMesh::wholeAt(const engine::RaycastHit& hit) const {
    const engine::Camera* c = cam.get();
    const engine::Projector* p = proj.get();
    if (!c || !p) return true;
    // The sticker's rim as the camera sees it about the point: every point of it must fall on the
    // garment, or the projector would draw part of the sticker into the air beside it.
    const float r = p->orthographicSize();
    const engine::Vec3 right = c->transform().right() * r, up = c->transform().up() * r;
    constexpr float kDiagonal = 0.7071f;
    const engine::Vec3 rim[] = {right,
                                -right,
                                up,
                                -up,
                                (right + up) * kDiagonal,
                                (right - up) * kDiagonal,
                                (up - right) * kDiagonal,
                                -(right + up) * kDiagonal};
    for (const engine::Vec3& offset : rim) {
        const engine::Vec3 s = c->worldToScreenPoint(hit.point + offset);
        if (!surfaceAt({s.x, s.y})) return false;
    }
    return true;
}

void ProjectOnMesh::sitAt(const engine::RaycastHit& hit) {
    transform().setPosition(hit.point);
    // Facing out along the surface, its top to the top of the screen, as a sticker is put on.
    if (const engine::Camera* c = cam.get()) transform().lookAt(hit.point + hit.normal, c->transform().up());
    placed_ = true;
}

bool ProjectOnMesh::DragTo(engine::Vec2 screenPoint) {
    engine::Camera* c = cam.get();
    if (!c) return false;
    const std::optional<engine::RaycastHit> hit = surfaceAt(screenPoint);
    if (!hit) return false;
    if (wholeAt(*hit)) {
        sitAt(*hit);
        return true;
    }
    // Partly off the edge: as far towards the finger as it stays whole on the garment.
    const engine::Vec3 here = c->worldToScreenPoint(transform().position());
    const engine::Vec2 from{here.x, here.y};
    std::optional<engine::RaycastHit> best;
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 10; ++i) {
        const float mid = 0.5f * (lo + hi);
        const std::optional<engine::RaycastHit> h = surfaceAt(from + (screenPoint - from) * mid);
        if (h && wholeAt(*h)) {
            best = h;
            lo = mid;
        } else {
            hi = mid;
        }
    }
    if (!best) return false;
    sitAt(*best);
    return true;
}

bool ProjectOnMesh::PutOn() {
    const engine::Camera* c = cam.get();
    if (!c) return false;
    const engine::Vec3 s = c->worldToScreenPoint(transform().position());
    const std::optional<engine::RaycastHit> hit = surfaceAt({s.x, s.y});
    if (!hit) return false;
    sitAt(*hit);
    if (engine::GameObject* card = plane.get()) card->setActive(false);
    return true;
}

void ProjectOnMesh::onPointerDown() {
    // A press meant for a button that lies over the decoration does not pick it up.
    if (!inItsPhase() || OverButton::isOver()) return;
    held_ = true;
    if (TrashDecoration* t = trash.get()) t->currentDeco = &gameObject();
    if (DecorationManager* manager = DecorationManager::instance()) manager->SetNewDeco(&gameObject());
    if (engine::GameObject* p = plane.get()) p->setActive(false);
}

void ProjectOnMesh::onPointerDrag() {
    if (!held_ || !inItsPhase()) return;
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    if (in) DragTo(in->pointer().position);
}

void ProjectOnMesh::onPointerUp() {
    if (!inItsPhase()) return;
    const bool wasHeld = std::exchange(held_, false);
    TrashDecoration* t = trash.get();
    if (wasHeld && t && t->mouseIsOver) {
        placed_ = false;  // gone from the garment now, though the object lasts to the frame's end
        engine::scenes().destroy(gameObject());
    }
    if (t) t->currentDeco = nullptr;
}

}  // namespace thimble
