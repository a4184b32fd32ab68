#include "content/scenes/ShopSet.h"

#include <cmath>

#include "content/scenes/SceneKit.h"
#include "content/scenes/SetDressing.h"
#include "engine/render/MeshBuilder.h"
#include "game/levelflow/GarmentShape.h"
#include "game/stations/common/GarmentLook.h"

namespace thimble::content {

using namespace engine;

GarmentLook* addGarmentLook(GameObject& garment, const GarmentShape& shape) {
    auto* look = garment.addComponent<GarmentLook>();
    const Vec4 bounds = shape.bounds();
    look->heightRange = {bounds.y, bounds.w};
    look->outlineBounds = bounds;
    look->detailTexture = shape.detailTexture;
    look->creaseTexture = shape.creaseTexture;
    return look;
}

ShopSet buildShopSet(Scene& s, const GarmentShape& shape) {
    ShopSet set;
    // Everything stands under one root, away from the stations that work around the world origin.
    set.root = s.createObject("Shop");
    set.root->transform().setPosition(kShopOrigin);
    GameObject* const root = set.root;
    // The room, the shelf, the window and the counter (its top at y = 0).
    dressSet(s, kShopScenery, root);

    // The garment, flat on the mat, its top towards the customer.
    set.garment =
        prop(s, "Garment", root,
             share(MeshBuilder::extrude(shape.outline, kCounterGarmentThickness, kCounterGarmentRounding)),
             palette::sky, {0, 0.07f, 0.05f}, {90, 0, 0}, Vec3(1.15f));
    GarmentLook* look = addGarmentLook(*set.garment, shape);
    look->shape = &shape;  // the decorations stay on the flat of its upper face
    look->flatInset = kCounterGarmentRounding;
    // Marks on the garment (in its own x-y plane; negative z is its upper face).

    // Tools, each off until its phase.
    return set;
}

}  // namespace thimble::content
