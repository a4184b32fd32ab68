#include "content/scenes/IroningStation.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/PaintMaskRig.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SetDressing.h"
#include "content/scenes/ShopSet.h"
#include "content/scenes/StationFraming.h"
#include "content/scenes/StationLayers.h"
#include "content/scenes/ToolMeshes.h"
#include "engine/physics/physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/stations/common/GarmentLook.h"
#include "game/stations/common/MoveTargetObject.h"
#include "game/stations/ironing/Iron.h"
#include "game/stations/ironing/IronSkinSetter.h"
#include "game/stations/ironing/IroningVibration.h"
#include "game/stations/sewing/StitchesDouble.h"

namespace thimble::content {

using namespace engine;

namespace {

constexpr float kGarmentScale = 2.8f;
constexpr float kGarmentThickness = 0.03f;  // in the garment's own units
// The garment's front is this far behind the plane the iron moves in.
constexpr float kGarmentBehind = 0.03f;
constexpr float kViewDistance = 10.0f;
// The iron's middle stays this share of the screen from its middle to the edge (the drag box), so
// that all of the iron stays on the screen; it still reaches the sleeves' ends.
constexpr float kLimitPercent = 0.88f;
// It rests beside the garment's body, below the sleeve, where the finger finds it; beside a garment
// wider there (a skirt) it stands as far off its edge as off the T-shirt's.
const Vec3 kIronRest{2.05f, -1.05f, 0.0f};
constexpr float kIronHalfHeight = 0.75f;  // of its sole, nose to heel, and a little
constexpr float kIronClear = 0.5f;        // from its middle to the garment's edge

/// How far right the outline reaches between heights lo and hi.
float rightmostBetween(const std::vector<Vec2>& outline, float lo, float hi) {
    float right = -1e9f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a.y >= lo && a.y <= hi) right = std::max(right, a.x);
        for (const float y : {lo, hi})
            if ((a.y > y) != (b.y > y)) right = std::max(right, a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
    return right;
}

const Color kBoardCover{0.80f, 0.89f, 0.96f, 1.0f};
const Color kBoardEdge{0.97f, 0.98f, 1.0f, 1.0f};
const Color kSole{0.80f, 0.82f, 0.86f, 1.0f};
const Color kHandle{0.28f, 0.27f, 0.30f, 1.0f};
const Color kShell{0.44f, 0.66f, 0.86f, 1.0f};

// The station stands upright for the drag's plane z = 0, but shows a board lying under the lamp
// seen from above: its lit things take the light as if lying face up.
void lyingDown(Material& m) {
    m.setFloat("_LitLyingDown", 1.0f);
}

std::shared_ptr<Material> lit(const Color& c) {
    auto m = std::make_shared<Material>("lit");
    m->setColor(c);
    lyingDown(*m);
    return m;
}

/// A board standing in the x-y plane: straight sides, a round end at the bottom and a pointed one on top.
std::vector<Vec2> boardOutline(float halfWidth, float bottom, float top) {
    std::vector<Vec2> pts;
    const float nose = 2.6f;
    for (int i = 0; i <= 12; ++i) {  // the right side, bottom to the point
        const float t = static_cast<float>(i) / 12.0f;
        const float y = top - nose + nose * t;
        pts.push_back({halfWidth * std::pow(std::cos(t * 1.5707963f), 0.7f), y});
    }
    for (int i = 12; i >= 0; --i) {
        const float t = static_cast<float>(i) / 12.0f;
        pts.push_back({-halfWidth * std::pow(std::cos(t * 1.5707963f), 0.7f), top - nose + nose * t});
    }
    pts.push_back({-halfWidth, bottom});
    pts.push_back({halfWidth, bottom});
    return pts;
}

}  // namespace

std::vector<Vec2> ironSoleOutline() {
    std::vector<Vec2> pts;
    constexpr float kHalf = 0.45f, kBack = -0.6f, kNose = 0.75f;
    for (int i = 0; i <= 10; ++i) {  // the right side, from the back corner to the nose
        const float t = static_cast<float>(i) / 10.0f;
        const float y = kBack + 0.08f + (kNose - kBack - 0.08f) * t;
        const float w = y < 0.0f ? kHalf : kHalf * std::pow(std::cos(1.5707963f * y / kNose), 0.75f);
        pts.push_back({std::max(w, 0.02f), y});
    }
    for (int i = 10; i >= 0; --i) {
        const float t = static_cast<float>(i) / 10.0f;
        const float y = kBack + 0.08f + (kNose - kBack - 0.08f) * t;
        const float w = y < 0.0f ? kHalf : kHalf * std::pow(std::cos(1.5707963f * y / kNose), 0.75f);
        pts.push_back({-std::max(w, 0.02f), y});
    }
    pts.push_back({-kHalf + 0.08f, kBack});
    pts.push_back({kHalf - 0.08f, kBack});
    return pts;
}

StationDescription buildIroningStation(const StationSite& site, GameObject* stainGarment,
                                       GameObject* stainProjection) {
    Scene& s = site.scene;
    StationDescription out;
    GameObject* root = s.createObject("IroningStation");

    // The floor behind the board, planked; wide enough to fill the view on a tablet's wider screen
    // and a tall phone's wider lens, and narrow enough that the laundry's view beside it misses it.
    dressSet(s, kIroningScenery, root);
    prop(s, "BoardEdge", root, share(MeshBuilder::extrude(boardOutline(2.15f, -7.0f, 5.6f), 0.14f, 0.05f)),
         kBoardEdge, {0.0f, 0.0f, 0.24f});
    prop(s, "BoardCover", root, share(MeshBuilder::extrude(boardOutline(2.0f, -7.0f, 5.45f), 0.14f, 0.05f)),
         kBoardCover, {0.0f, 0.0f, 0.2f});

    // The garment's double, front towards the camera, its middle on the world's y = 0.
    const GarmentShape& shape = *site.shape;
    const Vec4 bounds = shape.bounds();
    const float bboxMiddle = (bounds.y + bounds.w) * 0.5f;
    const float halfThick = kGarmentThickness * 0.5f * kGarmentScale;
    GameObject* garment =
        prop(s, "IronGarment", root, share(MeshBuilder::extrude(shape.outline, kGarmentThickness, 0.012f)),
             palette::sky, {0.0f, -bboxMiddle * kGarmentScale, kGarmentBehind + halfThick}, Vec3(0.0f),
             Vec3(kGarmentScale));
    garment->layer = layers::kIronGarment;
    lyingDown(garment->getComponent<MeshRenderer>()->material());

    // The ironing mask's camera on the player's side; its volume is the garment's outline and
    // depth 10 ± 0.5 about the plane the iron moves in.
    PaintMaskRigDef maskDef = PaintMaskRigDef::ironing(root, garment, shape);
    maskDef.position = {0.0f, 0.0f, -kViewDistance};
    maskDef.garmentScale = kGarmentScale;
    maskDef.depth = kViewDistance;
    const PaintMaskRig rig = createPaintMaskRig(s, maskDef);
    // What the sponge left of the stains, taken over from the stain station's garment.
    if (stainGarment && stainProjection) {
        rig.look->stainMask = stainProjection->getComponent<Camera>();
        rig.look->stainMaskGarment = stainGarment;
    }

    // The iron: what the finger drags (and what buzzes), its model turning to face a point in front
    // of the board, and the footprint that presses the mask.
    GameObject* iron = s.createObject("Iron", root);
    // Beside a garment wider there (a skirt) it rests higher or lower, where it clears the edge, and
    // only when no height does, further out (the view then widens to keep it in the drag box).
    auto besideGarmentAt = [&](float y) {
        const float local = y / kGarmentScale + bboxMiddle;
        return rightmostBetween(shape.outline, local - kIronHalfHeight / kGarmentScale,
                                local + kIronHalfHeight / kGarmentScale) *
                   kGarmentScale +
               kIronClear;
    };
    Vec3 rest = kIronRest;
    bool clear = besideGarmentAt(rest.y) <= rest.x;
    for (int k = 1; k <= 8 && !clear; ++k)
        for (const float y :
             {kIronRest.y + 0.3f * static_cast<float>(k), kIronRest.y - 0.3f * static_cast<float>(k)})
            if (!clear && besideGarmentAt(y) <= kIronRest.x) {
                rest.y = y;
                clear = true;
            }
    if (!clear) rest.x = besideGarmentAt(rest.y);
    iron->transform().setPosition(rest);
    iron->addComponent<BoxCollider>(Vec3(0.0f, 0.05f, -0.3f), Vec3(1.05f, 1.5f, 0.7f));
    auto* move = iron->addComponent<MoveTargetObject>();
    move->phase = "Ironing";
    move->target = iron;
    move->limitPercent = kLimitPercent;
    iron->addComponent<IroningVibration>();
    // Steam puffs from the sole as it glides; a resting iron is quiet.
    dragSound(*iron, "Audio/steam", 0.2f, move->OnInitDrag, move->OnEndDrag);

    GameObject* lookPoint = s.createObject("IronLookPoint", root);
    lookPoint->transform().setPosition({0.0f, 0.0f, -12.0f});
    GameObject* model = s.createObject("IronModel", iron);
    auto* renderer = model->addComponent<MeshRenderer>();
    renderer->setSharedMesh(share(ironMesh(ironSoleOutline())));
    renderer->setSharedMaterials({lit(kSole), lit(kHandle), lit(kShell)});
    model->addComponent<Iron>()->point = lookPoint;
    model->addComponent<IronSkinSetter>();
    lyingDown(prop(s, "IronCord", model, share(ironCordMesh(ironSoleOutline())), kHandle, Vec3(0.0f))
                  ->getComponent<MeshRenderer>()
                  ->material());
    GameObject* footprint = s.createObject("IronFootprint", model);
    auto* sole = footprint->addComponent<MeshRenderer>();
    sole->setSharedMesh(share(MeshBuilder::extrude(ironSoleOutline(), 0.01f)));
    paintsMask(rig, *footprint, *sole);
    // A third of the sole's width between prints: a quick stroke irons a band, not a row of soles.
    strokesMask(rig, *footprint, 0.3f, move->OnInitDrag, move->OnEndDrag);

    StationView view;
    view.phase = Phases::Ironing;
    view.lookAt = {0.0f, 0.0f, 0.0f};
    view.position = {0.0f, 0.0f, -kViewDistance};
    view.framed = {garment, iron};
    view.topBand = kPromptRow;

    for (GameObject* o : {garment, model}) o->setActive(false);
    out.hiddenLayers = layers::bit(layers::kIronMark);  // the iron's footprint is the mask's alone
    out.groups.push_back({Phases::Ironing, {garment, iron, model, rig.projection}});
    // The drag box keeps the iron's middle within (2 * kLimitPercent - 1) of the way from the
    // screen's middle (the board's, where the camera looks) to its edges. The sole covers the
    // garment's edge from a little inside it, so the middle needs to reach that far in each way;
    // the view must then show that reach widened by the box's share.
    const Vec3 soleHalf = boundsOf(worldCorners(*footprint)).extents();
    const float share = 2.0f * kLimitPercent - 1.0f;
    for (const Vec3& c : worldCorners(*garment, false)) {
        auto in = [](float v, float by) { return std::copysign(std::max(std::fabs(v) - by, 0.0f), v); };
        view.besidePoints.push_back({in(c.x, soleHalf.x) / share, in(c.y, soleHalf.y) / share, c.z});
    }
    // The iron's rest inside the drag box too, so that taking it up does not pull it in.
    if (!clear) view.besidePoints.push_back({rest.x / share, rest.y / share, rest.z});
    out.views.push_back(std::move(view));
    // The seams sewn on the counter stay in sight, half as thick as the counter's.
    addStitchesDouble(*garment, *site.garment, 0.015f);
    return out;
}

}  // namespace thimble::content
