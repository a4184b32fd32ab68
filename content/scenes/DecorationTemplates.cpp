#include "content/scenes/DecorationTemplates.h"

#include <memory>

#include "content/scenes/DecorationStation.h"
#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "game/economy/DecorationInfo.h"
#include "game/stations/patterns/ProjectOnMesh.h"

namespace thimble::content {

using namespace engine;

namespace {

// The sticker's side in the decoration's own units, and in the world at the scale of 1 (the garment
// it hangs under is 1.15 times the world; the projector does not take its object's scale).
constexpr float kSide = 0.3f;
constexpr float kWorldSide = kSide * 1.15f;
// The projector stands this far out from the decoration's point, looking back at the cloth; its
// box reaches as far again into it (the decorations grow to twice their size).
constexpr float kStandOff = 0.18f;
constexpr float kReach = 0.7f;

}  // namespace

std::string stickerOf(const std::string& icon) {
    const size_t slash = icon.find_last_of('/');
    return "Sprites/Decorations/" + (slash == std::string::npos ? icon : icon.substr(slash + 1));
}

void registerDecorationTemplates() {
    for (const DecorationInfo* d : DecorationInfo::decorations()) {
        if (!d || !d->template_) continue;
        const std::string picture = stickerOf(d->icon);
        // The sticker's picture goes by the icon's name; without a file it is drawn plain.
        assets::database().notePicture(d->path() + ".json", "icon", picture + ".png");
        auto decal = std::make_shared<Material>("Projector/Decal");
        decal->setMainTexture(TextureRef{picture, {}});
        const std::string name = d->decoName.empty() ? d->name() : d->decoName;
        scenes().registerPrefab(d->template_.name, [decal, picture, name](Scene& s) {
            GameObject* o = s.createObject("Decoration_" + name);
            // What the finger picks up: a thin box over the sticker, standing off the cloth.
            o->addComponent<BoxCollider>(Vec3(0.0f, 0.0f, 0.02f), Vec3(kSide * 1.1f, kSide * 1.1f, 0.1f));

            GameObject* eye = s.createObject("Projector", o);
            eye->transform().setLocalPosition({0, 0, kStandOff});
            eye->transform().setLocalRotation(euler(0, 180, 0));
            auto* projector = eye->addComponent<Projector>();
            projector->setOrthographicSize(kWorldSide * 0.5f);
            projector->setNearClipPlane(0.0f);
            projector->setFarClipPlane(kReach);
            projector->setLayers(1 << kGarmentLayer);
            projector->setMaterial(decal);

            // A card facing the way the decoration faces, until it is put on the garment.
            GameObject* card = s.createObject("Plane", o);
            card->transform().setLocalRotation(euler(0, 180, 0));
            auto* sprite = card->addComponent<SpriteRenderer>();
            sprite->sprite = picture;
            sprite->size = {kSide, kSide};

            auto* placed = o->addComponent<ProjectOnMesh>();
            placed->layer = 1 << kSurfaceLayer;
            placed->proj = projector;
            placed->plane = card;
            return o;
        });
    }
}

}  // namespace thimble::content
