#include "content/scenes/PatternStation.h"

#include <algorithm>
#include <memory>

#include "content/scenes/FlexibleKit.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopSet.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "game/economy/ColorTrio.h"
#include "game/levelflow/ActiveManager.h"
#include "game/stations/patterns/PatternApplier.h"
#include "game/stations/patterns/PatternButton.h"
#include "game/stations/patterns/PatternColorButton.h"
#include "game/stations/patterns/PatternInfo.h"
#include "game/stations/patterns/PatternSprite.h"
#include "game/stations/patterns/PatternsManager.h"
#include "game/stations/patterns/SkipPatternButton.h"
#include "game/ui/OverButton.h"

namespace thimble::content {

using namespace engine;

namespace {

// The layers, in the order they are printed, as bands of the garment's outline (its own x-y plane)
// split where its shape says; on the T-shirt the top one holds the shoulders and sleeves.
struct Band {
    const char* name;
    float from, to;
};

std::vector<Band> bandsOf(const GarmentShape& shape) {
    const Vec4 bounds = shape.bounds();
    return {{"Top", shape.printTop, bounds.w + 0.04f},
            {"Middle", shape.printBottom, shape.printTop},
            {"Bottom", bounds.y - 0.02f, shape.printBottom}};
}

/// Where a line across at height y first meets the outline from the left.
float leftEdgeAt(const std::vector<Vec2>& outline, float y) {
    float left = 0.0f;
    bool met = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((a.y > y) == (b.y > y)) continue;
        const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        left = met ? std::min(left, x) : x;
        met = true;
    }
    return left;
}

constexpr float kSheet = -0.0312f;  // just over the garment's upper face (-0.03), under its stitches
// Garment units one repeat of a pattern texture (four motifs across) covers: a motif about a tenth
// of the garment's width, as large against it as on the pattern's swatch.
constexpr float kTile = 0.64f;
constexpr float kFillSpeed = 0.55f;  // fill units a second: the "Perfect!" window lasts 0.36 s
constexpr int kListSlots = 8;        // buttons in each list at the least

/// Buttons for a list of `count` entries: one each, and never fewer than kListSlots.
int listSlots(size_t count) {
    return std::max(kListSlots, static_cast<int>(count));
}

/// The part of a polygon with from <= y <= to (each half-plane in turn, Sutherland-Hodgman).
std::vector<Vec2> clipToBand(const std::vector<Vec2>& polygon, float from, float to) {
    auto half = [](const std::vector<Vec2>& in, float y, bool keepAbove) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < in.size(); ++i) {
            const Vec2 a = in[i], b = in[(i + 1) % in.size()];
            const bool aIn = keepAbove ? a.y >= y : a.y <= y;
            const bool bIn = keepAbove ? b.y >= y : b.y <= y;
            if (aIn) out.push_back(a);
            if (aIn != bIn) out.push_back(a + (b - a) * ((y - a.y) / (b.y - a.y)));
        }
        return out;
    };
    return half(half(polygon, from, true), to, false);
}

