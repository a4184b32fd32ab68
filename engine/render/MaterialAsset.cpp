/*
 * Fills a shared Material from a data asset read through assets::Reader. The single entry point,
 * read(), takes the top-level fields first and the "properties" list last, so an entry there named
 * "_Color" or "_MainTex" replaces the value set from "color" or "texture". Values are written into
 * the Material that material() already hands out, so holders of that pointer see them. Input
 * outside the accepted form is reported with r.fail, giving the field, what was expected and what
 * was found.
 */
#include "engine/render/MaterialAsset.h"

#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Reader.h"

namespace engine {

namespace {

constexpr const char* kTexturePath = "a texture's resource path like 'Textures/Knit' (a PNG in the content)";

/// Relative, '/'-separated, no empty or ".." segments: never a file outside the content folder.
bool isTexturePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find_first_of("\\:") != std::string_view::npos || path.find("//") != std::string_view::npos)
        return false;
    // Walks the segments between slashes: "a/b" gives "a" from 0 to 1, then "b" from 2 to 3, and
    // start becomes 4, past the size of 3, which ends the loop.
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string texturePath(assets::Reader& r, std::string_view field) {
    std::string path;
    r.required(field, path);
    if (!isTexturePath(path)) r.fail(field, kTexturePath, "'" + assets::shortText(path) + "'");
    r.picture(field, path);
    return path;
}

}  // namespace

void MaterialAsset::read(assets::Reader& r) {
    Material& m = *material_;
    m.name = name();
    std::string shader = "lit";
    if (r.optional("shader", shader) && shader.empty())
        r.fail("shader", "a shader's name like 'unlit'", "''");
    m.setShader(shader);
    Color color;
    if (r.optional("color", color)) m.setColor(color);
    if (r.has("texture")) m.setMainTexture(TextureRef{texturePath(r, "texture"), {}});
    int queue = 0;
    if (r.optional("renderQueue", queue)) {
        if (queue < 0 || queue > 5000)
            r.fail("renderQueue", "a render queue from 0 to 5000", std::to_string(queue));
        m.setRenderQueue(queue);
    }
    r.optionalObjectList("properties", [&](assets::Reader& p) {
        std::string name;
        p.required("name", name);
        if (name.empty()) p.fail("name", "a value's name like '_MaskColor'", "''");
        // Counted before anything is stored, so an entry sets one kind of value under its name.
        const int kinds =
            int(p.has("float")) + int(p.has("color")) + int(p.has("vector")) + int(p.has("texture"));
        if (kinds != 1)
            p.fail("value", "one value for '" + name + "': a \"float\", \"color\", \"vector\" or \"texture\"",
                   kinds == 0 ? "none" : std::to_string(kinds));
        if (float f = 0.0f; p.optional("float", f)) {
            p.range("float", f, -1000000.0, 1000000.0);
            m.setFloat(name, f);
        }
        if (Color c; p.optional("color", c)) m.setColor(name, c);
        if (std::vector<float> v; p.optional("vector", v)) {
            if (v.size() < 2 || v.size() > 4)
                p.fail("vector", "a vector of 2 to 4 numbers", std::to_string(v.size()) + " numbers");
            for (const float c : v) p.range("vector", c, -1000000.0, 1000000.0, "each number");
            // Missing components become 0, so [2, 2] is stored as (2, 2, 0, 0).
            v.resize(4, 0.0f);
            m.setVector(name, Vec4(v[0], v[1], v[2], v[3]));
        }
        if (p.has("texture")) m.setTexture(name, TextureRef{texturePath(p, "texture"), {}});
    });
}

}  // namespace engine
