/*
 * Keeps named shader values in one map per kind and picks the render queue a material draws in.
 * Setters go through put() and raise the version. The typed getters go through the find methods,
 * which return null for a missing name so that the getter can fall back. A material without its
 * own queue gets one derived from its normalised shader name. The globals live as a service on the
 * current Runtime.
 */
#include "engine/render/Material.h"

#include <cctype>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Looks up by string_view first, so a std::string key is built only when the name is new; an
// existing entry is assigned in place.
template <class Map, class T>
void put(Map& map, std::string_view name, T value) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), std::move(value));
    else
        it->second = std::move(value);
}

// Points into the map's own node: later writes to that name show through it, and it dangles once
// the entry is cleared.
template <class Map>
auto find(const Map& map, std::string_view name) -> const typename Map::mapped_type* {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void ShaderProperties::setFloat(std::string_view name, float value) {
    put(floats_, name, value);
    // Goes up even when the same value is written again, since the old value is not compared.
    ++version_;
}
void ShaderProperties::setColor(std::string_view name, const Color& value) {
    put(colors_, name, value);
    ++version_;
}
void ShaderProperties::setVector(std::string_view name, const Vec4& value) {
    put(vectors_, name, value);
    ++version_;
}
void ShaderProperties::setMatrix(std::string_view name, const Mat4& value) {
    put(matrices_, name, value);
    ++version_;
}
void ShaderProperties::setTexture(std::string_view name, TextureRef texture) {
    put(textures_, name, std::move(texture));
    ++version_;
}

float ShaderProperties::getFloat(std::string_view name, float fallback) const {
    const float* v = findFloat(name);
    return v ? *v : fallback;
}
Color ShaderProperties::getColor(std::string_view name, const Color& fallback) const {
    const Color* v = findColor(name);
    return v ? *v : fallback;
}
Vec4 ShaderProperties::getVector(std::string_view name, const Vec4& fallback) const {
    const Vec4* v = findVector(name);
    return v ? *v : fallback;
}
Mat4 ShaderProperties::getMatrix(std::string_view name, const Mat4& fallback) const {
    const Mat4* v = findMatrix(name);
    return v ? *v : fallback;
}
TextureRef ShaderProperties::getTexture(std::string_view name) const {
    const TextureRef* v = findTexture(name);
    return v ? *v : TextureRef{};
}

const float* ShaderProperties::findFloat(std::string_view name) const {
    return find(floats_, name);
}
const Color* ShaderProperties::findColor(std::string_view name) const {
    return find(colors_, name);
}
const Vec4* ShaderProperties::findVector(std::string_view name) const {
    return find(vectors_, name);
}
const Mat4* ShaderProperties::findMatrix(std::string_view name) const {
    return find(matrices_, name);
}
const TextureRef* ShaderProperties::findTexture(std::string_view name) const {
    return find(textures_, name);
}

bool ShaderProperties::hasProperty(std::string_view name) const {
    // Each kind has its own map, so one name can hold, say, a float and a colour at once.
    return findFloat(name) || findColor(name) || findVector(name) || findMatrix(name) || findTexture(name);
}

void ShaderProperties::clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    matrices_.clear();
    textures_.clear();
    ++version_;
}

int Material::renderQueue() const {
    if (renderQueue_) return *renderQueue_;
    const std::string stem = shaderFileStem(shader_);
    // "Sprites/Default" becomes "sprites_default", contains "sprite" and gives 3000. "ui" counts
    // only at the start, because a name such as "fluid" contains it too.
    if (stem.find("sprite") != std::string::npos || stem.find("particle") != std::string::npos ||
        stem.find("transparent") != std::string::npos || stem.find("ui") == 0)
        return renderqueue::Transparent;
    return renderqueue::Geometry;
}

std::string shaderFileStem(std::string_view shaderName) {
    std::string out;
    out.reserve(shaderName.size());
    for (const char ch : shaderName) {
        if (ch == '/' || ch == ' ' || ch == '\\')
            out.push_back('_');
        else
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
    return out;
}

ShaderGlobals& shaderGlobals() {
    Runtime& rt = Runtime::current();
    if (auto* g = rt.service<ShaderGlobals>()) return *g;
    return rt.addService(std::make_unique<ShaderGlobals>());
}

}  // namespace engine
