#include "content/scenes/ShopSet.h"

#include <cmath>

#include "content/scenes/SceneKit.h"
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
    // The room.
    prop(s, "Floor", root, share(MeshBuilder::plane(14, 14)), palette::peach, {0, -1.4f, 2});
    // The back wall is lit evenly, as by the shop's lamps, so it stays a bright backdrop.
    createProp(s, {.name = "BackWall",
                   .parent = root,
                   .mesh = share(MeshBuilder::box({14, 8, 0.2f})),
                   .color = palette::wall,
                   .position = {0, 2.2f, 4.2f},
                   .shader = "unlit"});
    GameObject* shelf = prop(s, "Shelf", root, share(MeshBuilder::roundedBox({3.6f, 0.12f, 0.6f}, 0.05f)),
                             palette::woodDark, {0, 2.3f, 3.9f});
    const Color folded[] = {palette::sky, palette::coral, palette::mint, palette::sun, palette::cream};
    for (int i = 0; i < 5; ++i) {
        prop(s, "FoldedCloth" + std::to_string(i), shelf,
             share(MeshBuilder::roundedBox({0.55f, 0.28f, 0.45f}, 0.08f)), folded[i],
             {-1.4f + 0.7f * static_cast<float>(i), 0.2f, 0.0f});
    }
    // A round window onto a summer sky.
    prop(s, "Window", root, share(MeshBuilder::cylinder(0.9f, 0.1f, 48)), palette::sky, {2.6f, 3.4f, 4.05f},
         {90, 0, 0});
    prop(s, "WindowFrame", root, share(MeshBuilder::cylinder(1.0f, 0.06f, 48)), palette::white,
         {2.6f, 3.4f, 4.1f}, {90, 0, 0});

    // The counter, its top at y = 0.
    prop(s, "Counter", root, share(MeshBuilder::roundedBox({4.4f, 1.4f, 2.0f}, 0.12f, 5)), palette::wood,
         {0, -0.7f, 0.3f});
    prop(s, "CounterMat", root, share(MeshBuilder::roundedBox({2.6f, 0.03f, 2.2f}, 0.015f)), palette::mint,
         {0, 0.015f, 0.1f});

    // The garment, flat on the mat, its top towards the customer.
    set.garment = prop(s, "Garment", root, share(MeshBuilder::extrude(shirtOutline(), 0.06f, 0.02f)),
                       palette::sky, {0, 0.07f, 0.05f}, {90, 0, 0}, Vec3(1.15f));
    addShirtLook(*set.garment);
    // Marks on the garment (in its own x-y plane; negative z is its upper face).

    // Tools, each off until its phase.
    return set;
}

}  // namespace thimble::content
