#pragma once
// Set dressing kept as data: props that are only a primitive shape, its size, a colour of the
// palette and a pose (floors, walls, shelves, the counter), read from a file of the "Scenery"
// resource folder. Meshes built by code and anything the game's components work with stay in the
// builders.

#include <string>
#include <vector>

#include "content/scenes/SceneKit.h"
#include "engine/assets/assets.h"

namespace thimble::content {

/// The shop's room, shelf, window and counter.
inline constexpr const char* kShopScenery = "Scenery/Shop";
/// The planked floor behind the ironing board.
inline constexpr const char* kIroningScenery = "Scenery/Ironing";

class SetDressing : public engine::assets::Asset {
public:
    enum class Shape { Plane, Box, RoundedBox, Cylinder };
    struct Prop {
        std::string name;
        /// The name of a prop earlier in the file it stands on, or empty for the set's root.
        std::string parent;
        Shape shape = Shape::Box;
        /// A plane's width and length (x and y), a box's three sides.
        engine::Vec3 size{1.0f};
        /// A rounded box's corner radius, a cylinder's radius.
        float radius = 0.0f;
        /// A cylinder's height.
        float height = 0.0f;
        /// Rounded box corners (default 4) or cylinder sides (default 32).
        int segments = 0;
        /// A colour of the palette ("color": its name) or one of the prop's own ("rgba").
        engine::Color color = engine::Color::white();
        engine::Vec3 position{0.0f};
        engine::Vec3 rotation{0.0f};
        std::string shader = "lit";
    };
    std::vector<Prop> props;

    void read(engine::assets::Reader& reader) override;
};

/// The set dressing at `path` ("Scenery/Shop"), built under `root` in the file's order; nothing
/// when it does not load (the log says why; the content check refuses such content at start).
void dressSet(engine::Scene& scene, const char* path, engine::GameObject* root);

/// One line naming the file and field of set dressing that does not load, or empty.
std::string setDressingProblem();

}  // namespace thimble::content
