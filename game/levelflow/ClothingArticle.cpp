#include "game/levelflow/ClothingArticle.h"

namespace thimble {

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
}

}  // namespace thimble
