#pragma once
// Materials and the shader values they hand to the window backend's GLSL shaders.
//   ShaderProperties       named floats, colours, vectors, matrices and textures (the common store)
//   MaterialPropertyBlock  per-renderer overrides of a material's values
//   Material               a shader (by name) with its values and a render queue
//   ShaderGlobals          values every shader sees, by name ("_MainColor", "_Speed", ...)
// A shader uniform named like a value takes it: the renderer's block first, then the material,
// then the globals. Headless runs keep every value so tests can read them back.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture value: a resource path (content/resources/<path>.png) or a texture made at run time (a
/// render texture), which reads as none once its owner has destroyed it. Empty draws as plain white.
struct TextureRef {
    std::string path;
    Ref<const Texture> texture;

    bool empty() const { return path.empty() && !texture; }
    friend bool operator==(const TextureRef& x, const TextureRef& y) {
        return x.path == y.path && x.texture.get() == y.texture.get();
    }
};

class ShaderProperties {
public:
    void setFloat(std::string_view name, float value);
    void setColor(std::string_view name, const Color& value);
    void setVector(std::string_view name, const Vec4& value);
    void setMatrix(std::string_view name, const Mat4& value);
    void setTexture(std::string_view name, TextureRef texture);
    void setTexture(std::string_view name, std::string_view resourcePath) {
        setTexture(name, TextureRef{std::string(resourcePath), nullptr});
    }
    void setTexture(std::string_view name, const Texture* texture) {
        setTexture(name, TextureRef{{}, texture});
    }

    /// The value, or `fallback` when there is none of that kind under the name.
    float getFloat(std::string_view name, float fallback = 0.0f) const;
    Color getColor(std::string_view name, const Color& fallback = Color::white()) const;
    Vec4 getVector(std::string_view name, const Vec4& fallback = Vec4(0.0f)) const;
    Mat4 getMatrix(std::string_view name, const Mat4& fallback = Mat4(1.0f)) const;
    TextureRef getTexture(std::string_view name) const;

    const float* findFloat(std::string_view name) const;
    const Color* findColor(std::string_view name) const;
    const Vec4* findVector(std::string_view name) const;
    const Mat4* findMatrix(std::string_view name) const;
    const TextureRef* findTexture(std::string_view name) const;
    bool hasProperty(std::string_view name) const;

    bool empty() const {
        return floats_.empty() && colors_.empty() && vectors_.empty() && matrices_.empty() &&
               textures_.empty();
    }
    void clear();
    /// Changes with every write; renderers compare it to skip unchanged uploads.
    uint64_t version() const { return version_; }

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, Vec4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, Mat4, std::less<>>& matrices() const { return matrices_; }
    const std::map<std::string, TextureRef, std::less<>>& textures() const { return textures_; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, Mat4, std::less<>> matrices_;
    std::map<std::string, TextureRef, std::less<>> textures_;
    uint64_t version_ = 0;
};

/// Values one renderer puts over its materials' own (read with getPropertyBlock, change, write back).
class MaterialPropertyBlock : public ShaderProperties {};

/// Render queues: opaque things draw first, front to back; from Transparent on, blended back to front.
namespace renderqueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace renderqueue

class Material : public ShaderProperties {
public:
    /// `shader`: a shader's name, e.g. "lit", "unlit", "Sprites/Default" (see shaderFileStem).
    explicit Material(std::string shader = "lit") : shader_(std::move(shader)) {}
    /// A copy has the same shader and values and lives on its own from then on.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    /// "_Color" (white when unset).
    Color color() const { return getColor("_Color"); }
    void setColor(const Color& c) { ShaderProperties::setColor("_Color", c); }
    using ShaderProperties::setColor;
    /// "_MainTex".
    TextureRef mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(TextureRef t) { setTexture("_MainTex", std::move(t)); }

    /// The queue set on the material, or the shader's default (Geometry; Transparent for the
    /// sprite, particle and transparent shaders).
    int renderQueue() const;
    void setRenderQueue(int queue) { renderQueue_ = queue; }
    bool transparent() const { return renderQueue() >= renderqueue::Transparent - 500; }

private:
    std::string shader_;
    std::optional<int> renderQueue_;
};

/// The file stem in content/shaders for a shader name: lower case, '/' and ' ' as '_'
/// ("Sprites/Default" → "sprites_default"); the backend maps a few common names onto its own
/// shaders and draws unknown ones with "lit".
std::string shaderFileStem(std::string_view shaderName);

/// Values every shader reads, and the scene's sky.
class ShaderGlobals : public Service {
public:
    ShaderProperties& values() { return values_; }
    const ShaderProperties& values() const { return values_; }

    void setFloat(std::string_view name, float v) { values_.setFloat(name, v); }
    void setColor(std::string_view name, const Color& c) { values_.setColor(name, c); }
    void setVector(std::string_view name, const Vec4& v) { values_.setVector(name, v); }
    void setMatrix(std::string_view name, const Mat4& m) { values_.setMatrix(name, m); }
    void setTexture(std::string_view name, TextureRef t) { values_.setTexture(name, std::move(t)); }
    float getFloat(std::string_view name, float fallback = 0.0f) const {
        return values_.getFloat(name, fallback);
    }
    Color getColor(std::string_view name, const Color& fallback = Color::white()) const {
        return values_.getColor(name, fallback);
    }
    Vec4 getVector(std::string_view name, const Vec4& fallback = Vec4(0.0f)) const {
        return values_.getVector(name, fallback);
    }

    /// The material cameras that clear to the sky draw behind everything ("sky" shader:
    /// "_TopColor", "_HorizonColor", "_BottomColor"); empty for the default soft gradient.
    const std::shared_ptr<Material>& skybox() const { return skybox_; }
    void setSkybox(std::shared_ptr<Material> m) { skybox_ = std::move(m); }

private:
    ShaderProperties values_;
    std::shared_ptr<Material> skybox_;
};

/// The runtime's shader globals, added to it on first use.
ShaderGlobals& shaderGlobals();

}  // namespace engine
