#include "content/scenes/DyeStation.h"

#include <algorithm>

#include "content/scenes/SceneKit.h"
#include "content/scenes/WashStation.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "engine/ui/Button.h"
#include "game/economy/ColorTrio.h"
#include "game/stations/dyeing/CameraMovementDye.h"
#include "game/stations/dyeing/ColorButton.h"
#include "game/stations/dyeing/ColorsManager.h"
#include "game/stations/dyeing/DyeCanvas.h"
#include "game/stations/dyeing/DyeDips.h"
#include "game/ui/OverButton.h"

namespace thimble::content {

using namespace engine;

namespace {

// The dye bath on the CPU: the colour being painted, solid, wherever the bath covers.
struct DyePaint {
    explicit DyePaint(const ShaderValues& v) : color(v.getColor("_CurrentColor")) { color.a = 1.0f; }
    BlendMode blend() const { return BlendMode::Replace; }
    [[gnu::always_inline]] bool shade(const Fragment&, Color& out) const {
        out = color;
        return true;
    }
    Color flatColor() const { return color; }
    Color color;
};

constexpr float kCameraBack = 6.0f;

GameObject* buildButtons(Scene& s, GameObject* canvas) {
    // Along the foot of the screen, under the thumb and clear of the tank and of Done. Seven names
    // side by side would be too small to read, so only the picked colour's is shown, on a card above
    // its button.
    GameObject* row = uiObject(s, "DyeButtons", canvas, Layout::at(0.5f, 0.0f, {0, 62}, {700, 120}));
    keepToSafeArea(row);
    row->addComponent<ColorsManager>();
    const std::vector<ColorTrio*>& trios = ColorTrio::colorTrios();
    constexpr float kNameWidth = 180.0f;
    ui::Image* nameCard =
        uiPanel(s, "DyeName", row, Layout::at(0.5f, 0.5f, {0, 46}, {kNameWidth, 40}), palette::cream);
    ui::Text* nameText = uiText(s, "DyeNameText", &nameCard->gameObject(),
                                {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, 0}}, "", 30, palette::ink);
    const Ref<GameObject> card(&nameCard->gameObject());
    const Ref<ui::Text> name(nameText);
    const float pitch =
        trios.size() > 1 ? std::min(100.0f, 660.0f / static_cast<float>(trios.size() - 1 + 1)) : 0.0f;
    for (size_t i = 0; i < trios.size(); ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(trios.size() - 1)) * pitch;
        ui::Image* rim = uiImage(s, "ColorButton_" + trios[i]->name(), row,
                                 Layout::at(0.5f, 0.5f, {x, -2}, {80, 80}), palette::white, sprites::circle);
        GameObject* o = &rim->gameObject();
        ui::Image* swatch = uiImage(s, "Swatch", o, Layout::at(0.5f, 0.5f, {0, 0}, {66, 66}), palette::white,
                                    sprites::circle);
        auto* colorButton = o->addComponent<ColorButton>();
        colorButton->image = swatch;
        colorButton->colorTrio = trios[i];
        auto* button = makeButton(*o);
        const Ref<ColorButton> pressed(colorButton);
        // Over its button, kept inside the row.
        const float cardX = std::clamp(x, -350.0f + kNameWidth / 2, 350.0f - kNameWidth / 2);
        const std::string colorName = trios[i]->colorName;
        button->onClick.add([pressed, card, name, cardX, colorName] {
            if (pressed) pressed->OnPress();
            if (card && name && !colorName.empty()) {
                name->text = colorName;
                ui::RectTransform::of(*card).anchoredPosition.x = cardX;
                card->setActive(true);
            }
        });
    }
    // Last in the row, so it lies over the buttons' rims; shown once a colour is picked.
    nameCard->transform().setParent(nullptr, false);
    nameCard->transform().setParent(&row->transform(), false);
    nameCard->gameObject().setActive(false);
    return row;
}

}  // namespace

StationDescription buildDyeStation(const StationSite& site, const WashStation& wash) {
    Scene& s = site.scene;
    shadingLibrary().add<DyePaint>("Dye/Paint");
    GameObject* root = s.createObject("DyeStation");
    GameObject* cloth = &wash.hanger->transform().find("WashCloth")->gameObject();

    // The camera looks at the hanging garment from the front, square, its whole height in view.
    GameObject* eye = s.createObject("DyeCamera", root);
    const Vec4 bounds = site.shape->bounds();
    eye->transform().setPosition(
        cloth->transform().position() +
        Vec3(0.0f, (bounds.y + bounds.w) * 0.5f * cloth->transform().localScale().y, -kCameraBack));
    auto* cam = eye->addComponent<Camera>();
    cam->setOrthographic(true);
    cam->setOrthographicSize(3.0f);
    cam->setNearClipPlane(0.1f);
    cam->setFarClipPlane(20.0f);
    cam->setDepth(-5.0f);
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setCullingMask(1 << kDyeLayer);
    auto* follow = eye->addComponent<CameraMovementDye>();
    follow->clothTransform = cloth;
    follow->cam = cam;
    // Start colours without alpha: the garment keeps its own colour until it is dipped in dye.
    follow->startColors =
        Gradient({{palette::cream, 0.0f}, {palette::white, 1.0f}}, {{0.0f, 0.0f}, {0.0f, 1.0f}});
    auto* canvasOf = eye->addComponent<DyeCanvas>();
    canvasOf->cloth = cloth;
    canvasOf->cam = cam;

    // The dye fills the tank below its surface (y = 0); only the dye camera sees it.
    GameObject* bath = s.createObject("DyeBath", root);
    bath->layer = kDyeLayer;
    bath->transform().setPosition({wash.hanger->transform().position().x, -7.0f, 0.0f});
    auto* bathRenderer = bath->addComponent<MeshRenderer>();
    bathRenderer->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(10.0f, 14.0f)));
    bathRenderer->setSharedMaterial(std::make_shared<Material>("Dye/Paint"));

    // The order hears of the colour the garment was last dipped in when the dyeing ends.
    auto* dips = root->addComponent<DyeDips>();
    dips->cloth = cloth;
    if (Transform* laundry = wash.hanger->transform().parent()) {
        if (Transform* water = laundry->find("Water")) {
            canvasOf->water = water->gameObject().getComponent<MeshRenderer>();
            if (canvasOf->water) canvasOf->waterColor = canvasOf->water->material().color();
        }
        if (Transform* line = laundry->find("WaterLine")) dips->surface = &line->gameObject();
    }
    if (!dips->surface) log().error("content: the dye station finds no \"WaterLine\" in the laundry");

    root->setActive(false);
    GameObject* buttons = buildButtons(s, site.canvas);
    buttons->setActive(false);
    StationDescription out;
    out.hiddenLayers = 1 << kDyeLayer;  // the dye bath is the dye camera's alone
    out.groups.push_back({Phases::Cleaning, {root, buttons}});
    return out;
}

}  // namespace thimble::content
