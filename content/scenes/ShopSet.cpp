#include "content/scenes/ShopSet.h"

#include <cmath>

#include "content/scenes/GarmentLook.h"
#include "content/scenes/SceneKit.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace thimble::content {

using namespace engine;

namespace {

std::shared_ptr<Mesh> share(Mesh m) {
    return std::make_shared<Mesh>(std::move(m));
}

}  // namespace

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

namespace {

std::vector<Vec2> starOutline(float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 5.0f + 3.14159265f / 2.0f;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

}  // namespace

ShopSet buildShopSet(Scene& s) {
    ShopSet set;
    // Everything stands under one root, away from the stations that work around the world origin.
    set.root = s.createObject("Shop");
    set.root->transform().setPosition(kShopOrigin);
    GameObject* const root = set.root;
    // The room.
    prop(s, "Floor", root, share(MeshBuilder::plane(14, 14)), palette::peach, {0, -1.4f, 2});
    // The back wall is lit evenly, as by the shop's lamps, so it stays a bright backdrop.
    GameObject* wall =
        prop(s, "BackWall", root, share(MeshBuilder::box({14, 8, 0.2f})), palette::wall, {0, 2.2f, 4.2f});
    wall->getComponent<MeshRenderer>()->material().setShader("unlit");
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
    set.tear = prop(s, "Tear", set.garment, share(MeshBuilder::roundedBox({0.06f, 0.7f, 0.02f}, 0.01f)),
                    palette::ink, {0.38f, -0.25f, -0.035f});

    // The customer behind the counter.
    set.customer = s.createObject("Customer", root);
    set.customer->transform().setLocalPosition({0, 0, 2.9f});
    prop(s, "Body", set.customer,
         share(MeshBuilder::lathe({{0, -1.4f},
                                   {0.5f, -1.4f},
                                   {0.56f, -1.0f},
                                   {0.58f, -0.4f},
                                   {0.57f, 0.1f},
                                   {0.53f, 0.4f},
                                   {0.44f, 0.58f},
                                   {0.28f, 0.69f},
                                   {0.12f, 0.74f},
                                   {0, 0.75f}},
                                  48)),
         palette::coral, {0, 0, 0});
    prop(s, "Collar", set.customer, share(MeshBuilder::cylinder(0.17f, 0.08f, 32)), palette::white,
         {0, 0.74f, 0});
    for (float side : {-1.0f, 1.0f}) {
        GameObject* arm = prop(s, side < 0 ? "ArmLeft" : "ArmRight", set.customer,
                               share(MeshBuilder::cylinder(0.12f, 0.8f, 24, false)), palette::coral,
                               {0.58f * side, -0.02f, 0}, {0, 0, 9.0f * side});
        prop(s, "Shoulder", arm, share(MeshBuilder::sphere(0.12f, 20, 12)), palette::coral, {0, 0.4f, 0});
        prop(s, "Hand", arm, share(MeshBuilder::sphere(0.13f, 16, 10)), Color{0.98f, 0.80f, 0.66f, 1},
             {0, -0.45f, 0});
    }
    prop(s, "Head", set.customer, share(MeshBuilder::sphere(0.36f)), Color{0.98f, 0.80f, 0.66f, 1},
         {0, 1.08f, 0});
    prop(s, "Hair", set.customer, share(MeshBuilder::sphere(0.38f)), Color{0.42f, 0.26f, 0.18f, 1},
         {0, 1.2f, 0.08f}, {0, 0, 0}, {1.0f, 0.8f, 1.0f});
    prop(s, "EyeLeft", set.customer, share(MeshBuilder::sphere(0.045f, 12, 8)), palette::ink,
         {-0.12f, 1.12f, -0.33f});
    prop(s, "EyeRight", set.customer, share(MeshBuilder::sphere(0.045f, 12, 8)), palette::ink,
         {0.12f, 1.12f, -0.33f});
    prop(s, "Smile", set.customer, share(MeshBuilder::roundedBox({0.16f, 0.035f, 0.03f}, 0.015f)),
         palette::coral, {0, 0.97f, -0.34f});

    // Tools, each off until its phase.
    set.needle = s.createObject("Needle", root);
    set.needle->transform().setLocalPosition({0.62f, 0.35f, -0.35f});
    set.needle->transform().setRotation(euler(0, 0, -35));
    prop(s, "NeedleShaft", set.needle, share(MeshBuilder::cylinder(0.028f, 0.9f, 12)),
         Color{0.82f, 0.84f, 0.88f, 1}, {0, 0, 0});
    prop(s, "NeedleEye", set.needle, share(MeshBuilder::sphere(0.06f, 16, 10)), palette::coral,
         {0, 0.46f, 0});
    set.stamp = prop(s, "Stamp", root, share(MeshBuilder::cylinder(0.18f, 0.3f, 32)), palette::mint,
                     {0.9f, 0.3f, -0.5f});
    set.sticker =
        prop(s, "Sticker", root, share(MeshBuilder::extrude(starOutline(0.22f, 0.1f), 0.04f, 0.01f)),
             palette::sun, {0.85f, 0.1f, -0.55f}, {90, 0, 0});
    for (GameObject* tool : {set.needle, set.tear, set.stamp, set.sticker}) tool->setActive(false);
    return set;
}

}  // namespace thimble::content
