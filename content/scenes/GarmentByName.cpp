/*
 * Loads the whole Clothes folder and compares paths exactly, so upper and lower case matter. The
 * paths passed over are gathered on the way, ready for the error text if nothing matches.
 */
#include "content/scenes/GarmentByName.h"

#include "engine/assets/assets.h"
#include "game/levelflow/ClothingArticle.h"

namespace thimble::content {

ClothingArticle* findGarment(const std::string& name, std::string& error) {
    std::vector<ClothingArticle*> all;
    try {
        all = engine::assets::database().loadAll<ClothingArticle>("Clothes");
    } catch (const engine::assets::AssetError& e) {
        error = std::string("the garments did not load (") + e.what() + ")";
        return nullptr;
    }
    // A prefix test: "Coat" becomes "Clothes/Coat", while "Clothes/Coat" stays as it is.
    const std::string wanted = name.rfind("Clothes/", 0) == 0 ? name : "Clothes/" + name;
    std::string known;
    for (ClothingArticle* garment : all) {
        if (!garment) continue;
        // The first match wins, and `error` is left untouched.
        if (garment->path() == wanted) return garment;
        known += (known.empty() ? "" : ", ") + garment->path();
    }
    error = "there is no garment " + wanted + "; the Clothes folder holds " +
            (known.empty() ? std::string("none") : known);
    return nullptr;
}

}  // namespace thimble::content
