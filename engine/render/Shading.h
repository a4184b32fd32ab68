#pragma once
// Shading on the CPU. The software rasteriser colours the pixels of each drawn item with the shading
// function named like the item's shader (its material's, or the camera's replacement shader). A
// shading function is a small class made once per item from the item's values and then asked for
// every pixel the item covers:
//   explicit F(const ShaderValues& values);
//   BlendMode blend() const;                          how its pixels meet the target
//   bool shade(const Fragment& in, Color& out) const;  false leaves the pixel as it is (cut out)
//   Color flatColor() const;   optional: the one colour shade() gives wherever it covers
// The built-in ones below do what the window's shaders of the same names do, without light. Their
// per-pixel calls are always inlined into the rasteriser's loop.

#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Sampling.h"

namespace engine {

/// What the rasteriser hands a shading function for one pixel: the triangle's texture coordinates
/// and vertex colours (white when the mesh has none), interpolated (perspective-correct) when asked,
/// so a shading function pays only for what it reads.
class Fragment {
public:
    /// `w0`, `w1`: the weights of the first two corners (the third has the rest).
    Fragment(const Vec2* uv, const Color* color, float w0, float w1)
        : uv_(uv), color_(color), w0_(w0), w1_(w1) {}

    // From the third corner, so that a value the same at every corner comes out exactly. Always
    // inlined: they run for every pixel.
    [[gnu::always_inline]] Vec2 uv() const {
        return uv_[2] + (uv_[0] - uv_[2]) * w0_ + (uv_[1] - uv_[2]) * w1_;
    }
    [[gnu::always_inline]] Color color() const {
        return color_[2] + (color_[0] - color_[2]) * w0_ + (color_[1] - color_[2]) * w1_;
    }

private:
    const Vec2* uv_;
    const Color* color_;
    float w0_, w1_;
};

enum class BlendMode : uint8_t {
    /// Written as it is, depth too.
    Replace,
    /// Blended over the target by its alpha, as the window blends (depth is tested, not written).
    Alpha,
};

/// The values one drawn item reads, nearest first: its own (a sprite's picture), its renderer's
/// property block, its material, the global shader values.
class ShaderValues {
public:
    ShaderValues(const ShaderProperties* block, const Material& material, const ShaderProperties* globals);

    /// A sprite's picture, taken as "_MainTex" before every other source.
    void setMainTextureOverride(sampling::View texture) { mainOverride_ = texture; }
    /// A sprite's tint (white for meshes).
    void setTint(const Color& tint) { tint_ = tint; }

    float getFloat(std::string_view name, float fallback = 0.0f) const;
    /// A colour (or a vector, as a colour) under the name; false when no source has one.
    bool findColor(std::string_view name, Color& out) const;
    Color getColor(std::string_view name, const Color& fallback = Color::white()) const;
    /// The pixels of the texture under the name; empty when none is set, the texture was destroyed,
    /// or its file is missing (then it draws as plain white, as in the window).
    sampling::View getTexture(std::string_view name) const;

