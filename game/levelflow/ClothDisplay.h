#pragma once
// Chooses the level's garment among the unlocked ones before the game manager builds its phases,
// and dresses the scene in it: the garment's colours go to the shaders, its sky to the cameras.

#include <vector>

#include "engine/core/core.h"
#include "game/levelflow/ClothingArticle.h"

namespace thimble {

class ClothDisplay : public engine::Component {
public:
    /// Every garment of "Clothes", in the folder's order, read once on first use. Write: replaces it.
    std::vector<ClothingArticle*>& clothesList();
    void setClothesList(std::vector<ClothingArticle*> value);

    /// Authored; nothing reads it.
    int32_t index = 0;
    /// The garment shown, taken from the game manager when enabled.
    ClothingArticle* cloth = nullptr;
    /// Authored; nothing reads them.
    engine::Ref<engine::GameObject> brokenClothes;
    engine::Ref<engine::GameObject> fixedClothes;

    /// One of the garments whose unlock level the player has reached, drawn at random; nullptr when
    /// none is unlocked.
    ClothingArticle* SelectRandomUnlockedArticle();

    /// Its creation step runs before the game manager's, which builds the phases from the garment.
    int executionOrder() const override { return -100; }

protected:
    /// Hands the chosen garment to the game manager. A garment the manager already holds was chosen
    /// from outside the game (the command line's --garment) and is kept.
    void onCreate() override;
    /// Publishes "_MainColor", "_DustColor", "_StainsColor", "_WetColor", "_DarkColor" and
    /// "_StitchesColor", then the sky.
    void onEnable() override;

private:
    std::vector<ClothingArticle*> clothesListR;
    bool clothesLoaded_ = false;
};

}  // namespace thimble
