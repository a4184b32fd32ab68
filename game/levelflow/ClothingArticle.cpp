#include "game/levelflow/ClothingArticle.h"

#include "game/economy/CatalogueCache.h"

namespace thimble {

namespace {
detail::CatalogueCache<std::vector<ClothingArticle*>> clothesR;
}  // namespace

std::vector<ClothingArticle*>& ClothingArticle::clothes() {
    return clothesR.get([] { return detail::loadFolder<ClothingArticle>("Clothes"); });
}

void ClothingArticle::read(engine::assets::Reader& reader) {
    reader.optionalRef("unlockInfo", unlockInfo);
    reader.optional("mesh", mesh);
    reader.optional("fixedMesh", fixedMesh);
    reader.optional("skinnedRenderer", skinnedRenderer);
    reader.optional("materials", materials);
    reader.optional("fixedMaterials", fixedMaterials);
    // Checked against the phases when a level starts, where a bad name can be reported as the
    // reason the level cannot run.
    reader.required("possiblePhases", possiblePhases);
    reader.optional("MainColor", MainColor);
    reader.optional("DustColor", DustColor);
    reader.optional("StainsColor", StainsColor);
    reader.optional("WetColor", WetColor);
    reader.optional("DarkColor", DarkColor);
    reader.optional("ThreadColor", ThreadColor);
    reader.optional("Skybox", Skybox);
    reader.optionalRef("shape", shape);
}

}  // namespace thimble