    const Material& material() const { return material_; }
    const Color& tint() const { return tint_; }

private:
    const ShaderProperties* sources_[3];
    const Material& material_;
    sampling::View mainOverride_;
    Color tint_ = Color::white();
};

namespace shading {

/// Blended when the material sits in a transparent queue, written as it is otherwise.
inline BlendMode byQueue(const ShaderValues& v) {
    return v.material().transparent() ? BlendMode::Alpha : BlendMode::Replace;
}

/// "unlit" (and "lit", which the CPU draws without light): "_MainTex" × "_Color" × vertex colour.
struct Unlit {
    explicit Unlit(const ShaderValues& v)
        : color(v.getColor("_Color")), texture(v.getTexture("_MainTex")), mode(byQueue(v)) {}
    BlendMode blend() const { return mode; }
    [[gnu::always_inline]] bool shade(const Fragment& in, Color& out) const {
        out = color * in.color();
        if (texture) out = out * sampling::bilinear(texture, in.uv());
        return true;
    }
    Color color;
    sampling::View texture;
    BlendMode mode;
};

/// "sprite": "_MainTex" × the sprite's tint × "_Color".
struct Sprite {
    explicit Sprite(const ShaderValues& v)
        : color(v.getColor("_Color") * v.tint()), texture(v.getTexture("_MainTex")), mode(byQueue(v)) {}
    BlendMode blend() const { return mode; }
    [[gnu::always_inline]] bool shade(const Fragment& in, Color& out) const {
        out = texture ? color * sampling::bilinear(texture, in.uv()) : color;
        return true;
    }
    Color color;
    sampling::View texture;
    BlendMode mode;
};

/// Where an item covers a paint mask: its picture's alpha × its colour's alpha × the vertex alpha
/// × the tint's alpha reaching one half. Marks have hard edges, so the mask holds exact values.
struct Coverage {
    explicit Coverage(const ShaderValues& v)
        : alpha(v.getColor("_Color").a * v.tint().a), texture(v.getTexture("_MainTex")) {}
    [[gnu::always_inline]] bool covers(const Fragment& in) const {
        float a = alpha * in.color().a;
        if (texture) a *= sampling::bilinearAlpha(texture, in.uv());
        return a >= 0.5f;
    }
    float alpha;
    sampling::View texture;
};

/// "Mask/Paint": writes "_Color" (alpha 1) where the item covers, e.g. a tool's mark in red.
struct MaskPaint {
    explicit MaskPaint(const ShaderValues& v) : coverage(v), color(v.getColor("_Color")) { color.a = 1.0f; }
    BlendMode blend() const { return BlendMode::Replace; }
    [[gnu::always_inline]] bool shade(const Fragment& in, Color& out) const {
        out = color;
        return coverage.covers(in);
    }
    Color flatColor() const { return color; }
    Coverage coverage;
    Color color;
};

/// "Mask/Coverage", a replacement shader: writes each item's "_MaskColor" where it covers, white
/// for items whose values have none (the garment is clean; its stains carry black).
struct MaskCoverage {
    explicit MaskCoverage(const ShaderValues& v) : coverage(v), color(v.getColor("_MaskColor")) {
        color.a = 1.0f;
    }
    BlendMode blend() const { return BlendMode::Replace; }
    [[gnu::always_inline]] bool shade(const Fragment& in, Color& out) const {
        out = color;
        return coverage.covers(in);
    }
    Color flatColor() const { return color; }
    Coverage coverage;
    Color color;
};

/// "Mask/Untreated", a replacement shader: writes black wherever an item covers (all of the garment
/// still to be done).
struct MaskUntreated {
    explicit MaskUntreated(const ShaderValues& v) : coverage(v) {}
    BlendMode blend() const { return BlendMode::Replace; }
    [[gnu::always_inline]] bool shade(const Fragment& in, Color& out) const {
        out = Color::black();
        return coverage.covers(in);
    }
    Color flatColor() const { return Color::black(); }
    Coverage coverage;
};

/// "Projector/Decal": a projector's picture, "_MainTex" × "_Color", blended over the surface inside
/// the projector's box, on faces that turn towards it. The rasteriser hands it the box coordinates
/// as texture coordinates and, in the vertex colour, the depth in the box (r) and the facing (g).
struct Decal {
    explicit Decal(const ShaderValues& v) : color(v.getColor("_Color")), texture(v.getTexture("_MainTex")) {}
    BlendMode blend() const { return BlendMode::Alpha; }
    [[gnu::always_inline]] bool shade(const Fragment& in, Color& out) const {
        const Vec2 uv = in.uv();
        if (!(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f)) return false;
        const Color box = in.color();
        if (!(box.r >= 0.0f && box.r <= 1.0f && box.g > 0.0f)) return false;
        out = texture ? color * sampling::bilinear(texture, uv) : color;
        return out.a > 0.0f;
    }
    Color color;
    sampling::View texture;
};

}  // namespace shading

}  // namespace engine
