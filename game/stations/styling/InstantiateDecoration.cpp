/*
 * Spawns a decoration from the button's template and connects it to the rest of the station. The
 * position comes from the decoration manager's spawn point or from fixed defaults, and the parent
 * is the garment, whose children DecorationProgress counts. After a successful spawn the sound
 * plays, the decoration gets the current camera, the order is told, and the size slider takes it
 * over.
 */
#include "game/stations/styling/InstantiateDecoration.h"

#include "engine/math/math.h"
#include "engine/platform/platform.h"
#include "engine/render/TextureLibrary.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/stations/styling/DecorationManager.h"
#include "game/stations/styling/ProjectOnMesh.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

engine::GameObject* InstantiateDecoration::NewDeco() {
    const SetupInfo* setup = ResourcesManager::setup();
    // The vibration answers the tap itself, so it is felt even if the spawn then fails; the sound
    // waits for success.
    if (setup && setup->vibration()) engine::platform::haptics().transient(0.1f, 0.1f);
    GameManager* gm = GameManager::instance();
    DecorationManager* manager = DecorationManager::instance();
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
    if (auto* placed = deco->getComponent<ProjectOnMesh>()) placed->cam = gm ? gm->currentCam.get() : nullptr;
    // Without an icon the order is still told, with a null texture.
    if (PanelsManager* panels = PanelsManager::instance())
        if (OrderManager* order = panels->orderManager.get())
            order->DecorationSelected(icon ? engine::textureLibrary().find(icon->sprite) : nullptr);
    // From here the slider shows and changes the new decoration's size in place of the previous
    // one's.
    if (manager) manager->SetNewDeco(deco);
    return deco;
}

}  // namespace thimble
