#include "content/scenes/ShopSet.h"

#include <cmath>

#include "content/scenes/SceneKit.h"
#include "content/scenes/SetDressing.h"
#include "engine/render/MeshBuilder.h"
#include "game/stations/common/GarmentLook.h"

namespace thimble::content {

using namespace engine;

// A T-shirt seen from the front, one unit about 1.7 tall.
std::vector<Vec2> shirtOutline() {
    return {{-0.45f, -0.80f}, {0.45f, -0.80f}, {0.45f, 0.32f}, {0.64f, 0.16f},  {0.88f, 0.46f},
            {0.52f, 0.84f},   {0.19f, 0.86f},  {0.0f, 0.70f},  {-0.19f, 0.86f}, {-0.52f, 0.84f},
            {-0.88f, 0.46f},  {-0.64f, 0.16f}, {-0.45f, 0.32f}};
}

GarmentLook* addShirtLook(GameObject& garment) {
    auto* look = garment.addComponent<GarmentLook>();
    look->heightRange = {-0.80f, 0.86f};
    look->outlineBounds = {-0.88f, -0.80f, 0.88f, 0.86f};
    look->detailTexture = "Textures/Garments/shirt_detail";
    look->creaseTexture = "Textures/Garments/shirt_creases";
    return look;
}

ShopSet buildShopSet(Scene& s) {
    ShopSet set;
    // Everything stands under one root, away from the stations that work around the world origin.
    set.root = s.createObject("Shop");
    set.root->transform().setPosition(kShopOrigin);
    GameObject* const root = set.root;
    // The room, the shelf, the window and the counter (its top at y = 0).
    dressSet(s, kShopScenery, root);

    // The garment, flat on the mat, its top towards the customer.
    set.garment = prop(s, "Garment", root, share(MeshBuilder::extrude(shirtOutline(), 0.06f, 0.02f)),
                       palette::sky, {0, 0.07f, 0.05f}, {90, 0, 0}, Vec3(1.15f));
    addShirtLook(*set.garment);
    // Marks on the garment (in its own x-y plane; negative z is its upper face).

    // Tools, each off until its phase.
    return set;
}

}  // namespace thimble::content
