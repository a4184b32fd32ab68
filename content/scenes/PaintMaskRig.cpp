/*
 * Sets up the measuring of a station's work in a single texture that a camera paints, a checker
 * reads and the garment's look shows. A station takes a definition from one of the two presets,
 * adds its pose and volume, and passes it to createPaintMaskRig. The rig that comes back then goes
 * to paintsMask, which puts the tool's footprint on the layer the camera draws, and to
 * strokesMask, which ties that footprint's printing to the tool's drag events.
 */
#include "content/scenes/PaintMaskRig.h"

#include <algorithm>

#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopSet.h"
#include "content/scenes/StationLayers.h"
#include "game/levelflow/GarmentShape.h"
#include "game/stations/common/GarmentLook.h"
#include "game/stations/ironing/CameraProjIroning.h"
#include "game/stations/ironing/CheckIronCompleted.h"
#include "game/stations/masks/CameraProjection.h"
#include "game/stations/masks/MaskStroke.h"
#include "game/stations/masks/PaintMask.h"
#include "game/stations/masks/ReplaceShader.h"
#include "game/stations/stains/CheckStainCompleted.h"

namespace thimble::content {

using namespace engine;

namespace {

// The two layers are neighbouring plain ints, so swapping them compiles and makes the camera draw
// the garment's layer instead of the marks. Pose and volume keep the struct's defaults.
PaintMaskRigDef preset(PaintMaskRigDef::Work work, const char* name, const char* phase, int garmentLayer,
                       int markLayer, const char* user, GameObject* root, GameObject* garment,
                       const GarmentShape& shape) {
    PaintMaskRigDef def;
    def.work = work;
    def.name = name;
    def.root = root;
    def.garment = garment;
    // Only the address is kept: the shape must outlive the definition.
    def.shape = &shape;
    def.phase = phase;
    def.garmentLayer = garmentLayer;
    def.markLayer = markLayer;
    def.user = user;
    return def;
}

}  // namespace

PaintMaskRigDef PaintMaskRigDef::stains(GameObject* root, GameObject* garment, const GarmentShape& shape) {
    return preset(Work::Stains, "Stain", "StainRemoval", layers::kStainGarment, layers::kSpongeMark,
                  "the stain station", root, garment, shape);
}

PaintMaskRigDef PaintMaskRigDef::ironing(GameObject* root, GameObject* garment, const GarmentShape& shape) {
    return preset(Work::Ironing, "Iron", "Ironing", layers::kIronGarment, layers::kIronMark,
                  "the ironing station", root, garment, shape);
}

// Needs `def.garment` and `def.shape` set, as both are dereferenced unchecked.
PaintMaskRig createPaintMaskRig(Scene& s, const PaintMaskRigDef& def) {
    const bool stains = def.work == PaintMaskRigDef::Work::Stains;
    PaintMaskRig rig;
    rig.markLayer = def.markLayer;
    rig.user = def.user;

    GameObject* projection = s.createObject(def.name + "Projection", def.root);
    projection->transform().setPosition(def.position);
    projection->transform().setRotation(euler(def.eulerDegrees));
    rig.projection = projection;
    // Comes before the camera and the checker, which both take its texture.
    rig.mask = projection->addComponent<PaintMask>();
    auto* cam = projection->addComponent<Camera>();
    cam->setTargetTexture(rig.mask->texture());
    // Without a clear, marks from earlier frames stay in the mask and add up.
    cam->setClearFlags(ClearFlags::Nothing);
    cam->setBackgroundColor(Color::white());
    cam->setCullingMask(layers::bit(def.markLayer));
    cam->setDepth(-10.0f);
    rig.camera = cam;

    // The markers only carry the volume's numbers: sideways in x, up in z (negated), depth in y.
    // The volume is centred on the camera's axis across: as wide each way as the outline's wider side.
    const Vec4 bounds = def.shape->bounds();
    // For an outline from y -0.8 to 1.0 the middle is 0.1; with scale 2, `middle` 0.5 and margin
    // 0.04, upper is 2.34 and lower -1.34.
    const float bboxMiddle = (bounds.y + bounds.w) * 0.5f;
    // With x from -0.9 to 1.1, scale 2 and margin 0.04 this gives 2.24 on both sides.
    const float halfWidth = std::max(bounds.z, -bounds.x) * def.garmentScale + def.margin;
    const float upper = def.middle + (bounds.w - bboxMiddle) * def.garmentScale + def.margin;
    const float lower = def.middle + (bounds.y - bboxMiddle) * def.garmentScale - def.margin;
    GameObject* topLeft = s.createObject(def.name + "MarkerTopLeft", def.root);
    topLeft->transform().setPosition({halfWidth, def.depth, -upper});
    GameObject* bottomRight = s.createObject(def.name + "MarkerBottomRight", def.root);
    bottomRight->transform().setPosition({-halfWidth, def.depth, -lower});
    CameraProjection* fit =
        stains ? projection->addComponent<CameraProjection>() : projection->addComponent<CameraProjIroning>();
    fit->topLeft = topLeft;
    fit->bottomRight = bottomRight;

    // The cast gives both branches one type, since the two checkers are siblings.
    CoverageChecker* checker =
        stains ? static_cast<CoverageChecker*>(projection->addComponent<CheckStainCompleted>())
               : projection->addComponent<CheckIronCompleted>();
    checker->phase = def.phase;
    checker->paintMask = rig.mask->texture();

    auto* swap = projection->addComponent<ReplaceShader>();
    swap->replacementShader = stains ? "Mask/Coverage" : "Mask/Untreated";
    // The definition holds layer numbers, while the swap, like the culling mask, takes bits.
    swap->jacketMask = layers::bit(def.garmentLayer);
    swap->ironMask = layers::bit(def.markLayer);
    swap->phase = def.phase;
    swap->isStains = stains;
    rig.swap = swap;

    // The garment shows the mask: the stains left, or the creases left until it is ironed.
    rig.look = addGarmentLook(*def.garment, *def.shape);
    // Set for both kinds of work, whereas just one of the two masks below is assigned.
    rig.look->creasedUntilIroned = true;
    (stains ? rig.look->stainMask : rig.look->ironMask) = cam;
    return rig;
}

void paintsMask(const PaintMaskRig& rig, GameObject& footprint, Renderer& renderer) {
    footprint.layer = rig.markLayer;
    // If the material does not load, the renderer keeps the one it has, but the layer is already
    // changed.
    if (std::shared_ptr<Material> paint = materialAsset("Materials/MaskMark", rig.user))
        renderer.setSharedMaterial(paint);
}

// Call it once per footprint: a second call would add another MaskStroke and another pair of
// listeners.
void strokesMask(const PaintMaskRig& rig, GameObject& footprint, float spacing, Event<>& initDrag,
                 Event<>& endDrag) {
    auto* stroke = footprint.addComponent<MaskStroke>();
    stroke->camera = rig.camera;
    stroke->spacing = spacing;
    // The events may outlast the footprint, so the listeners hold a Ref and test it before each
    // use.
    const Ref<MaskStroke> pressing(stroke);
    initDrag.add([pressing] {
        if (pressing) pressing->beginStroke();
    });
    endDrag.add([pressing] {
        if (pressing) pressing->endStroke();
    });
}

}  // namespace thimble::content
