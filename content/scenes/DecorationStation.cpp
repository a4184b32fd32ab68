#include "content/scenes/DecorationStation.h"

#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopSet.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "game/economy/DecorationInfo.h"
#include "game/stations/decorating/DecorationManager.h"
#include "game/stations/decorating/DecorationProgress.h"
#include "game/stations/decorating/InstantiateDecoration.h"
#include "game/stations/decorating/TrashDecoration.h"
#include "game/ui/OverButton.h"

namespace thimble::content {

using namespace engine;

namespace {

constexpr float kSmallest = 0.5f;  // the size slider's range, as the decoration's own scale
constexpr float kLargest = 2.0f;
// Where a new decoration appears: this far from the garment towards the camera.
constexpr float kSpawnLift = 0.8f;

void buildButtons(Scene& s, GameObject* root, DecorationManager& manager) {
    // The list takes the finger, to scroll it, across the whole row.
    ui::Image* back = catchesPointer(uiImage(
        s, "DecorationList", root, Layout::at(0.5f, 0.0f, {0, 68}, {720, 136}), Color{1, 1, 1, 0.0f}));
    GameObject* view = &back->gameObject();
    view->addComponent<ui::RectMask>();
    view->addComponent<OverButton>();
    auto* scroll = view->addComponent<ui::ScrollRect>();
    scroll->vertical = false;
    GameObject* content =
        uiObject(s, "DecorationListContent", view, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    auto* row = content->addComponent<ui::LayoutGroup>();
    row->spacing = 12;
    row->padding = 20;
    scroll->content = &ui::RectTransform::of(*content);
    // One button a decoration of the catalogue, and a spare: buttons beyond it stay hidden.
    const size_t count = DecorationInfo::decorations().size() + 1;
    for (size_t k = 0; k < count; ++k) {
        const std::string name = "DecorationButton" + std::to_string(k);
        ui::Image* face = uiPanel(s, name, content, Layout::at(0, 0.5f, {0, 0}, {124, 124}), palette::white);
        GameObject* o = &face->gameObject();
        ui::Image* icon =
            uiImage(s, name + "Icon", o, Layout::at(0.5f, 0.5f, {0, 0}, {108, 108}), palette::white);
        icon->preserveAspect = true;
        auto* spawner = o->addComponent<InstantiateDecoration>();
        spawner->icon = icon;
        auto* tap = makeButton(*o);
        tap->targetGraphic = face;
        const Ref<InstantiateDecoration> target(spawner);
        tap->onClick.add([target] {
            if (target) target->OnClick();
        });
        manager.decorationButtons.emplace_back(spawner);
    }
}

ui::Slider* buildSizeSlider(Scene& s, GameObject* root, DecorationManager& manager) {
    // Across, beside Done at the right: in the bottom band, which the view keeps free of the
    // garment, so it covers none of a wide hem on any screen. Bigger towards the right.
    ui::Image* track = catchesPointer(uiPanel(
        s, "DecorationSize", root, Layout::at(1.0f, 0.0f, {-100, 214}, {140, 40}), Color{1, 1, 1, 0.92f}));
    GameObject* o = &track->gameObject();
    auto* slider = o->addComponent<ui::Slider>();
    slider->direction = ui::Slider::Direction::LeftToRight;
    slider->setMinValue(kSmallest);
    slider->setMaxValue(kLargest);
    slider->setValueWithoutNotify(1.0f);
    o->addComponent<OverButton>();
    ui::Image* fill = uiPanel(s, "DecorationSizeFill", o, Layout::fill(), palette::mint);
    slider->fillRect = &ui::RectTransform::of(fill->gameObject());
    GameObject* handleArea = uiObject(s, "DecorationSizeHandleArea", o, Layout::fill());
    ui::Image* handle = uiImage(s, "DecorationSizeHandle", handleArea,
                                Layout::at(0.5f, 0.5f, {0, 0}, {64, 64}), palette::white, sprites::circle);
    uiImage(s, "DecorationSizeDot", &handle->gameObject(), Layout::at(0.5f, 0.5f, {0, 0}, {34, 34}),
            palette::mint, sprites::circle);
    slider->handleRect = &ui::RectTransform::of(handle->gameObject());
    uiImage(s, "DecorationSizeBig", o, Layout::at(1.0f, 0.0f, {0, -34}, {44, 44}), palette::white,
            sprites::star);
    uiImage(s, "DecorationSizeSmall", o, Layout::at(0.0f, 0.0f, {0, -34}, {28, 28}), palette::white,
            sprites::star);
    const Ref<DecorationManager> target(&manager);
    slider->onValueChanged.add([target](float) {
        if (target) target->ChangeDecoSize();
    });
    return slider;
}

void buildTrash(Scene& s, GameObject* root) {
    // Large and round, by the thumb: a decoration let go over it is thrown away. Beside Done, in the
    // band the viewpoint keeps free of the garment, so it covers none of the hem on any shape.
    ui::Image* bin = catchesPointer(uiImage(s, "Trash", root, Layout::at(0.0f, 0.0f, {84, 196}, {128, 128}),
                                            palette::coral, sprites::circle));
    GameObject* o = &bin->gameObject();
    o->addComponent<TrashDecoration>();
    uiImage(s, "TrashIcon", o, Layout::at(0.5f, 0.5f, {0, 2}, {76, 76}), palette::white,
            "Sprites/Icons/trash");
}

GameObject* buildSurface(Scene& s, GameObject* garment) {
    // The garment's own triangles, for the decorations' rays alone.
    GameObject* surface = s.createObject("GarmentSurface", garment);
    surface->layer = kSurfaceLayer;
    if (const auto* r = garment->getComponent<MeshRenderer>())
        if (const auto& mesh = r->sharedMesh())
            surface->addComponent<MeshCollider>(mesh->vertices(), mesh->triangles());
    surface->setActive(false);
    return surface;
}

}  // namespace

StationDescription buildDecorationStation(const StationSite& site) {
    Scene& s = site.scene;
    GameObject* garment = site.garment;
    StationView view;
    view.phase = Phases::Decorate;
    view.position = kShopOrigin + Vec3(0.0f, 3.7f, -1.25f);
    view.lookAt = kShopOrigin + Vec3(0.0f, 0.0f, 0.1f);
    view.framedAlone = {garment};
    view.bottomBand = kStylingRow;
    const Vec3 eye = view.position;

    garment->layer = kGarmentLayer;
    GameObject* surface = buildSurface(s, garment);

    GameObject* root = uiObject(s, "DecorationStation", site.canvas, Layout::fill());
    keepToSafeArea(root);  // its list, slider and trash sit at the screen's edges
    auto* manager = root->addComponent<DecorationManager>();
    buildButtons(s, root, *manager);
    manager->sizeSlider = buildSizeSlider(s, root, *manager);
    buildTrash(s, root);
    root->addComponent<DecorationProgress>();

    const Vec3 on = garment->transform().position();
    const Vec3 spawn = on + glm::normalize(eye - on) * kSpawnLift;
    GameObject* at = marker(s, "DecorationSpawn", spawn, eye);
    manager->spawnPoint = at;

    root->setActive(false);
    StationDescription out;
    out.views.push_back(std::move(view));
    out.groups.push_back({Phases::Decorate, {root, surface}});
    return out;
}

}  // namespace thimble::content
