#include "content/scenes/StainStation.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/scenes/PaintMaskRig.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopSet.h"
#include "content/scenes/StationLayers.h"
#include "content/scenes/ToolMeshes.h"
#include "engine/physics/physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stations/masks/ReplaceShader.h"
#include "game/stations/sewing/StitchesDouble.h"
#include "game/stations/stains/SpongeDrag.h"
#include "game/stations/stains/SpongeSpritePerspectiveCorrection.h"
#include "game/stations/stains/StainManager.h"
#include "game/stations/stains/StainSpots.h"

namespace thimble::content {

using namespace engine;

namespace {

// The sponge's slope: (x, 0.5 y + 9, 2 y - 28) for a finger at world height y. Dragging it does not
// jump where the finger's height is the sponge's own: y = 18, so z = 8.
const Vec3 kFixedPoint{0.0f, 18.0f, 8.0f};
const float kTiltDegrees = glm::degrees(std::atan(0.25f));  // 1 up for every 4 along
const Vec3 kUpSlope = glm::normalize(Vec3(0.0f, 1.0f, 4.0f));
const Vec3 kNormal = glm::normalize(Vec3(0.0f, 4.0f, -1.0f));  // out of the slope, towards the eye

constexpr float kGarmentScale = 2.4f;
// The garment lies a quarter unit up the slope from the fixed point, so that the sponge can rest at
// the fixed point beside it (clear of its body and sleeve) and be picked up without a jump.
constexpr float kGarmentUpSlope = 0.25f;
// Below the sponge's slope by the sponge's half height and a little, so it never sinks into the cloth.
constexpr float kGarmentBelow = 0.19f;
constexpr float kGarmentThickness = 0.03f;  // in the garment's own units
const Vec3 kSpongeRest{1.7f, 18.0f, 8.0f};

// The projection camera stands this far above the slope, looking straight down onto it.
constexpr float kProjectionHeight = 10.0f;
// Seen from the player's camera at 60 degrees down a finger moving up the screen moves the sponge
// up the screen about as far: (0.5 cos 60 + 2 sin 60) cos 60 is 0.99.
constexpr float kViewPitch = 60.0f;
constexpr float kViewDistance = 8.5f;

// Up the slope from the fixed point: the table's near and far edges.
constexpr float kTableNearEdge = -6.5f;  // below the bottom of the tallest screens
constexpr float kTableFarEdge = 2.45f;

const Color kTableTop{0.86f, 0.64f, 0.45f, 1.0f};
const Color kWallTile{0.93f, 0.95f, 0.90f, 1.0f};
const Color kWallGrout{0.80f, 0.84f, 0.78f, 1.0f};
const Color kTowel{0.98f, 0.96f, 0.91f, 1.0f};
const Color kTowelStripe{0.55f, 0.78f, 0.86f, 1.0f};
const Color kSponge{1.0f, 0.83f, 0.28f, 1.0f};
const Color kScrub{0.30f, 0.68f, 0.40f, 1.0f};

/// A point on the slope's plane: `along` up the slope from the fixed point, `above` out of it.
Vec3 onSlope(float x, float along, float above) {
    return kFixedPoint + Vec3(x, 0.0f, 0.0f) + kUpSlope * along + kNormal * above;
}

}  // namespace

StainStation buildStainStation(const StationSite& site) {
    Scene& s = site.scene;
    StainStation st;
    std::vector<GameObject*> besideButtons;
    GameObject* root = s.createObject("StainStation");
    const Vec3 slope{-kTiltDegrees, 0.0f, 0.0f};        // a box's y out of the slope
    const Vec3 flat{90.0f - kTiltDegrees, 0.0f, 0.0f};  // a flat shape's front (-z) out of the slope

    // The work table and a towel on it.
    // The work table, and the tiled wall it stands against. The laundry's view beside the station
    // looks up under it: the table is a thin top whose far edge, and the wall's foot, stay above the
    // top of that view.
    prop(s, "StainTable", root,
         share(MeshBuilder::roundedBox({9.0f, 0.05f, kTableFarEdge - kTableNearEdge}, 0.02f)), kTableTop,
         onSlope(0.0f, (kTableFarEdge + kTableNearEdge) * 0.5f, -kGarmentBelow - 0.095f), slope);
    const Vec3 wallFoot = onSlope(0.0f, kTableFarEdge, -kGarmentBelow - 0.1f);
    GameObject* wall = createProp(s, {.name = "StainWall",
                                      .parent = root,
                                      .mesh = share(MeshBuilder::box({9.0f, 6.0f, 0.2f})),
                                      .color = kWallTile,
                                      .position = wallFoot + Vec3(0.0f, 3.0f, 0.15f),
                                      .shader = "unlit"});
    Mesh grout("Grout");
    for (int i = 1; i < 6; ++i)
        grout.append(MeshBuilder::box({9.0f, 0.05f, 0.02f}),
                     glm::translate(Mat4(1.0f), Vec3(0.0f, -3.0f + static_cast<float>(i) * 0.95f, 0.0f)));
    for (int i = 0; i < 8; ++i)
        grout.append(MeshBuilder::box({0.05f, 6.0f, 0.02f}),
                     glm::translate(Mat4(1.0f), Vec3(-3.8f + static_cast<float>(i) * 1.1f, 0.0f, 0.0f)));
    createProp(s, {.name = "WallGrout",
                   .parent = wall,
                   .mesh = share(std::move(grout)),
                   .color = kWallGrout,
                   .position = {0.0f, 0.0f, -0.11f},
                   .shader = "unlit"});
    GameObject* towel =
        prop(s, "StainTowel", root, share(MeshBuilder::roundedBox({5.2f, 0.03f, 4.9f}, 0.012f)), kTowel,
             onSlope(0.0f, kGarmentUpSlope, -kGarmentBelow - 0.055f), slope);
    for (float side : {-1.0f, 1.0f})
        prop(s, "TowelStripe", towel, share(MeshBuilder::box({5.2f, 0.034f, 0.18f})), kTowelStripe,
             {0.0f, 0.0f, side * 2.1f});
    // A bowl of suds and a bar of soap at the table's near corners, either side of the Done button.
    GameObject* bowl = prop(s, "SudsBowl", root, share(MeshBuilder::cylinder(0.5f, 0.4f, 40)), palette::sky,
                            onSlope(-1.75f, -2.75f, -kGarmentBelow), slope);
    Mesh suds("Suds");
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        suds.append(MeshBuilder::sphere(0.13f + 0.03f * static_cast<float>(i % 3), 16, 10),
                    glm::translate(Mat4(1.0f), Vec3(0.27f * std::cos(a), 0.22f, 0.27f * std::sin(a))));
    }
    prop(s, "Suds", bowl, share(std::move(suds)), palette::white, Vec3(0.0f));
    besideButtons.push_back(bowl);
    besideButtons.push_back(prop(s, "Soap", root, share(MeshBuilder::roundedBox({0.7f, 0.22f, 0.45f}, 0.1f)),
                                 Color{0.98f, 0.74f, 0.80f, 1.0f},
                                 onSlope(1.75f, -2.75f, -kGarmentBelow + 0.02f),
                                 Vec3(-kTiltDegrees, 20.0f, 0.0f)));

