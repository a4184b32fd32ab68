#pragma once
// Glyph atlases: each font at each pixel size rasterises its glyphs (SDL_ttf) on first use into a
// single-channel GL texture, packed in shelves. Internal to the SDL backend.

#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/Gl.h"

struct _TTF_Font;

namespace engine::sdl {

/// Where a glyph sits relative to the pen on the baseline, in pixels of its size (y up), and its
/// place in the atlas.
struct GlyphBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    /// False for blank glyphs (a space): nothing to draw.
    bool visible = false;
};

class GlyphAtlas {
public:
    GlyphAtlas(_TTF_Font* font, int pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph, rasterised now if new; nullptr when it cannot be drawn (not in the font, atlas full).
    const GlyphBox* glyph(char32_t codepoint);
    GLuint texture() const { return tex_; }
    int pixelSize() const { return size_; }

private:
    _TTF_Font* font_;
    int size_;
    int side_;
    GLuint tex_ = 0;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    std::unordered_map<char32_t, GlyphBox> glyphs_;
    bool full_ = false;
};

class GlyphAtlases {
public:
    /// Atlases kept at once; the least recently used goes first (sizes change as texts animate).
    static constexpr size_t kMaxAtlases = 40;

    /// The atlas of a font opened at `pixelSize` (the font pointer identifies file, style and size).
    GlyphAtlas& of(_TTF_Font* font, int pixelSize);

private:
    std::list<std::pair<_TTF_Font*, std::unique_ptr<GlyphAtlas>>> atlases_;  // most recent first
};

/// Pixel sizes glyphs are rasterised at: exact for small text, in steps of 4 above 32 px.
int quantisedPixelSize(float pixels);

}  // namespace engine::sdl
