#include "content/scenes/WashStation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopSet.h"
#include "engine/physics/physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/stations/common/GarmentLook.h"
#include "game/stations/common/MoveTargetObject.h"
#include "game/stations/sewing/StitchesDouble.h"
#include "game/stations/washing/KeepHeightWithin.h"
#include "game/stations/washing/WashDepth.h"

namespace thimble::content {

using namespace engine;

namespace {

// The laundry stands to the right of the shop, its water surface at y = 0, so that the drag box
// (symmetric about the world origin) lets the garment go as deep below the surface as it hangs above.
constexpr float kX = 24.0f;
constexpr float kTankBottom = -13.0f;
constexpr float kTankHalfWidth = 3.4f;
constexpr float kTankHalfDepth = 1.7f;
// The garment hangs 5.4 units from its hanger: pushed 5.5 below the surface it is washed to the collar
// (or the waist). A garment taller than the T-shirt's 1.66 is hung smaller, to the same length.
constexpr float kGarmentScale = 3.25f;
constexpr float kTallest = 0.86f + 0.80f;
constexpr float kHang = kTallest * kGarmentScale;
constexpr float kRestHeight = kHang + 0.3f;

const Color kTile{0.86f, 0.93f, 0.96f, 1.0f};
const Color kGrout{0.74f, 0.84f, 0.89f, 1.0f};
const Color kWater{0.45f, 0.72f, 0.92f, 0.32f};
const Color kSurface{0.93f, 0.98f, 1.0f, 0.95f};
const Color kGlassEdge{0.96f, 0.98f, 1.0f, 1.0f};

void transparent(GameObject* o) {
    Material& m = o->getComponent<MeshRenderer>()->material();
    m.setShader("unlit_transparent");
    m.setRenderQueue(renderqueue::Transparent);
}

}  // namespace

WashStation buildWashStation(const StationSite& site) {
    Scene& s = site.scene;
    WashStation w;
    std::vector<GameObject*> framed;
    GameObject* root = s.createObject("Laundry");
    root->transform().setPosition({kX, 0.0f, 0.0f});

    // A tiled wall behind the tank.
    GameObject* wall = createProp(s, {.name = "LaundryWall",
                                      .parent = root,
                                      .mesh = share(MeshBuilder::box({32.0f, 30.0f, 0.2f})),
                                      .color = kGrout,
                                      .position = {0.0f, -3.0f, 3.5f},
                                      .shader = "unlit"});
    // The tiles as one mesh: one drawing for the whole wall rather than one for each tile. It was a
    // good part of a level's loading: made once for the process, when first drawn (a headless run
    // never draws it), and shared by every level.
    static const std::shared_ptr<Mesh> tiles = Mesh::deferred("Tiles", [] {
        const Mesh tileMesh = MeshBuilder::roundedBox({2.0f, 2.0f, 0.08f}, 0.12f);
        Mesh all("Tiles");
        for (int row = 0; row < 14; ++row)
            for (int col = 0; col < 15; ++col)
                all.append(tileMesh,
                           glm::translate(Mat4(1.0f), Vec3(-14.9f + 2.13f * static_cast<float>(col),
                                                           -14.0f + 2.13f * static_cast<float>(row), 0.0f)));
        return all;
    });
    createProp(s, {.name = "Tiles",
                   .parent = wall,
                   .mesh = tiles,
                   .color = kTile,
                   .position = {0.0f, 0.0f, -0.12f},
                   .shader = "unlit"});

    // The tank: a base, glass edges, the water and its bright surface line.
    framed.push_back(prop(
        s, "TankBase", root,
        share(MeshBuilder::roundedBox({2 * kTankHalfWidth + 0.5f, 0.5f, 2 * kTankHalfDepth + 0.5f}, 0.1f)),
        palette::woodDark, {0.0f, kTankBottom - 0.25f, 0.0f}));
    const float height = -kTankBottom + 0.6f;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            framed.push_back(prop(s, "TankEdge", root, share(MeshBuilder::box({0.14f, height, 0.14f})),
                                  kGlassEdge,
                                  {sx * kTankHalfWidth, kTankBottom + height * 0.5f, sz * kTankHalfDepth}));
    prop(s, "TankRim", root, share(MeshBuilder::box({2 * kTankHalfWidth + 0.14f, 0.14f, 0.14f})), kGlassEdge,
         {0.0f, 0.6f, -kTankHalfDepth});
    GameObject* water = prop(s, "Water", root,
                             share(MeshBuilder::box({2 * kTankHalfWidth, -kTankBottom, 2 * kTankHalfDepth})),
                             kWater, {0.0f, kTankBottom * 0.5f, 0.0f});
    transparent(water);
    GameObject* line = prop(s, "WaterLine", root, share(MeshBuilder::box({2 * kTankHalfWidth, 0.16f, 0.02f})),
                            kSurface, {0.0f, 0.0f, -kTankHalfDepth - 0.01f});
    transparent(line);

    // The garment on its hanger; the hanger is what moves and what the washing watches.
    w.hanger = s.createObject("WashGarment", root);
    w.hanger->transform().setLocalPosition({0.0f, kRestHeight, 0.0f});
    prop(s, "Hook", w.hanger, share(MeshBuilder::cylinder(0.06f, 0.7f, 12)), kGlassEdge, {0.0f, 0.35f, 0.0f});
    prop(s, "HangerBar", w.hanger, share(MeshBuilder::roundedBox({2.6f, 0.14f, 0.14f}, 0.06f)),
         palette::woodDark, {0.0f, 0.0f, 0.0f});
    // Hung by its top, the collar or the waistband, from the bar.
    const Vec4 bounds = site.shape->bounds();
    const float tall = bounds.w - bounds.y;
    const float scale = tall > kTallest ? kGarmentScale * kTallest / tall : kGarmentScale;
    GameObject* cloth =
        prop(s, "WashCloth", w.hanger, share(MeshBuilder::extrude(site.shape->outline, 0.06f, 0.02f)),
             palette::sky, {0.0f, -bounds.w * scale, 0.0f}, {0, 0, 0}, Vec3(scale));
    addGarmentLook(*cloth, *site.shape)->creasedUntilIroned = true;
    framed.push_back(w.hanger);
    const float hang = kHang;
    w.hanger->addComponent<BoxCollider>(Vec3(0.0f, -hang * 0.5f, 0.0f),
                                        Vec3(std::max(1.8f, bounds.z - bounds.x) * scale, hang, 0.8f));
    auto* move = w.hanger->addComponent<MoveTargetObject>();
    move->phase = "Cleaning";
    move->target = w.hanger;
    move->blockX = true;
    move->recover = true;
    // Splashes and bloops while the garment moves in the water (the dye bath is the same tank).
    ActionSound* splash = dragSound(*w.hanger, "Audio/water", 0.18f, move->OnInitDrag, move->OnEndDrag);
    const Ref<GameObject> hanger(w.hanger), surface(line);
    splash->when = [hanger, surface, hang] {
        return hanger && surface &&
               hanger->transform().position().y - hang < surface->transform().position().y;
    };

    GameObject* drops = s.createObject("Drops", w.hanger);
    drops->transform().setLocalPosition({0.0f, -hang, 0.0f});
    auto* ps = drops->addComponent<ParticleSystem>();
    ps->main().startLifetime = 0.8f;
    ps->main().startSpeed = 1.5f;
    ps->main().startSize = 0.16f;
    ps->main().startColor = Color{0.7f, 0.86f, 1.0f, 0.9f};
    ps->setEmissionRate(0.0f);

    auto* wash = s.createObject("Washing", root)->addComponent<WashDepth>();
    wash->phase = "Cleaning";
    wash->jacket = w.hanger;
    wash->waterLine = line;
    wash->drops = ps;

    // Framed so that the hook at rest sits below the level bar and the tank's floor near the bottom
    // edge, clear of the prompt: world y `top` at 76 % of the screen's height, `bottom` at 4 %.
    const float top = kRestHeight + 0.8f, bottom = kTankBottom - 0.3f;
    const float halfHeight = (top - bottom) / 1.44f;
    const float mid = top - 0.52f * halfHeight;
    const float distance = halfHeight / std::tan(glm::radians(26.0f));
    StationView view;
    view.phase = Phases::Cleaning;
    view.lookAt = {kX, mid, 0.0f};
    view.position = {kX, mid, -distance};
    view.framed = std::move(framed);
    view.topBand = kPromptRow;
    view.bottomBand = kDyeRow;
    w.description.views.push_back(std::move(view));
    // The hanger stops where the hem would touch the tank's floor, and a little above its rest: a
    // drag box made of the screen would move with the camera, which steps back on narrow phones.
    move->limitPercent = 0.0f;
    auto* keep = w.hanger->addComponent<KeepHeightWithin>();
    keep->lowest = kTankBottom + 0.4f + kHang;
    keep->highest = kRestHeight + 1.0f;
    // The seams sewn on the counter stay in sight, as thick as the counter's.
    addStitchesDouble(*cloth, *site.garment, 0.0f);
    return w;
}

}  // namespace thimble::content