/// A flat sheet over one band of the garment: facing up off its upper face (-z), the pattern
/// repeating every kTile, and in the vertex colour's red how far across the band a point lies.
/// `garmentOutline` is the flat of that face: the print stops where the cloth rounds off.
std::shared_ptr<Mesh> layerMesh(const std::vector<Vec2>& garmentOutline, const Band& band) {
    // The outline's own triangles, each clipped to the band: a band may cut a garment into pieces
    // (a sweater's cuffs beside its hem), and clipping the outline whole would join them across
    // the gap along the cut, a polygon that touches itself and triangulates over the gap.
    std::vector<std::vector<Vec2>> pieces;
    const std::vector<uint32_t> whole = MeshBuilder::triangulate(garmentOutline);
    for (size_t k = 0; k + 2 < whole.size(); k += 3) {
        std::vector<Vec2> piece =
            clipToBand({garmentOutline[whole[k]], garmentOutline[whole[k + 1]], garmentOutline[whole[k + 2]]},
                       band.from, band.to);
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
    float xMin = 1e9f, xMax = -1e9f;
    for (const std::vector<Vec2>& piece : pieces)
        for (const Vec2& p : piece) {
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
        }
    std::vector<Vec3> v;
    std::vector<Vec3> n;
    std::vector<Vec2> uv;
    std::vector<Color> c;
    std::vector<uint32_t> tris;
    for (const std::vector<Vec2>& piece : pieces) {
        const auto first = static_cast<uint32_t>(v.size());
        for (const Vec2& p : piece) {
            v.push_back({p.x, p.y, kSheet});
            n.push_back({0, 0, -1});
            uv.push_back(p / kTile);
            const float across = (p.x - xMin) / std::max(xMax - xMin, 1e-4f);
            c.push_back({across, 0, 0, 1});
        }
        // A triangle clipped to a band stays convex: a fan covers it.
        for (uint32_t i = 1; i + 1 < piece.size(); ++i)
            tris.insert(tris.end(), {first, first + i, first + i + 1});
    }
    // Front faces towards -z, as the garment's own cap: each triangle's cross product points there.
    for (size_t k = 0; k + 2 < tris.size(); k += 3) {
        const Vec3 e = glm::cross(v[tris[k + 1]] - v[tris[k]], v[tris[k + 2]] - v[tris[k]]);
        if (e.z > 0.0f) std::swap(tris[k + 1], tris[k + 2]);
    }
    auto mesh = std::make_shared<Mesh>(std::string("PrintLayer_") + band.name);
    mesh->setVertices(std::move(v));
    mesh->setNormals(std::move(n));
    mesh->setUv(std::move(uv));
    mesh->setColors(std::move(c));
    mesh->setTriangles(std::move(tris));
    return mesh;
}

std::shared_ptr<Mesh> arrowMesh() {
    return std::make_shared<Mesh>(MeshBuilder::extrude({{-0.15f, -0.045f},
                                                        {0.02f, -0.045f},
                                                        {0.02f, -0.10f},
                                                        {0.16f, 0.0f},
                                                        {0.02f, 0.10f},
                                                        {0.02f, 0.045f},
                                                        {-0.15f, 0.045f}},
                                                       0.03f, 0.008f));
}

/// A horizontal scrolling list at the foot of the screen; returns its content.
GameObject* scrollingList(Scene& s, const std::string& name, GameObject* parent, GameObject** view) {
    // The list takes the finger, to scroll it, across the whole row.
    ui::Image* back = catchesPointer(
        uiImage(s, name, parent, Layout::at(0.5f, 0.0f, {0, 132}, {720, 200}), Color{1, 1, 1, 0.0f}));
    *view = &back->gameObject();
    back->gameObject().addComponent<ui::RectMask>();
    back->gameObject().addComponent<OverButton>();
    auto* scroll = back->gameObject().addComponent<ui::ScrollRect>();
    scroll->vertical = false;
    GameObject* content = uiObject(s, name + "Content", *view, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    auto* row = content->addComponent<ui::LayoutGroup>();
    row->spacing = 14;
    row->padding = 18;
    scroll->content = &ui::RectTransform::of(*content);
    return content;
}

template <class Control>
void onTap(ui::Button* button, Control* control) {
    const Ref<Control> target(control);
    button->onClick.add([target] {
        if (target) target->OnClick();
    });
}

void buildPatternList(Scene& s, GameObject* root, PatternsManager& station) {
    GameObject* view = nullptr;
    GameObject* content = scrollingList(s, "PatternList", root, &view);
    // One button a pattern of the catalogue: a pattern past the last button could never be printed.
    const int slots = listSlots(PatternInfo::patterns().size());
    for (int k = 0; k < slots; ++k) {
        const std::string name = "PatternButton" + std::to_string(k);
        ui::Image* face = uiPanel(s, name, content, Layout::at(0, 0.5f, {0, 0}, {164, 164}), palette::white);
        GameObject* o = &face->gameObject();
        auto* icon = uiRawImage(s, name + "Icon", o, Layout::at(0.5f, 0.5f, {0, 0}, {150, 150}));
        auto* button = o->addComponent<PatternButton>();
        button->image = icon;
        auto* tap = makeButton(*o);
        tap->targetGraphic = face;
        onTap(tap, button);
        station.patternButtons.emplace_back(button);
        o->setActive(false);
    }
    station.patternList = view;
}

void buildColorList(Scene& s, GameObject* root, PatternsManager& station) {
    GameObject* view = nullptr;
    GameObject* content = scrollingList(s, "PatternColorList", root, &view);
    auto trio = std::make_shared<Material>("UI/Trio");
    const std::vector<ColorTrio*>& trios = ColorTrio::colorTrios();
    for (int k = 0, slots = listSlots(trios.size()); k < slots; ++k) {
        const std::string name = "PatternColor" + std::to_string(k);
        ui::Image* face = uiPanel(s, name, content, Layout::at(0, 0.5f, {0, 0}, {150, 186}), palette::white);
        GameObject* o = &face->gameObject();
        // The pattern on a plain cloth, in the trio's colours, with the colour's name under it.
        uiPanel(s, name + "Cloth", o, Layout::at(0.5f, 1.0f, {0, -70}, {130, 130}),
                Color{0.97f, 0.95f, 0.91f, 1});
        auto* swatch = uiRawImage(s, name + "Swatch", o, Layout::at(0.5f, 1.0f, {0, -70}, {124, 124}));
        swatch->setSharedMaterial(trio);
        uiText(s, name + "Name", o, Layout::at(0.5f, 0.0f, {0, 24}, {146, 34}),
               static_cast<size_t>(k) < trios.size() ? trios[static_cast<size_t>(k)]->colorName : "", 21,
               palette::ink);
        auto* button = o->addComponent<PatternColorButton>();
        button->image = swatch;
        auto* tap = makeButton(*o);
        tap->targetGraphic = face;
        onTap(tap, button);
        station.patternColorButtons.emplace_back(button);
        o->setActive(false);
    }
    station.colorList = view;
}

void buildHoldToApply(Scene& s, GameObject* root, PatternsManager& station, PatternApplier& applier) {
    GameObject* hold = uiObject(s, "HoldToApply", root, Layout::fill());
    // The bar: its fill rises while the finger holds; the window of a clean print is marked on it.
    ui::Image* back =
        uiPanel(s, "PrintBar", hold, Layout::at(0.5f, 0.0f, {-30, 238}, {440, 50}), Color{1, 1, 1, 0.95f});
    GameObject* barObj = &back->gameObject();
    ui::Image* fill = uiImage(s, "PrintBarFill", barObj, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}},
                              palette::coral, sprites::rounded);
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Horizontal;
    fill->setFillAmount(0.0f);
    // Marked over the fill's own rect, so the window covers exactly the fill amounts it stands for.
    const float from = PatternsManager::kPerfectFrom, to = PatternsManager::kTooLateFrom;
    GameObject* fillObj = &fill->gameObject();
    uiImage(s, "PerfectWindow", fillObj, {{from, 0}, {to, 1}, {0.5f, 0.5f}, {0, 0}, {0, 20}},
            Color{palette::green.r, palette::green.g, palette::green.b, 0.45f});
    for (float at : {from, to})
        uiImage(s, "PerfectEdge", fillObj, {{at, 0}, {at, 1}, {0.5f, 0.5f}, {0, 0}, {5, 28}}, palette::green);
    // Over the bar and the scene: white ringed in ink, not green on green.
    outline(*uiText(s, "PerfectLabel", fillObj, {{from, 1}, {to, 1}, {0.5f, 0.0f}, {0, 15}, {110, 40}},
                    "Perfect!", 30, palette::white),
            palette::ink);

    UITools::FlexibleUIButton* press =
        flexButton(s, "ButtonHoldToApply", hold, Layout::at(0.5f, 0.0f, {-30, 124}, {300, 150}), "Hold");
    const Ref<PatternApplier> target(&applier);
    press->OnPressEvent().add([target] {
        if (target) target->OnPress();
    });
    press->OnReleaseEvent().add([target] {
        if (target) target->OnRelease();
    });
    hold->setActive(false);
    station.holdToApply = hold;
    station.fillBar = fill;
}

}  // namespace

