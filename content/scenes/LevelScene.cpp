#include "content/scenes/LevelScene.h"

#include <algorithm>
#include <functional>

#include "content/scenes/Customers.h"
#include "content/scenes/DecorationStation.h"
#include "content/scenes/DecorationTemplates.h"
#include "content/scenes/DyeStation.h"
#include "content/scenes/Interface.h"
#include "content/scenes/IroningStation.h"
#include "content/scenes/OrderBubbles.h"
#include "content/scenes/PatternStation.h"
#include "content/scenes/Reminders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/SewingStation.h"
#include "content/scenes/ShopSet.h"
#include "content/scenes/StainStation.h"
#include "content/scenes/StationDescription.h"
#include "content/scenes/StationFraming.h"
#include "content/scenes/WashStation.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "game/levelflow/ActiveManager.h"
#include "game/levelflow/AutoInput.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/ClothDisplay.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/CustomersReturn.h"
#include "game/levelflow/DontDestroy.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GestureHint.h"
#include "game/levelflow/LevelSettlement.h"
#include "game/levelflow/MoveAlongPhase.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/Phases.h"
#include "game/levelflow/Playbook.h"
#include "game/levelflow/PressInput.h"
#include "game/levelflow/SkyView.h"
#include "game/levelflow/ViewpointFraming.h"
#include "game/ui/MusicSetter.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/VFXManager.h"

