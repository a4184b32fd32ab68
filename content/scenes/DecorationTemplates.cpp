#include "content/scenes/DecorationTemplates.h"

#include <memory>

#include "engine/core/core.h"
#include "engine/render/render.h"
#include "game/economy/DecorationInfo.h"

namespace thimble::content {

using namespace engine;

void registerDecorationTemplates() {
    const auto sticker = std::make_shared<Mesh>(MeshBuilder::quad(0.3f, 0.3f));
    for (const DecorationInfo* d : DecorationInfo::decorations()) {
        if (!d || !d->template_) continue;
        auto look = std::make_shared<Material>("unlit_transparent");
        look->setMainTexture(TextureRef{d->icon, {}});
        look->setRenderQueue(renderqueue::Transparent);
        const std::string name = d->decoName.empty() ? d->name() : d->decoName;
        scenes().registerPrefab(d->template_.name, [sticker, look, name](Scene& s) {
            GameObject* o = s.createObject("Decoration_" + name);
            auto* r = o->addComponent<MeshRenderer>();
            r->setSharedMesh(sticker);
            r->setSharedMaterial(look);
            return o;
        });
    }
}

}  // namespace thimble::content
