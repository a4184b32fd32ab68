/*
 * Maps shader names to the functions that draw with them on the CPU. Registration files a function
 * under the name's stem, and lookups go through a second map keyed by the exact spelling asked
 * for, so a repeated request skips the stem step. The accessor at the end creates the library in
 * the current runtime on first request.
 */
#include "engine/render/ShadingLibrary.h"

#include "engine/core/Runtime.h"

namespace engine {

ShadingLibrary::ShadingLibrary() {
    for (const char* name : {"unlit", "unlit_color", "unlit_texture", "unlit_transparent", "lit", "standard",
                             "diffuse", "legacy_shaders_diffuse", "mobile_diffuse"})
        add<shading::Unlit>(name);
    add<shading::Sprite>("sprite");
    add<shading::Sprite>("sprites_default");
    add<shading::MaskPaint>("Mask/Paint");
    add<shading::MaskCoverage>("Mask/Coverage");
    add<shading::MaskUntreated>("Mask/Untreated");
    add<shading::Decal>("Projector/Decal");
}

void ShadingLibrary::put(std::string_view shaderName, ShadingFunction fn) {
    byStem_[shaderFileStem(shaderName)] = fn;
    // Cached answers may hold a replaced function, or the "unlit" fallback for a name that has
    // just gained its own.
    byName_.clear();
}

ShadingFunction ShadingLibrary::find(std::string_view shaderName) const {
    if (auto it = byName_.find(shaderName); it != byName_.end()) return it->second;
    // An empty name is looked up as "lit".
    auto it = byStem_.find(shaderFileStem(shaderName.empty() ? "lit" : shaderName));
    return it == byStem_.end() ? nullptr : it->second;
}

ShadingFunction ShadingLibrary::get(std::string_view shaderName) {
    if (auto it = byName_.find(shaderName); it != byName_.end()) return it->second;
    ShadingFunction fn = find(shaderName);
    if (!fn) {
        // The insert succeeds once per spelling, which keeps a shader drawn each frame from
        // flooding the log.
        if (warned_.insert(std::string(shaderName)).second)
            log().warning("render: no CPU shading for shader \"" + std::string(shaderName) +
                          "\"; render textures draw it as \"unlit\"");
        fn = find("unlit");
    }
    // The fallback is cached too, so an unknown name takes the slow path once until the next
    // put().
    byName_.emplace(std::string(shaderName), fn);
    return fn;
}

ShadingLibrary& shadingLibrary() {
    Runtime& rt = Runtime::current();
    if (auto* lib = rt.service<ShadingLibrary>()) return *lib;
    return rt.addService(std::make_unique<ShadingLibrary>());
}

}  // namespace engine