StationDescription buildPatternStation(const StationSite& site) {
    Scene& s = site.scene;
    GameObject* garment = site.garment;
    GameObject* canvas = site.canvas;
    const std::vector<ColorTrio*>& trios = ColorTrio::colorTrios();

    // The layers over the garment, shown from the pattern phase on and printed one after another.
    auto print = std::make_shared<Material>("Garment/Print");
    print->setRenderQueue(renderqueue::Transparent);
    // The ink takes the cloth's seams, stitches and soft shading from the same picture the garment
    // shows them with, so the print lies in the fabric rather than over it.
    print->setVector("_OutlineBounds", site.shape->bounds());
    if (!site.shape->detailTexture.empty()) {
        print->setTexture("_DetailTex", site.shape->detailTexture);
        print->setFloat("_DetailOn", 1.0f);
    }
    // Only on the flat of the upper face, inside the outline (and so off a neck opening in it).
    const std::vector<Vec2> flat = site.shape->insetOutline(kCounterGarmentRounding);
    GameObject* layers = s.createObject("PrintLayers", garment);
    layers->setActive(false);
    std::vector<PatternSprite*> sprites;
    const std::vector<Band> bands = bandsOf(*site.shape);
    for (const Band& band : bands) {
        GameObject* o = s.createObject(std::string("PrintLayer_") + band.name, layers);
        o->layer = kPrintLayer;
        auto* r = o->addComponent<MeshRenderer>();
        r->setSharedMesh(layerMesh(flat, band));
        r->setSharedMaterial(print);
        auto* layer = o->addComponent<PatternSprite>();
        layer->mr = r;
        layer->color = trios.empty() ? nullptr : trios.front();
        sprites.push_back(layer);
    }
    auto* shown = s.createObject("PrintLayersShown")->addComponent<ActiveManager>();
    shown->phaseActiveObjects.push_back({"Patterns", {layers}, ActiveManager::Rule::From});

    // The pointers, one a layer: a little above its foot pointing up for the top one (above the
    // collar the prompt would hide it), left of the garment at its middle for the others.
    const auto arrow = arrowMesh();
    struct Pointer {
        Vec2 at;
        float turn;
    };
    const Vec4 bounds = site.shape->bounds();
    std::vector<Pointer> pointers = {{{(bounds.x + bounds.z) * 0.5f, bands[0].from + 0.14f}, 90.0f}};
    for (size_t i = 1; i < bands.size(); ++i) {
        const float y = (bands[i].from + bands[i].to) * 0.5f;
        pointers.push_back({{leftEdgeAt(site.shape->outline, y) - 0.21f, y}, 0.0f});
    }

    GameObject* root = uiObject(s, "PatternStation", canvas, Layout::fill());
    keepToSafeArea(root);  // its lists and buttons sit at the screen's edges
    auto* station = root->addComponent<PatternsManager>();
    station->patternFillSpeed = kFillSpeed;
    for (size_t i = 0; i < sprites.size(); ++i) {
        station->patternSprites.emplace_back(sprites[i]);
        GameObject* p = prop(s, std::string("PatternArrow_") + bands[i].name, garment, arrow, palette::coral,
                             {pointers[i].at.x, pointers[i].at.y, -0.07f}, {0, 0, pointers[i].turn});
        p->setActive(false);
        station->patternArrows.emplace_back(p);
    }
    auto* applier = root->addComponent<PatternApplier>();
    buildPatternList(s, root, *station);
    buildColorList(s, root, *station);
    buildHoldToApply(s, root, *station, *applier);

    UITools::FlexibleUIButton* skip =
        flexButton(s, "ButtonSkipPattern", root, Layout::at(1.0f, 0.0f, {-84, 270}, {140, 76}), "Skip",
                   UITools::FlexibleUIData::ButtonType::Rectangle, UITools::ButtonMode::Cancel);
    auto* skipper = skip->gameObject().addComponent<SkipPatternButton>();
    const Ref<SkipPatternButton> skipRef(skipper);
    skip->OnClickEvent().add([skipRef] {
        if (skipRef) skipRef->OnClick();
    });

    root->setActive(false);
    StationDescription out;
    StationView view;
    view.phase = Phases::Patterns;
    view.position = kShopOrigin + Vec3(0.0f, 3.7f, -1.25f);
    view.lookAt = kShopOrigin + Vec3(0.0f, 0.0f, 0.1f);
    view.framedAlone = {garment};
    view.topBand = kPromptRow;
    view.bottomBand = kPrintRow;
    out.views.push_back(std::move(view));
    out.groups.push_back({Phases::Patterns, {root}});
    return out;
}

}  // namespace thimble::content