namespace thimble::content {

using namespace engine;

namespace {

// The lens every viewpoint is composed with, and the screen shape it is composed for.
constexpr float kFieldOfView = 52.0f;
constexpr float kDesignAspect = 9.0f / 16.0f;

// What the counter's viewpoints frame: the garment on the counter, the customer at it.
struct Counter {
    GameObject* garment = nullptr;
    std::vector<Vec3> customerHead;    // the asking customer's head
    std::vector<Vec3> customerAsking;  // the customer and the bubbles of the order
};

Counter counterOf(const ShopSet& set, const Customers& customers) {
    Counter c;
    c.garment = set.garment;
    if (customers.askingHead) {
        const Vec3 head = customers.askingHead->transform().position() + Vec3(0.0f, 0.34f, 0.0f);
        c.customerHead = boxCorners(head - Vec3(0.42f), head + Vec3(0.42f));
        // Down to the waist, and up over the order's speech bubbles above the head.
        c.customerAsking = boxCorners(head - Vec3(0.62f, 1.4f, 0.4f), head + Vec3(0.62f, 1.35f, 0.4f));
    }
    return c;
}

// The viewpoints that are no station's: the shop before and after the work, and the order.
std::vector<StationView> counterViews(const Counter& counter) {
    StationView intro;
    intro.phase = Phases::Intro;
    intro.position = kShopOrigin + Vec3(0.0f, 1.5f, -4.6f);
    intro.lookAt = kShopOrigin + Vec3(0.0f, 0.7f, 1.2f);
    intro.framedAlone = {counter.garment};
    intro.framedPoints = counter.customerHead;
    intro.bottomBand = 0.0f;
    // The menu and the end screen stand over these views and are laid out around them.
    intro.centreBetweenBands = false;
    StationView end = intro;
    end.phase = Phases::End;
    end.position = kShopOrigin + Vec3(0.0f, 1.6f, -4.0f);
    end.lookAt = kShopOrigin + Vec3(0.0f, 0.8f, 1.2f);
    // The order's bubbles below the prompt, and the customer above the Done that comes up once the
    // order is taken.
    StationView order;
    order.phase = Phases::Order;
    order.position = kShopOrigin + Vec3(0.0f, 1.45f, -2.2f);
    order.lookAt = kShopOrigin + Vec3(0.0f, 1.2f, 2.3f);
    order.framedPoints = counter.customerAsking;
    order.topBand = kPromptRow;
    return {intro, order, end};
}

void append(std::vector<Vec3>& to, const std::vector<Vec3>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Gives a viewpoint the framing its view describes.
ViewpointFraming* frame(GameObject* point, const StationView& view) {
    auto* f = point->addComponent<ViewpointFraming>();
    f->fieldOfView = kFieldOfView;
    for (const GameObject* o : view.framedAlone)
        if (o) append(f->bounds, worldCorners(*o, false));
    append(f->bounds, worldCorners(view.framed));
    append(f->bounds, view.framedPoints);
    f->boundsBesideButtons = worldCorners(view.besideButtons);
    append(f->boundsBesideButtons, view.besidePoints);
    f->topBand = view.topBand;
    f->bottomBand = view.bottomBand;
    f->centreBetweenBands = view.centreBetweenBands;
    return f;
}

// Places a framed viewpoint looking at `lookAt` from along `direction`, as near as it can stand
// while its framing still needs no more than the composed lens on the composed screen.
void placeToFrame(ViewpointFraming& f, const Vec3& lookAt, const Vec3& direction) {
    const Vec3 dir = glm::normalize(direction);
    float nearest = 0.5f, farthest = 40.0f;
    for (int i = 0; i < 40; ++i) {
        const float d = 0.5f * (nearest + farthest);
        f.transform().setPosition(lookAt + dir * d);
        f.transform().lookAt(lookAt);
        (f.fittedFieldOfView(kDesignAspect) > kFieldOfView + 0.01f ? nearest : farthest) = d;
    }
    f.transform().setPosition(lookAt + dir * farthest);
    f.transform().lookAt(lookAt);
}

// The camera, and a framed viewpoint for each view, in phase order (the first is where the level
// opens). It leaves out `hiddenLayers`, the stations' own cameras' alone.
void buildCamera(Scene& s, std::vector<StationView> views, int hiddenLayers) {
    std::stable_sort(views.begin(), views.end(),
                     [](const StationView& a, const StationView& b) { return a.phase < b.phase; });
    GameObject* camObject = s.createObject("Main Camera");
    camObject->tag = "MainCamera";
    auto* cam = camObject->addComponent<Camera>();
    cam->setFieldOfView(kFieldOfView);
    cam->setNearClipPlane(0.1f);
    cam->setFarClipPlane(60.0f);
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor(palette::cream);
    cam->setCullingMask(~hiddenLayers);
    camObject->transform().setPosition(views.front().position);
    camObject->transform().lookAt(views.front().lookAt);

    auto* staging = camObject->addComponent<CameraMovement>();
    staging->speed = 1.25f;  // a glide of 0.8 s after its short start delay
    GameObject* points = s.createObject("CameraPoints");
    for (const StationView& v : views) {
        GameObject* p = marker(s, "CameraPoint_" + PhasesName(v.phase), v.position, v.lookAt);
        ViewpointFraming* f = frame(p, v);
        if (v.approach) placeToFrame(*f, v.lookAt, *v.approach);
        p->transform().setParent(&points->transform());
        staging->cameras.push_back({PhasesName(v.phase), p});
    }
    // The menu shows the first viewpoint already framed for the screen.
    if (const auto* first = staging->cameras.front().point->getComponent<ViewpointFraming>()) {
        const Vec2 insets = ViewpointFraming::screenInsetShares();
        cam->setFieldOfView(first->fittedFieldOfView(cam->aspect(), insets.x, insets.y));
        cam->setLensShift(first->fittedLensShift(cam->fieldOfView(), cam->aspect(), insets.x, insets.y));
    }
}

void buildEffects(Scene& s, const ShopSet& set) {
    GameObject* fx = s.createObject("VFX", set.root);
    auto* vfx = fx->addComponent<VFXManager>();
    GameObject* stars = s.createObject("Stars", fx);
    stars->transform().setPosition({0, 0.4f, 0.05f});
    auto* starsPs = stars->addComponent<ParticleSystem>();
    starsPs->main().looping = false;
    starsPs->main().duration = 0.35f;
    starsPs->main().startLifetime = 0.9f;
    starsPs->main().startSpeed = 2.2f;
    starsPs->main().startSize = 0.16f;
    starsPs->main().startColor = palette::sun;
    starsPs->main().playOnAwake = false;
    starsPs->setEmissionRate(90.0f);
    GameObject* sparks = s.createObject("Sparks", fx);
    sparks->transform().setPosition({0, 0.25f, 0.05f});
    auto* sparksPs = sparks->addComponent<ParticleSystem>();
    sparksPs->main().startLifetime = 0.7f;
    sparksPs->main().startSpeed = 0.8f;
    sparksPs->main().startSize = 0.07f;
    sparksPs->main().startColor = palette::white;
    sparksPs->main().playOnAwake = false;
    sparksPs->setEmissionRate(24.0f);
    vfx->starsVFX = starsPs;
    vfx->sparksVFX = sparksPs;
}

void buildPhaseObjects(Scene& s, const Customers& customers, const std::vector<PhaseGroup>& groups) {
    auto* active = s.createObject("ActiveManager")->addComponent<ActiveManager>();
    auto group = [&](Phases phase, const std::vector<GameObject*>& objects) {
        PhaseActiveObjects g;
        g.phase = PhasesName(phase);
        for (GameObject* o : objects) g.elements.emplace_back(o);
        active->phaseActiveObjects.push_back(std::move(g));
    };
    // The customers wait out of the way while the work is done, and come back for the end once the
    // camera is there.
    for (const Phases phase : {Phases::Intro, Phases::Order}) group(phase, customers.figures);
    auto* back = s.createObject("CustomersReturn")->addComponent<CustomersReturn>();
    for (GameObject* o : customers.figures) back->figures.emplace_back(o);
    for (const PhaseGroup& g : groups) group(g.phase, g.objects);
}

void buildInputs(Scene& s, const ShopSet& set) {
    GameObject* inputs = s.createObject("Inputs", set.root);
    inputs->addComponent<AutoInput>()->phase = "Order";
}

// The first-time hand over the work: it shows the playbook's gesture for each station until the
// player has done it once. Without a playbook the game simply shows no hand.
void buildGestureHint(Scene& s, const Interface& ui) {
    const Playbook* playbook = nullptr;
    try {
        playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    } catch (const engine::assets::AssetError& e) {
        engine::log().warning(std::string("hints: no gesture hints this time (") + e.what() + ")");
    }
    if (!playbook || !ui.canvas) return;
    engine::ui::Image* hand = uiImage(s, "GestureHand", ui.canvas, Layout::at(0, 0, {0, 0}, {150, 150}),
                                      palette::white, sprites::hand);
    // The fingertip is near the top middle of the drawing.
    engine::ui::RectTransform::of(hand->gameObject()).pivot = {0.42f, 0.95f};
    auto* hint = s.createObject("GestureHint")->addComponent<GestureHint>();
    hint->playbook = playbook;
    hint->hand = hand;
}

}  // namespace

void buildLevelScene(Scene& scene, const LevelOptions& options) {
    auto* gm = scene.createObject("GameManager")->addComponent<GameManager>();
    gm->sceneToLoad = kLevelScene;
    // Chosen before any creation step runs, so nothing else picks a garment.
    if (options.garment) gm->currentClothingArticle = options.garment;
    scene.createObject("LevelSettlement")->addComponent<LevelSettlement>();

    auto* display = scene.createObject("ClothDisplay")->addComponent<ClothDisplay>();
    // The clothes display's choice, made now rather than in its creation step: every station builds
    // its garment in the chosen garment's shape. No creation step has run yet, so the level's
    // random numbers are drawn in the same order as when the display chose for itself.
    if (!gm->currentClothingArticle) gm->currentClothingArticle = display->SelectRandomUnlockedArticle();
    const GarmentShape& shape =
        gm->currentClothingArticle ? gm->currentClothingArticle->shapeOrDefault() : GarmentShape::tShirt();
    registerDecorationTemplates();

    const ShopSet set = buildShopSet(scene, shape);
    if (GameObject* window = scene.findObject("Window")) window->addComponent<SkyView>();
    // The customers and the sewing stand about the counter, which stands under the shop's root.
    const Customers customers = buildCustomers(scene);
    if (customers.root) customers.root->transform().setParent(&set.root->transform(), false);
    gm->fixedCloth = set.garment;

    // The stations, one row each. A row may hand its station parts of one built before it; the
    // stations with controls on the screen are built once the interface is, after the others.
    // Built in this order, the objects are made in the order the game has always made them, which
    // is the order their effects draw their random numbers in.
    StationSite site{scene, set.garment, nullptr, &shape};
    WashStation wash;
    StainStation stain;
    const struct {
        const char* name;  // its folder under game/stations/
        bool onScreen;     // its controls are on the interface's canvas
        std::function<StationDescription()> build;
    } stations[] = {
        {"sewing", false, [&] { return buildSewingStation(site); }},
        {"washing", false, [&] { return (wash = buildWashStation(site)).description; }},
        {"stains", false, [&] { return (stain = buildStainStation(site)).description; }},
        {"ironing", false, [&] { return buildIroningStation(site, stain.garment, stain.projection); }},
        {"dyeing", true, [&] { return buildDyeStation(site, wash); }},
        {"patterns", true, [&] { return buildPatternStation(site); }},
        {"decorating", true, [&] { return buildDecorationStation(site); }},
    };
    std::vector<StationView> views = counterViews(counterOf(set, customers));
    std::vector<PhaseGroup> groups;
    int hiddenLayers = 0;
    auto buildStations = [&](bool onScreen) {
        for (const auto& station : stations) {
            if (station.onScreen != onScreen) continue;
            StationDescription d = station.build();
            views.insert(views.end(), d.views.begin(), d.views.end());
            groups.insert(groups.end(), d.groups.begin(), d.groups.end());
            hiddenLayers |= d.hiddenLayers;
        }
    };
    buildStations(false);
    buildEffects(scene, set);
    buildInputs(scene, set);
    const Interface ui = buildInterface(scene);
    if (const PanelsManager* registry = ui.canvas->getComponent<PanelsManager>())
        if (OrderManager* order = registry->orderManager.get())
            anchorOrderBubbles(*order, customers.askingHead);
    site.canvas = ui.canvas;
    buildStations(true);
    buildCamera(scene, std::move(views), hiddenLayers);
    buildPhaseObjects(scene, customers, groups);
    buildGestureHint(scene, ui);
    buildReminders(scene);

    // Music that carries on from one level to the next.
    GameObject* music = scene.createObject("Music");
    music->addComponent<DontDestroy>();
    auto* source = music->addComponent<AudioSource>();
    source->setClip("Audio/music");
    source->setLoop(true);
    source->setVolume(0.5f);
    source->setPlayOnAwake(true);
    music->addComponent<MusicSetter>();  // the sound switch, from the first frame on
}

void registerScenes(SceneManager& scenes, const LevelOptions& options) {
    scenes.registerScene(kLevelScene, "Level", [options](Scene& s) { buildLevelScene(s, options); });
}

}  // namespace thimble::content
