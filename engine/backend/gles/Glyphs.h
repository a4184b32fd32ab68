#pragma once
// What the drawing needs from a platform's text library: the layout metrics of a font by resource
// path and style, and single glyphs rasterised at a pixel size. The SDL backend answers with
// SDL_ttf; a backend of another platform brings its own. Nothing here knows which.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextMeasurer.h"

namespace engine::gles {

/// A font opened at one pixel size, as the text library keeps it; only its source looks inside.
struct FontFace;

/// One glyph's coverage, as the text library drew it.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// width × height coverage values, row 0 at the top, which is the font's ascent above the
    /// baseline; the left edge is the pen, moved left by -minX when the glyph reaches behind it.
    std::vector<uint8_t> coverage;
    int minX = 0;
    /// The font's ascent at this size, in pixels.
    int ascent = 0;
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    /// The face for a resource path and style at `pixelSize`, opened on first use; nullptr when
    /// no font can be opened at all.
    virtual FontFace* face(const std::string& resource, ui::FontStyle style, int pixelSize) = 0;
    /// Whether the face has a glyph for `codepoint`.
    virtual bool provides(FontFace* face, char32_t codepoint) = 0;
    /// Rasterises `codepoint`; false when the library could not.
    virtual bool rasterise(FontFace* face, char32_t codepoint, GlyphImage& out) = 0;

    /// Pen advance of `glyph` after `previous` (kerning included), in units of the font size.
    virtual float advance(const std::string& resource, ui::FontStyle style, char32_t previous,
                          char32_t glyph) = 0;
    /// Width of one line, in units of the font size.
    virtual float lineWidth(std::string_view line, const std::string& resource, ui::FontStyle style) = 0;
    /// Baseline-to-baseline distance and the ascent, in units of the font size.
    virtual float lineHeight(const std::string& resource) = 0;
    virtual float ascent(const std::string& resource) = 0;
};

/// Code points of a UTF-8 string; a malformed byte reads as U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace engine::gles
