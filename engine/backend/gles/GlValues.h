#pragma once
// Hands shader values to a program's uniforms: each uniform takes the first value of its name from
// the sources in order (renderer overrides, property block, material, globals), else a built-in
// default (white for colours, 0 for floats, identity for 4 × 4 matrices, a soft sky for the sky's
// colours).

#include "engine/backend/gles/GlShaders.h"
#include "engine/backend/gles/GlTextures.h"
#include "engine/render/Material.h"

namespace engine::gles {

struct ValueSources {
    const ShaderProperties* overrides = nullptr;
    const ShaderProperties* block = nullptr;
    const ShaderProperties* material = nullptr;
    const ShaderProperties* globals = nullptr;
};

/// Sets every value uniform of `program` (which must be in use) and binds its textures.
void applyValues(const GlProgram& program, const ValueSources& sources, TextureCache& textures);

}  // namespace engine::gles
