/*
 * Finds the values an item is shaded with by searching its property block, then its material, then
 * the globals. The first source holding a name wins, and a null source, such as the block when a
 * projector draws, is skipped.
 */
#include "engine/render/Shading.h"

#include "engine/render/TextureLibrary.h"

namespace engine {

ShaderValues::ShaderValues(const ShaderProperties* block, const Material& material,
                           const ShaderProperties* globals)
    : sources_{block, &material, globals}, material_(material) {}

float ShaderValues::getFloat(std::string_view name, float fallback) const {
    for (const ShaderProperties* p : sources_)
        if (p)
            if (const float* f = p->findFloat(name)) return *f;
    return fallback;
}

bool ShaderValues::findColor(std::string_view name, Color& out) const {
    // As the window reads a vector uniform: in each source a colour first, then a vector.
    for (const ShaderProperties* p : sources_) {
        if (!p) continue;
        // Source order outranks type: a vector in the property block beats a colour in the
        // material.
        if (const Color* c = p->findColor(name)) {
            out = *c;
            return true;
        }
        if (const Vec4* v = p->findVector(name)) {
            out = Color::fromVec4(*v);
            return true;
        }
    }
    return false;
}

Color ShaderValues::getColor(std::string_view name, const Color& fallback) const {
    Color c;
    return findColor(name, c) ? c : fallback;
}

sampling::View ShaderValues::getTexture(std::string_view name) const {
    if (mainOverride_ && name == "_MainTex") return mainOverride_;
    for (const ShaderProperties* p : sources_) {
        if (!p) continue;
        const TextureRef* ref = p->findTexture(name);
        if (!ref || ref->empty()) continue;  // a destroyed texture counts as none, as in the window
        if (const Texture* t = ref->texture.get()) return sampling::View::of(*t);
        if (const Texture2D* t = textureLibrary().find(ref->path)) return sampling::View::of(*t);
        // A reference whose file is not found ends the search, unlike an empty one, so a farther
        // source's texture does not take its place.
        return {};
    }
    return {};
}

}  // namespace engine
