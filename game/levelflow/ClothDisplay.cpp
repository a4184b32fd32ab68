/*
 * Picks a garment at creation and, on enabling, copies its colours and sky into the global shader
 * state. The two steps meet only in the game manager's currentClothingArticle: onCreate fills it
 * when it is null and onEnable reads it back, so a garment that was already there is shown in the
 * same way.
 */
#include "game/levelflow/ClothDisplay.h"

#include "engine/assets/assets.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "game/levelflow/GameManager.h"
#include "game/util/TorvelUtils.h"

namespace thimble {

std::vector<ClothingArticle*>& ClothDisplay::clothesList() {
    // The flag, not an empty list, marks the load as done, so a list set to empty by
    // setClothesList stays empty. The assignment copies the catalogue's vector, and changes to the
    // copy leave the catalogue alone.
    if (!clothesLoaded_) {
        clothesLoaded_ = true;
        // A garment file that does not load is reported once, by the catalogue.
        clothesListR = ClothingArticle::clothes();
    }
    return clothesListR;
}

void ClothDisplay::setClothesList(std::vector<ClothingArticle*> value) {
    clothesListR = std::move(value);
    clothesLoaded_ = true;
}

ClothingArticle* ClothDisplay::SelectRandomUnlockedArticle() {
    std::vector<ClothingArticle*> unlocked;
    for (ClothingArticle* garment : clothesList())
        if (garment && (!garment->unlockInfo || garment->unlockInfo->isUnlock())) unlocked.push_back(garment);
    if (unlocked.empty()) return nullptr;
    // The upper bound has to be exclusive for the index to fit: three unlocked garments need a
    // draw of 0, 1 or 2.
    return unlocked[static_cast<size_t>(engine::random().range(0, static_cast<int>(unlocked.size())))];
}

void ClothDisplay::onCreate() {
    GameManager* gm = GameManager::instance();
    if (!gm) {
        engine::log().error("levelflow: the clothes display on \"" + gameObject().name +
                            "\" finds no game manager to hand the garment to");
        return;
    }
    if (!gm->currentClothingArticle) gm->currentClothingArticle = SelectRandomUnlockedArticle();
}

void ClothDisplay::onEnable() {
    const GameManager* gm = GameManager::instance();
    cloth = gm ? gm->currentClothingArticle : nullptr;
    if (!cloth) return;
    engine::ShaderGlobals& globals = engine::shaderGlobals();
    globals.setColor("_MainColor", cloth->MainColor);
    globals.setColor("_DustColor", cloth->DustColor);
    globals.setColor("_StainsColor", cloth->StainsColor);
    globals.setColor("_WetColor", cloth->WetColor);
    globals.setColor("_DarkColor", cloth->DarkColor);
    globals.setColor("_StitchesColor", cloth->ThreadColor);
    // The colours are already published here, so a garment without a sky still gets them.
    if (cloth->Skybox.empty()) return;
    try {
        if (const engine::MaterialAsset* sky =
                engine::assets::database().load<engine::MaterialAsset>(cloth->Skybox)) {
            globals.setSkybox(sky->material());
            return;
        }
        engine::log().error("levelflow: garment " + cloth->path() + " has Skybox \"" + cloth->Skybox +
                            "\", which is no material of the content; the sky stays as it was");
    } catch (const engine::assets::AssetError& e) {
        engine::log().error("levelflow: the sky of garment " + cloth->path() + " did not load (" + e.what() +
                            "); the sky stays as it was");
    }
}

}  // namespace thimble
