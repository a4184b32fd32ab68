/*
 * Makes decorations for the garment from a tray button, by tap or by drag. Both ways go through
 * NewDeco, which spawns the template under the garment, marks it as put on and passes it to the
 * decoration manager. A drag is settled once, at its start: if mostly sideways, its events are
 * forwarded to the surrounding scroll area; otherwise a new decoration follows the pointer until
 * release, where it may be thrown away. The flags set at the start steer the later drag events and
 * the click.
 */
#include "game/stations/decorating/InstantiateDecoration.h"

#include <cmath>
#include <utility>

#include "engine/math/math.h"
#include "engine/platform/platform.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/levelflow/GameManager.h"
#include "game/stations/common/GarmentLook.h"
#include "game/stations/decorating/DecorationManager.h"
#include "game/stations/decorating/TrashDecoration.h"
#include "game/stations/patterns/ProjectOnMesh.h"

namespace thimble {

engine::GameObject* InstantiateDecoration::NewDeco() {
    const SetupInfo* setup = ResourcesManager::setup();
    if (setup && setup->vibration()) engine::platform::haptics().transient(0.1f, 0.1f);
    GameManager* gm = GameManager::instance();
    DecorationManager* manager = DecorationManager::instance();
    // Pose used when there is no manager or the manager has no spawn point.
    engine::Vec3 position(0.0f, 2.0f, -1.0f);
    engine::Quat rotation = engine::euler(0.0f, 180.0f, 0.0f);
    if (engine::GameObject* at = manager ? manager->spawnPoint.get() : nullptr) {
        position = at->transform().position();
        rotation = at->transform().rotation();
    }
    engine::GameObject* deco =
        decoration.instantiate(position, rotation, gm ? gm->fixedCloth.get() : nullptr);
    if (!deco) {
        engine::log().error("stations: the decoration button \"" + gameObject().name +
                            "\" has no template \"" + decoration.name + "\" to spawn");
        return nullptr;
    }
    engine::platform::audio().playOneShot(kStickClip);
    if (auto* placed = deco->getComponent<ProjectOnMesh>()) {
        placed->cam = gm ? gm->currentCam.get() : nullptr;
        // On a garment that knows its outline it keeps inside it, off the neck opening too.
        if (engine::GameObject* cloth = gm ? gm->fixedCloth.get() : nullptr)
            placed->garment = cloth->getComponent<GarmentLook>();
        // The order hears of the decorations on the garment when the decorating ends.
        placed->kind = icon ? engine::textureLibrary().find(icon->sprite) : nullptr;
        // Tapped on, it sits on the garment as surely as one dragged there.
        placed->PutOn();
    }
    if (manager) manager->SetNewDeco(deco);
    return deco;
}

void InstantiateDecoration::OnClick() {
    // A press let go over its button after a drag clicks it too, just before the drag ends.
    if (dragging_) return;
    NewDeco();
}

engine::ui::ScrollRect* InstantiateDecoration::tray() const {
    // Starts at the parent and climbs, so the nearest enclosing ScrollRect wins.
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
        if (auto* scroll = t->gameObject().getComponent<engine::ui::ScrollRect>()) return scroll;
    return nullptr;
}

void InstantiateDecoration::onBeginDrag(const engine::ui::PointerEventData& data) {
    dragging_ = true;
    const engine::Vec2 way = data.position - data.pressPosition;
    engine::ui::ScrollRect* scroll = tray();
    // Only a move strictly more sideways than vertical scrolls: (30, 10) does, while (10, 30) or
    // an even (20, 20) carries a decoration. Without a tray every drag carries one. Signs drop
    // out, so a downward drag counts like an upward one.
    scrolling_ = scroll && std::abs(way.x) > std::abs(way.y);
    if (scrolling_) {
        scroll->onBeginDrag(data);
        return;
    }
    carried_ = NewDeco();
    if (engine::GameObject* deco = carried_.get())
        if (auto* placed = deco->getComponent<ProjectOnMesh>()) placed->DragTo(data.position);
}

void InstantiateDecoration::onDrag(const engine::ui::PointerEventData& data) {
    if (scrolling_) {
        if (engine::ui::ScrollRect* scroll = tray()) scroll->onDrag(data);
        return;
    }
    if (engine::GameObject* deco = carried_.get())
        if (auto* placed = deco->getComponent<ProjectOnMesh>()) placed->DragTo(data.position);
}

void InstantiateDecoration::onEndDrag(const engine::ui::PointerEventData& data) {
    dragging_ = false;
    // Reads the flag and clears it in one step, so the next drag starts unmarked on either path.
    if (std::exchange(scrolling_, false)) {
        if (engine::ui::ScrollRect* scroll = tray()) scroll->onEndDrag(data);
        return;
    }
    // The pointer is taken before the reference is emptied, since the trash test below still needs
    // the decoration.
    engine::GameObject* deco = carried_.get();
    carried_.reset();
    if (!deco) return;
    const auto* placed = deco->getComponent<ProjectOnMesh>();
    const TrashDecoration* bin = placed ? placed->trash.get() : nullptr;
    if (bin && bin->mouseIsOver) engine::scenes().destroy(*deco);
}

void InstantiateDecoration::onDisable() {
    // A drag cut off by disabling must leave no state behind: a dragging_ still set would make
    // OnClick ignore taps. Only the reference is dropped here; the decoration itself is not
    // destroyed.
    carried_.reset();
    scrolling_ = false;
    dragging_ = false;
}

}  // namespace thimble
