#include "content/scenes/ShopSet.h"

#include <cmath>

#include "content/scenes/GarmentLook.h"
#include "content/scenes/SceneKit.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace thimble::content {

using namespace engine;

namespace {

std::shared_ptr<Mesh> share(Mesh m) { return std::make_shared<Mesh>(std::move(m)); }

}  // namespace

// A T-shirt seen from the front, one unit about 1.7 tall.
std::vector<Vec2> shirtOutline() {
    return {{-0.45f, -0.80f}, {0.45f, -0.80f}, {0.45f, 0.32f},  {0.64f, 0.16f}, {0.88f, 0.46f},
            {0.52f, 0.84f},   {0.19f, 0.86f},  {0.0f, 0.70f},   {-0.19f, 0.86f}, {-0.52f, 0.84f},
            {-0.88f, 0.46f},  {-0.64f, 0.16f}, {-0.45f, 0.32f}};
}

namespace {

std::vector<Vec2> ironOutline() {
    return {{-0.42f, -0.22f}, {0.30f, -0.22f}, {0.46f, -0.12f}, {0.52f, 0.0f},
            {0.44f, 0.14f},   {0.20f, 0.22f},  {-0.42f, 0.22f}};
}

}  // namespace

ShopSet buildShopSet(Scene& s) {
    ShopSet set;
    // The room.
    prop(s, "Floor", nullptr, share(MeshBuilder::plane(14, 14)), palette::peach, {0, -1.4f, 2});
    // The back wall is lit evenly, as by the shop's lamps, so it stays a bright backdrop.
    GameObject* wall = prop(s, "BackWall", nullptr, share(MeshBuilder::box({14, 8, 0.2f})), palette::wall, {0, 2.2f, 4.2f});
    wall->getComponent<MeshRenderer>()->material().setShader("unlit");
    GameObject* shelf = prop(s, "Shelf", nullptr, share(MeshBuilder::roundedBox({3.6f, 0.12f, 0.6f}, 0.05f)),
                             palette::woodDark, {0, 2.3f, 3.9f});
    const Color folded[] = {palette::sky, palette::coral, palette::mint, palette::sun, palette::cream};
    for (int i = 0; i < 5; ++i) {
        prop(s, "FoldedCloth" + std::to_string(i), shelf, share(MeshBuilder::roundedBox({0.55f, 0.28f, 0.45f}, 0.08f)),
             folded[i], {-1.4f + 0.7f * static_cast<float>(i), 0.2f, 0.0f});
    }
    // A round window onto a summer sky.
    prop(s, "Window", nullptr, share(MeshBuilder::cylinder(0.9f, 0.1f, 48)), palette::sky, {2.6f, 3.4f, 4.05f},
         {90, 0, 0});
    prop(s, "WindowFrame", nullptr, share(MeshBuilder::cylinder(1.0f, 0.06f, 48)), palette::white,
         {2.6f, 3.4f, 4.1f}, {90, 0, 0});

    // The counter, its top at y = 0.
    prop(s, "Counter", nullptr, share(MeshBuilder::roundedBox({4.4f, 1.4f, 2.0f}, 0.12f, 5)), palette::wood,
         {0, -0.7f, 0.3f});
    prop(s, "CounterMat", nullptr, share(MeshBuilder::roundedBox({2.6f, 0.03f, 2.2f}, 0.015f)), palette::mint,
         {0, 0.015f, 0.1f});

    // The garment, flat on the mat, its top towards the customer.
    set.garment = prop(s, "Garment", nullptr, share(MeshBuilder::extrude(shirtOutline(), 0.06f, 0.02f)),
                       palette::sky, {0, 0.07f, 0.05f}, {90, 0, 0}, Vec3(1.15f));
    set.garment->addComponent<GarmentLook>()->heightRange = {-0.80f, 0.86f};
    // Marks on the garment (in its own x-y plane; negative z is its upper face).
    set.stains = s.createObject("Stains", set.garment);
    const Vec3 stainSpots[] = {{-0.2f, 0.1f, -0.035f}, {0.15f, -0.4f, -0.035f}, {-0.05f, 0.5f, -0.035f}};
    for (int i = 0; i < 3; ++i)
        prop(s, "Stain" + std::to_string(i), set.stains, share(MeshBuilder::cylinder(0.11f + 0.03f * i, 0.01f, 24)),
             Color{0.55f, 0.42f, 0.30f, 1}, stainSpots[i], {90, 0, 0});
    set.wrinkles = s.createObject("Wrinkles", set.garment);
    for (int i = 0; i < 4; ++i)
        prop(s, "Wrinkle" + std::to_string(i), set.wrinkles, share(MeshBuilder::roundedBox({0.5f, 0.025f, 0.02f}, 0.01f)),
             Color{0.3f, 0.45f, 0.65f, 1}, {-0.1f + 0.05f * i, -0.5f + 0.3f * static_cast<float>(i), -0.035f},
             {0, 0, 12.0f * (i % 2 ? 1 : -1)});

    // Tools, each off until its phase.
    set.sponge = prop(s, "Sponge", nullptr, share(MeshBuilder::roundedBox({0.38f, 0.16f, 0.26f}, 0.06f)), palette::sun,
                      {0.8f, 0.2f, -0.5f});
    set.iron = s.createObject("Iron");
    set.iron->transform().setPosition({0.9f, 0.18f, -0.55f});
    prop(s, "IronBody", set.iron, share(MeshBuilder::extrude(ironOutline(), 0.22f, 0.05f)), palette::coral, {0, 0, 0},
         {90, 0, 0});
    prop(s, "IronHandle", set.iron, share(MeshBuilder::roundedBox({0.45f, 0.08f, 0.08f}, 0.035f)), palette::white,
         {-0.05f, 0.16f, 0});
    for (GameObject* tool : {set.sponge, set.stains, set.iron, set.wrinkles})
        tool->setActive(false);
    return set;
}

}  // namespace thimble::content
