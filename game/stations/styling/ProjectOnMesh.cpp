#include "game/stations/styling/ProjectOnMesh.h"

#include <utility>

#include "engine/input/Input.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/Phases.h"
#include "game/stations/styling/DecorationManager.h"
#include "game/stations/styling/TrashDecoration.h"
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

bool ProjectOnMesh::DragTo(engine::Vec2 screenPoint) {
    engine::Camera* c = cam.get();
    if (!c) return false;
    const engine::Ray ray = c->screenPointToRay(screenPoint);
    const std::optional<engine::RaycastHit> hit = engine::physics().raycast(ray, kReach, layer);
    if (!hit || hit->point == engine::Vec3(0.0f)) return false;
    transform().setPosition(hit->point);
    // Facing out along the surface, its top to the top of the screen, as a sticker is put on.
    transform().lookAt(hit->point + hit->normal, c->transform().up());
    placed_ = true;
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
