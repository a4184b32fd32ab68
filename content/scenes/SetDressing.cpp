/*
 * Turns files of simple props into objects in a scene. A file is loaded through the asset
 * database, whose load fills a SetDressing by way of read, which checks the fields as it goes.
 * dressSet then walks the props in file order, makes a mesh for each and hangs it from the set's
 * root or from a prop already built. That works because read accepts a parent only when it stands
 * earlier in the list. setDressingProblem loads the same files without building anything, to
 * report the first that fails.
 */
#include "content/scenes/SetDressing.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/MeshBuilder.h"

namespace thimble::content {

using namespace engine;

namespace {

// The files the builders dress their sets from.
constexpr const char* kSets[] = {kShopScenery, kIroningScenery};

// The map is made on the first call and lives as long as the program, so the reference handed out
// stays valid.
const std::map<std::string, Color, std::less<>>& paletteByName() {
    static const std::map<std::string, Color, std::less<>> colours{
        {"cream", palette::cream}, {"peach", palette::peach},       {"wall", palette::wall},
        {"wood", palette::wood},   {"woodDark", palette::woodDark}, {"coral", palette::coral},
        {"mint", palette::mint},   {"sky", palette::sky},           {"sun", palette::sun},
        {"ink", palette::ink},     {"white", palette::white},       {"green", palette::green},
        {"berry", palette::berry}, {"leaf", palette::leaf}};
    return colours;
}

std::string paletteNames() {
    std::string names;
    // The map is sorted, so the names come out alphabetically whatever order they are written in
    // above: "berry, coral, cream" and so on.
    for (const auto& [name, colour] : paletteByName()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

void readSize(assets::Reader& r, SetDressing::Prop& p) {
    if (p.shape == SetDressing::Shape::Plane) {
        Vec2 size{0.0f};
        r.required("size", size);
        p.size = {size.x, size.y, 0.0f};
    } else {
        r.required("size", p.size);
    }
    // A plane's third side was set to 0, which would fail the lower limit of 0.001, so just its
    // first two are checked.
    for (int i = 0; i < (p.shape == SetDressing::Shape::Plane ? 2 : 3); ++i)
        r.range("size", p.size[i], 0.001, 1000.0, "sides from 0.001 to 1000 units");
}

}  // namespace

void SetDressing::read(assets::Reader& reader) {
    // Reading into an asset that already holds props replaces them instead of adding to them.
    props.clear();
    reader.objectList("props", [this](assets::Reader& r) {
        // This reference points into the vector and lasts until the next emplace_back, so nothing
        // may be appended to props while this prop is being read.
        Prop& p = props.emplace_back();
        r.required("name", p.name);
        if (p.name.empty()) r.fail("name", "the prop's name", "an empty text");
        if (r.optional("parent", p.parent)) {
            // The search stops before the last element, which is this prop itself, so a prop
            // cannot be its own parent and no loop of parents can form.
            const bool earlier = std::any_of(props.begin(), props.end() - 1,
                                             [&p](const Prop& other) { return other.name == p.parent; });
            if (!earlier) r.fail("parent", "the name of a prop earlier in the list", p.parent);
        }
        r.requiredEnum("shape", p.shape, {"plane", "box", "roundedBox", "cylinder"});
        if (p.shape == Shape::Cylinder) {
            r.required("radius", p.radius);
            r.range("radius", p.radius, 0.001, 1000.0, "a radius from 0.001 to 1000 units");
            r.required("height", p.height);
            r.range("height", p.height, 0.001, 1000.0, "a height from 0.001 to 1000 units");
        } else {
            readSize(r, p);
        }
        if (p.shape == Shape::RoundedBox) {
            r.required("radius", p.radius);
            // Needs the size read above. A box of 2 by 1 by 0.4 allows a radius of up to 0.2.
            r.range("radius", p.radius, 0.0, 0.5 * std::min({p.size.x, p.size.y, p.size.z}),
                    "a corner radius from 0 to half the smallest side");
        }
        if (p.shape == Shape::RoundedBox || p.shape == Shape::Cylinder) {
            // The default goes in first, because an absent "segments" leaves it standing; the
            // range check then covers both cases.
            p.segments = p.shape == Shape::Cylinder ? 32 : 4;
            r.optional("segments", p.segments);
            r.range("segments", p.segments, p.shape == Shape::Cylinder ? 3 : 1, 256, "a whole number");
        }
        // A colour of the palette by name, or a station's own as numbers.
        std::string colour;
        const bool named = r.optional("color", colour);
        const bool numbers = r.optional("rgba", p.color);
        // The two flags are equal both when both fields are given and when neither is, so one test
        // catches the two mistakes.
        if (named == numbers)
            r.fail(named ? "rgba" : "color",
                   "a palette colour's name in \"color\" or [r, g, b, a] in \"rgba\", one of the two",
                   named ? "both" : "neither");
        // With "rgba" the numbers are already in p.color; a name still has to be looked up.
        if (named) {
            const auto found = paletteByName().find(colour);
            if (found == paletteByName().end())
                r.fail("color", "a colour of the palette (" + paletteNames() + ")", colour);
            p.color = found->second;
        }
        r.required("position", p.position);
        r.optional("rotation", p.rotation);
        if (r.optional("shader", p.shader) && p.shader != "lit" && p.shader != "unlit")
            r.fail("shader", "\"lit\" or \"unlit\"", p.shader);
    });
}

// A failed load is logged and leaves the root as it was, so the caller needs no handling of its
// own.
void dressSet(Scene& s, const char* path, GameObject* root) {
    const SetDressing* set = nullptr;
    try {
        set = assets::database().load<SetDressing>(path);
        if (!set) log().error(std::string("content: there is no set dressing ") + path + ".json");
    } catch (const assets::AssetError& e) {
        log().error(std::string("content: the set goes without its dressing: ") + e.what());
    }
    if (!set) return;
    // Finds parents by name. If two props share a name, the later one takes the entry, and
    // children listed after it hang from it.
    std::map<std::string, GameObject*, std::less<>> made;
    for (const SetDressing::Prop& p : set->props) {
        Mesh mesh = [&p] {
            switch (p.shape) {
                // The larger side sets the cell count: 6.2 by 3 gives 7, a plane smaller than a
                // unit gives 1, and anything beyond 64 stays at 64.
                case SetDressing::Shape::Plane:
                    // In cells of about a unit: a floor runs on under the camera, and some GLs (the
                    // browser's software one) give a triangle that reaches behind the eye depths
                    // nearer than its visible part has, drawing it over what stands on it.
                    return MeshBuilder::plane(
                        p.size.x, p.size.y,
                        std::clamp(static_cast<int>(std::ceil(std::max(p.size.x, p.size.y))), 1, 64));
                case SetDressing::Shape::Box:
                    return MeshBuilder::box(p.size);
                case SetDressing::Shape::RoundedBox:
                    return MeshBuilder::roundedBox(p.size, p.radius, p.segments);
                case SetDressing::Shape::Cylinder:
                    break;
            }
            return MeshBuilder::cylinder(p.radius, p.height, p.segments);
        }();
        made[p.name] = createProp(s, {.name = p.name,
                                      .parent = p.parent.empty() ? root : made.at(p.parent),
                                      .mesh = share(std::move(mesh)),
                                      .color = p.color,
                                      .position = p.position,
                                      .eulerDegrees = p.rotation,
                                      .shader = p.shader});
    }
}

// Stops at the first file that fails, so a second broken file shows up once the first is mended.
std::string setDressingProblem() {
    for (const char* path : kSets) {
        try {
            if (!assets::database().load<SetDressing>(path))
                return std::string("the set dressing ") + path + ".json is missing";
        } catch (const assets::AssetError& e) {
            return e.what();
        }
    }
    return {};
}

}  // namespace thimble::content
