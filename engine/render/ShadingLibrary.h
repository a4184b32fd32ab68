#pragma once
// The shading functions the software rasteriser knows, by shader name (compared as the window
// compares them: "Sprites/Default" and "sprites_default" are one name). Built in: "unlit" (also
// "unlit_color", "unlit_texture", "unlit_transparent"), "lit" (also "standard", "diffuse"; drawn
// without light), "sprite" (also "Sprites/Default"), and for paint masks "Mask/Paint",
// "Mask/Coverage" and "Mask/Untreated", and "Projector/Decal" for projectors (see Shading.h).
// Content may add its own.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/RasterLoop.h"
#include "engine/render/Shading.h"

namespace engine {

/// Draws one job's triangles with a shading function made from the item's values.
using ShadingFunction = void (*)(raster::Job& job, const ShaderValues& values);

class ShadingLibrary : public Service {
public:
    ShadingLibrary();

    /// Adds (or replaces) the shading function F under a shader name; see Shading.h for its shape.
    template <class F>
    void add(std::string_view shaderName) {
        put(shaderName, [](raster::Job& job, const ShaderValues& values) { raster::draw(job, F(values)); });
    }
    /// The function for a shader name, or nullptr.
    ShadingFunction find(std::string_view shaderName) const;
    /// The function for a shader name; "unlit" for a name it has none for (said once in the log).
    ShadingFunction get(std::string_view shaderName);

private:
    void put(std::string_view shaderName, ShadingFunction fn);

    std::map<std::string, ShadingFunction, std::less<>> byStem_;
    std::map<std::string, ShadingFunction, std::less<>> byName_;  // names asked for, as given
    std::set<std::string, std::less<>> warned_;
};

/// The runtime's shading library, added to it on first use.
ShadingLibrary& shadingLibrary();

}  // namespace engine
