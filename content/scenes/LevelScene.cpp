#include "content/scenes/LevelScene.h"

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
#include "content/scenes/StationFraming.h"
#include "content/scenes/StationLayers.h"
#include "content/scenes/WashStation.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "game/levelflow/ActiveManager.h"
#include "game/levelflow/AutoInput.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/ClothDisplay.h"
#include "game/levelflow/CustomersReturn.h"
#include "game/levelflow/DontDestroy.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GestureHint.h"
#include "game/levelflow/LevelSettlement.h"
#include "game/levelflow/MoveAlongPhase.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/Playbook.h"
#include "game/levelflow/PressInput.h"
#include "game/levelflow/SkyView.h"
#include "game/levelflow/ViewpointFraming.h"
#include "game/stations/sewing/StitchesDouble.h"
#include "game/ui/MusicSetter.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/VFXManager.h"

namespace thimble::content {

using namespace engine;

namespace {

// Where the camera stands for each phase: (phase, position, the point it looks at), about the
// shop's origin; the stations' own come from their builders.
struct Viewpoint {
    const char* phase;
    Vec3 position;
    Vec3 lookAt;
};

const Viewpoint kViewpoints[] = {
    {"Intro", {0.0f, 1.5f, -4.6f}, {0.0f, 0.7f, 1.2f}},
    {"Order", {0.0f, 1.45f, -2.2f}, {0.0f, 1.2f, 2.3f}},
    {"IntroSewing_1", {0.0f, 3.4f, -1.9f}, {0.0f, 0.0f, 0.2f}},
    {"Sewing_1", {0.15f, 3.6f, -1.25f}, {0.1f, 0.0f, 0.1f}},
    {"IntroSewing_2", {0.0f, 3.4f, -1.9f}, {0.0f, 0.0f, 0.2f}},
    {"Sewing_2", {-0.15f, 3.6f, -1.25f}, {-0.1f, 0.0f, 0.1f}},
    {"IntroSewing_3", {0.0f, 3.4f, -1.9f}, {0.0f, 0.0f, 0.2f}},
    {"Sewing_3", {0.0f, 3.6f, -1.25f}, {0.0f, 0.0f, 0.1f}},
    {"IntroSewing_4", {0.0f, 3.4f, -1.9f}, {0.0f, 0.0f, 0.2f}},
    {"Sewing_4", {0.0f, 3.6f, -1.25f}, {0.0f, 0.0f, 0.1f}},
    {"IntroSewing_5", {0.0f, 3.4f, -1.9f}, {0.0f, 0.0f, 0.2f}},
    {"Sewing_5", {0.0f, 3.6f, -1.25f}, {0.0f, 0.0f, 0.1f}},
    {"IntroSewing_6", {0.0f, 3.4f, -1.9f}, {0.0f, 0.0f, 0.2f}},
    {"Sewing_6", {0.0f, 3.6f, -1.25f}, {0.0f, 0.0f, 0.1f}},
    {"Cleaning", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},      // the laundry's own, see WashStation
    {"StainRemoval", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},  // see StainStation
    {"Ironing", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},       // see IroningStation
    {"Patterns", {0.0f, 3.7f, -1.25f}, {0.0f, 0.0f, 0.1f}},
    {"Decorate", {0.0f, 3.7f, -1.25f}, {0.0f, 0.0f, 0.1f}},
    {"End", {0.0f, 1.6f, -4.0f}, {0.0f, 0.8f, 1.2f}},
};

Vec3 viewpoint(std::string_view phase) {
    for (const Viewpoint& v : kViewpoints)
        if (phase == v.phase) return kShopOrigin + v.position;  // the counter's viewpoints
    return kShopOrigin + kViewpoints[0].position;
}

// The stations whose viewpoints are their own.
struct Stations {
    WashStation wash;
    StainStation stain;
    IroningStation ironing;
};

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

void append(std::vector<Vec3>& to, const std::vector<Vec3>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Gives a viewpoint its framing: what it keeps whole, clear of the top row and of `bottomRow`.
ViewpointFraming* frame(GameObject* point, std::vector<Vec3> bounds, float bottomRow,
                        std::vector<Vec3> besideButtons = {}) {
    auto* f = point->addComponent<ViewpointFraming>();
    f->fieldOfView = kFieldOfView;
    f->bounds = std::move(bounds);
    f->boundsBesideButtons = std::move(besideButtons);
    f->topBand = kTopRow;
    f->bottomBand = bottomRow;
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

void buildCamera(Scene& s, const Stations& stations, const std::vector<SewingPass>& sewing,
                 const Counter& counter) {
    GameObject* camObject = s.createObject("Main Camera");
    camObject->tag = "MainCamera";
    auto* cam = camObject->addComponent<Camera>();
    cam->setFieldOfView(kFieldOfView);
    cam->setNearClipPlane(0.1f);
    cam->setFarClipPlane(60.0f);
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor(palette::cream);
    // The tools' marks are for the paint masks alone, and the dye layer for the dye camera.
    cam->setCullingMask(~(layers::kMarks | (1 << kDyeLayer)));
    camObject->transform().setPosition(kShopOrigin + kViewpoints[0].position);
    camObject->transform().lookAt(kShopOrigin + kViewpoints[0].lookAt);

    auto* staging = camObject->addComponent<CameraMovement>();
    staging->speed = 1.25f;  // a glide of 0.8 s after its short start delay
    GameObject* points = s.createObject("CameraPoints");
    for (Viewpoint v : kViewpoints) {
        const std::string_view phase = v.phase;
        if (phase == "Cleaning") {
            v.position = stations.wash.viewpoint;
            v.lookAt = stations.wash.lookAt;
        } else if (phase == "StainRemoval") {
            v.position = stations.stain.viewpoint;
            v.lookAt = stations.stain.lookAt;
        } else if (phase == "Ironing") {
            v.position = stations.ironing.viewpoint;
            v.lookAt = stations.ironing.lookAt;
        } else {
            v.position += kShopOrigin;
            v.lookAt += kShopOrigin;
        }
        GameObject* p = marker(s, std::string("CameraPoint_") + v.phase, v.position, v.lookAt);
        const std::vector<Vec3> garment = worldCorners(*counter.garment, false);
        // A station's prompt stays up until the player starts work, so what it shows keeps below
        // the prompt, not only below the top row.
        if (phase == "Cleaning") {
            frame(p, worldCorners(stations.wash.framed), kDyeRow)->topBand = kPromptRow;
        } else if (phase == "StainRemoval") {
            frame(p, worldCorners(stations.stain.framed), kDoneRow,
                  worldCorners(stations.stain.framedBesideButtons))
                ->topBand = kPromptRow;
        } else if (phase == "Ironing") {
            frame(p, worldCorners(stations.ironing.framed), kDoneRow, stations.ironing.reach)->topBand =
                kPromptRow;
        } else if (phase == "Intro" || phase == "End") {
            std::vector<Vec3> shop = garment;
            append(shop, counter.customerHead);
            // The menu and the end screen stand over these views and are laid out around them.
            frame(p, shop, 0.0f)->centreBetweenBands = false;
        } else if (phase == "Order") {
            // The order's bubbles below the prompt, and the customer above the Done that comes up
            // once the order is taken.
            frame(p, counter.customerAsking, kDoneRow)->topBand = kPromptRow;
        } else if (phase == "Patterns") {
            frame(p, garment, kPrintRow)->topBand = kPromptRow;
        } else if (phase == "Decorate") {
            frame(p, garment, kStylingRow);
        } else {
            // The sewing: its prompt stays up until the first stitch, under the top row.
            frame(p, garment, kDoneRow)->topBand = kPromptRow;
        }
        // A sewing pass is seen from above the garment, leaning towards its seam, its needle in view.
        for (const SewingPass& pass : sewing)
            if (pass.phase == v.phase) {
                auto* f = p->getComponent<ViewpointFraming>();
                append(f->bounds, worldCorners(*pass.phaseObjects.front()));  // the needle
                const Vec3 middle = counter.garment->transform().position();
                placeToFrame(*f, glm::mix(middle, pass.seamCentre, 0.35f), Vec3(0.0f, 2.6f, -1.05f));
            }
        p->transform().setParent(&points->transform());
        staging->cameras.push_back({v.phase, p});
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

void buildPhaseObjects(Scene& s, const Stations& stations, const Customers& customers,
                       const std::vector<SewingPass>& sewing, const DyeStation& dye,
                       const PatternStation& patterns, const DecorationStation& decorate) {
    auto* active = s.createObject("ActiveManager")->addComponent<ActiveManager>();
    auto group = [&](const char* phase, const std::vector<GameObject*>& objects) {
        PhaseActiveObjects g;
        g.phase = phase;
        for (GameObject* o : objects) g.elements.emplace_back(o);
        active->phaseActiveObjects.push_back(std::move(g));
    };
    for (const SewingPass& pass : sewing) group(pass.phase.c_str(), pass.phaseObjects);
    // The customers wait out of the way while the work is done, and come back for the end once the
    // camera is there.
    for (const char* phase : {"Intro", "Order"}) group(phase, customers.figures);
    auto* back = s.createObject("CustomersReturn")->addComponent<CustomersReturn>();
    for (GameObject* o : customers.figures) back->figures.emplace_back(o);
    // The garment is dyed as it is washed.
    group("Cleaning", {dye.camera, dye.buttons});
    // The stations' own objects; the iron among them, so that it stops buzzing with the phase.
    group("StainRemoval", stations.stain.phaseObjects);
    group("Ironing", stations.ironing.phaseObjects);
    group("Patterns", {patterns.controls});
    group("Decorate", {decorate.controls, decorate.surface});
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
    hand->raycastTarget = false;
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

    scene.createObject("ClothDisplay")->addComponent<ClothDisplay>();
    registerDecorationTemplates();

    const ShopSet set = buildShopSet(scene);
    if (GameObject* window = scene.findObject("Window")) window->addComponent<SkyView>();
    // The customers and the sewing stand about the counter, which stands under the shop's root.
    const Customers customers = buildCustomers(scene);
    if (customers.root) customers.root->transform().setParent(&set.root->transform(), false);
    const std::vector<SewingPass> sewing = buildSewingStation(scene, set.garment);
    Stations stations;
    stations.wash = buildWashStation(scene);
    stations.stain = buildStainStation(scene);
    stations.ironing = buildIroningStation(scene, stations.stain.garment, stations.stain.projection);
    // The seams sewn on the counter stay in sight on the stations' doubles of the garment: the
    // hanger's is as thick as the counter's, the table's and the board's half as thick.
    if (GameObject* cloth = scene.findObject("WashCloth")) addStitchesDouble(*cloth, *set.garment, 0.0f);
    addStitchesDouble(*stations.stain.garment, *set.garment, 0.015f);
    addStitchesDouble(*stations.ironing.garment, *set.garment, 0.015f);
    buildCamera(scene, stations, sewing, counterOf(set, customers));
    gm->fixedCloth = set.garment;
    buildEffects(scene, set);
    buildInputs(scene, set);
    const Interface ui = buildInterface(scene);
    if (const PanelsManager* registry = ui.canvas->getComponent<PanelsManager>())
        if (OrderManager* order = registry->orderManager.get())
            anchorOrderBubbles(*order, customers.askingHead);
    const DyeStation dye = buildDyeStation(scene, stations.wash, ui.canvas);
    const PatternStation patterns = buildPatternStation(scene, set.garment, ui.canvas);
    const DecorationStation decorate =
        buildDecorationStation(scene, set.garment, ui.canvas, viewpoint("Decorate"));
    buildPhaseObjects(scene, stations, customers, sewing, dye, patterns, decorate);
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
