/*
 * Resolves a typed garment name to a loaded garment, accepting it with or without the folder
 * prefix, and otherwise fills `error` with the load failure or the list of known paths.
 */
#include "content/scenes/GarmentByName.h"

#include "engine/assets/assets.h"
#include "game/levelflow/ClothingArticle.h"

namespace thimble::content {

ClothingArticle* findGarment(const std::string& name, std::string& error) {
    const std::string wanted = name.rfind("Clothes/", 0) == 0 ? name : "Clothes/" + name;
    // The garment asked for by name is loaded by itself, so its own fault is what is reported.
    try {
        // Eight is the length of "Clothes/", so this looks for a further slash. A name with a
        // subfolder skips the direct load and is just compared with the list.
        if (wanted.find('/', 8) == std::string::npos)
            (void)engine::assets::database().load<ClothingArticle>(wanted);
    } catch (const engine::assets::AssetError& e) {
        error = e.what();
        return nullptr;
    }
    const std::vector<ClothingArticle*>& all = ClothingArticle::clothes();
    std::string known;
    for (ClothingArticle* garment : all) {
        if (!garment) continue;
        if (garment->path() == wanted) return garment;
        known += (known.empty() ? "" : ", ") + garment->path();
    }
    error = "there is no garment " + wanted + "; the Clothes folder holds " +
            (known.empty() ? std::string("none") : known);
    return nullptr;
}

}  // namespace thimble::content
