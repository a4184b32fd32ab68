#pragma once
// A material kept as a data asset (Materials/<Name>.json), so that other assets can name it: its
// shader (the shading function, on the CPU and in the window), colour, main texture, render queue and
// any other values by name. Every asset that names the same file shares one Material.
//   { "shader": "Mask/Paint", "color": [1, 0, 0, 1], "texture": "Sprites/Stains/Blot",
//     "renderQueue": 2000,
//     "properties": [ { "name": "_MaskColor", "color": [0, 0, 0, 1] }, { "name": "_Speed", "float": 2 },
//                     { "name": "_Tiling", "vector": [2, 2, 0, 0] }, { "name": "_Weave", "texture":
//                     "Textures/Knit" } ] }
// Every field may be left out: "lit", white, no texture, the shader's own queue.

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"

namespace engine {

class MaterialAsset : public assets::Asset {
public:
    /// The material, named after the asset; edits show on every renderer that uses it.
    const std::shared_ptr<Material>& material() const { return material_; }

    void read(assets::Reader& reader) override;

private:
    std::shared_ptr<Material> material_ = std::make_shared<Material>();
};

}  // namespace engine
