#include "game/stations/patterns/ProjectOnMesh.h"

#include <utility>

#include "engine/input/Input.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GarmentShape.h"
#include "game/levelflow/Phases.h"
#include "game/stations/common/GarmentLook.h"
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

float ProjectOnMesh::reach() const {
    const engine::Projector* p = proj.get();
    if (!p) return 0.0f;
    return initProjSize > 0.0f ? initProjSize * transform().localScale().x : p->orthographicSize();
}

namespace {

/// The garment's outline and the sticker's reach in its units, when the garment has its outline.
struct Outline {
    const GarmentShape* shape = nullptr;
    const engine::Transform* at = nullptr;
    float units = 1.0f;  // world units to one of the outline's
    float inset = 0.0f;
};

Outline outlineOf(const engine::Ref<GarmentLook>& look) {
    const GarmentLook* l = look.get();
    if (!l || !l->shape || l->shape->outline.size() < 3) return {};
    const engine::Vec3 scale = l->transform().lossyScale();
    return {l->shape, &l->transform(), std::max(std::abs(scale.x), 1e-4f), l->flatInset};
}

}  // namespace

bool ProjectOnMesh::wholeAt(const engine::RaycastHit& hit) const {
    const engine::Camera* c = cam.get();
    const engine::Projector* p = proj.get();
    if (!c || !p) return true;
    const float r = reach();
    // The sticker's rim as the camera sees it about the point: every point of it must fall on the
    // garment, or the projector would draw part of the sticker into the air beside it.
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

std::optional<engine::RaycastHit> ProjectOnMesh::placeInside(engine::Vec2 screenPoint) const {
    const Outline o = outlineOf(garment);
    const engine::Camera* c = cam.get();
    if (!o.shape || !c) return std::nullopt;
    // Where the ray crosses the garment's own plane, in the outline's units: a finger beyond the
    // edge, or over the neck opening, still names the spot it means.
    const engine::Ray ray = c->screenPointToRay(screenPoint);
    const engine::Vec3 from = o.at->inverseTransformPoint(ray.origin);
    const engine::Vec3 to = o.at->inverseTransformPoint(ray.origin + ray.direction);
    if (std::abs(to.z - from.z) < 1e-6f) return std::nullopt;
    const float r = reach() / o.units + o.inset;
    // First about the garment's middle plane, then again in the plane of the face the first try
    // met, so that the spot is where it lands (the camera looks at the face at a slant).
    float faceZ = 0.0f;
    std::optional<engine::RaycastHit> hit;
    for (int pass = 0; pass < 2; ++pass) {
        const float t = (faceZ - from.z) / (to.z - from.z);
        const engine::Vec3 on = from + (to - from) * t;
        const std::optional<engine::Vec2> spot = o.shape->nearestPlaceFor({on.x, on.y}, r);
        if (!spot) return std::nullopt;
        const engine::Vec3 s = c->worldToScreenPoint(o.at->transformPoint({spot->x, spot->y, faceZ}));
        hit = surfaceAt({s.x, s.y});
        if (!hit) return std::nullopt;
        faceZ = o.at->inverseTransformPoint(hit->point).z;
    }
    return hit;
}

bool ProjectOnMesh::DragTo(engine::Vec2 screenPoint) {
    engine::Camera* c = cam.get();
    if (!c) return false;
    if (outlineOf(garment).shape) {
        const std::optional<engine::RaycastHit> inside = placeInside(screenPoint);
        if (!inside) return false;
        sitAt(*inside);
        return true;
    }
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
    const std::optional<engine::RaycastHit> hit =
        outlineOf(garment).shape ? placeInside({s.x, s.y}) : surfaceAt({s.x, s.y});
    if (!hit) return false;
    sitAt(*hit);
    if (engine::GameObject* card = plane.get()) card->setActive(false);
    return true;
}

bool ProjectOnMesh::Refit() {
    const engine::Camera* c = cam.get();
    if (!c || !placed_ || !outlineOf(garment).shape) return true;
    const engine::Vec3 s = c->worldToScreenPoint(transform().position());
    const std::optional<engine::RaycastHit> inside = placeInside({s.x, s.y});
    if (!inside) return false;
    sitAt(*inside);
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