    // The garment's double, its collar up the slope.
    const GarmentShape& shape = *site.shape;
    const Vec4 bounds = shape.bounds();
    const float bboxMiddle = (bounds.y + bounds.w) * 0.5f;
    GameObject* garment =
        prop(s, "StainGarment", root, share(MeshBuilder::extrude(shape.outline, kGarmentThickness, 0.012f)),
             palette::sky, onSlope(0.0f, kGarmentUpSlope - bboxMiddle * kGarmentScale, -kGarmentBelow), flat,
             Vec3(kGarmentScale));
    garment->layer = layers::kStainGarment;
    st.garment = garment;

    GameObject* stains = s.createObject("Stains", garment);
    auto* spots = stains->addComponent<StainSpots>();
    spots->outline = shape.outline;
    spots->area = shape.stainArea;
    spots->margin = shape.stainMargin;
    spots->sprites = {"Sprites/Stains/blot_0", "Sprites/Stains/blot_1", "Sprites/Stains/blot_2"};
    spots->z = -kGarmentThickness * 0.5f - 0.006f;
    for (int i = 0; i < 4; ++i) {
        GameObject* stain = s.createObject("Stain" + std::to_string(i), stains);
        stain->layer = layers::kStainGarment;
        stain->addComponent<SpriteRenderer>();
    }

