#pragma once
// Glyph atlases: each font at each pixel size rasterises its glyphs (through the platform's glyph
// source) on first use into a single-channel GL texture, packed in shelves.

#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/backend/gles/Gl.h"
#include "engine/backend/gles/Glyphs.h"

namespace engine::gles {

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
    GlyphAtlas(GlyphSource& source, FontFace* font, int pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph, rasterised now if new; nullptr when it cannot be drawn (not in the font, atlas full).
    const GlyphBox* glyph(char32_t codepoint);
    GLuint texture() const { return tex_; }
    int pixelSize() const { return size_; }

private:
    GlyphSource& source_;
    FontFace* font_;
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

    explicit GlyphAtlases(GlyphSource& source) : source_(source) {}

    /// The atlas of a face opened at `pixelSize` (the face identifies file, style and size).
    GlyphAtlas& of(FontFace* font, int pixelSize);

private:
    GlyphSource& source_;
    std::list<std::pair<FontFace*, std::unique_ptr<GlyphAtlas>>> atlases_;  // most recent first
};

/// Pixel sizes glyphs are rasterised at: exact for small text, in steps of 4 above 32 px.
int quantisedPixelSize(float pixels);

}  // namespace engine::gles