    // The paint mask and its camera, straight above the slope; the volume is the garment's outline
    // and a little around it, and depth around the slope's plane.
    PaintMaskRigDef maskDef = PaintMaskRigDef::stains(root, garment, shape);
    maskDef.position = onSlope(0.0f, 0.0f, kProjectionHeight);
    maskDef.eulerDegrees = flat;
    maskDef.garmentScale = kGarmentScale;
    maskDef.middle = kGarmentUpSlope;
    maskDef.depth = kProjectionHeight + kGarmentBelow * 0.8f;
    const PaintMaskRig rig = createPaintMaskRig(s, maskDef);
    GameObject* projection = rig.projection;
    st.projection = projection;

    // The stains' sprites give way to the mask once the phase has drawn them into it.
    GameObject* managerObject = s.createObject("StainManager", root);
    auto* manager = managerObject->addComponent<StainManager>();
    manager->stainsParent = stains;
    manager->projCam = rig.camera;
    manager->mat = materialAsset("Materials/StainMask", rig.user);
    rig.swap->stainManager = manager;

    // The sponge: a yellow block with pores, its green scouring pad down on the cloth, resting
    // beside the garment on the slope.
    GameObject* sponge = s.createObject("Sponge", root);
    sponge->transform().setPosition(kSpongeRest);
    sponge->transform().setRotation(euler(slope));
    sponge->addComponent<BoxCollider>(Vec3(0.0f, 0.03f, 0.0f), Vec3(1.0f, 0.45f, 0.72f));
    auto* scrubbing = sponge->addComponent<SpongeDrag>();
    // A soft brush as the sponge goes over the cloth; held still it is quiet.
    dragSound(*sponge, "Audio/scrub", 0.12f, scrubbing->OnInitDrag, scrubbing->OnEndDrag);
    GameObject* body = prop(s, "SpongeBody", sponge, share(spongeFoamMesh({0.9f, 0.27f, 0.62f})), kSponge,
                            {0.0f, 0.05f, 0.0f});
    body->getComponent<MeshRenderer>()->material().setMainTexture({"Textures/sponge", nullptr});
    prop(s, "SpongeScrub", sponge, share(MeshBuilder::roundedBox({0.9f, 0.09f, 0.62f}, 0.035f)), kScrub,
         {0.0f, -0.125f, 0.0f});
    // Its mark in the mask, under the block where the view shows it.
    GameObject* markObject = s.createObject("SpongeMark", sponge);
    markObject->transform().setLocalRotation(euler(90.0f, 0.0f, 0.0f));
    auto* mark = markObject->addComponent<SpriteRenderer>();
    mark->sprite = "Sprites/Stains/sponge_mark";
    mark->size = {0.86f, 0.6f};
    paintsMask(rig, *markObject, *mark);
    // Half the pad's depth between prints: a quick stroke scrubs a band, not a row of pads.
    strokesMask(rig, *markObject, 0.3f, scrubbing->OnInitDrag, scrubbing->OnEndDrag);
    auto* correction = markObject->addComponent<SpongeSpritePerspectiveCorrection>();
    correction->parent = sponge;
    correction->amount = 0.02f;
    correction->amountY = 0.01f;

    // The player's view: 60 degrees down onto the middle of the garment.
    StationView view;
    view.phase = Phases::StainRemoval;
    view.lookAt = onSlope(0.0f, kGarmentUpSlope, -kGarmentBelow);
    const float pitch = glm::radians(kViewPitch);
    view.position = view.lookAt + Vec3(0.0f, std::sin(pitch), -std::cos(pitch)) * kViewDistance;
    view.framed = {garment, sponge};
    view.besideButtons = std::move(besideButtons);
    view.topBand = kPromptRow;
    st.description.views.push_back(std::move(view));

    for (GameObject* o : {garment, managerObject, sponge}) o->setActive(false);
    st.description.hiddenLayers = layers::bit(layers::kSpongeMark);  // the sponge's mark is the mask's alone
    st.description.groups.push_back({Phases::StainRemoval, {garment, managerObject, sponge, projection}});
    // The seams sewn on the counter stay in sight, half as thick as the counter's.
    addStitchesDouble(*garment, *site.garment, 0.015f);
    return st;
}

}  // namespace thimble::content
