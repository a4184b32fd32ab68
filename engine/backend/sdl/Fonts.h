#pragma once
// TrueType fonts through SDL_ttf, shared by the text measurer (a runtime service) and the text
// drawer: font files by resource path and style, opened at any pixel size, and the layout metrics.
// Layout is done at one reference size and scaled, so measuring and drawing agree exactly at every
// size. The drawing sees them as a GlyphSource. Internal to the SDL backend.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/backend/gles/Glyphs.h"
#include "engine/ui/TextMeasurer.h"

struct _TTF_Font;

namespace engine::sdl {

/// The system fonts tried when no font is named, in order: the game's rounded face, then a plain one.
std::vector<std::string> defaultFontCandidates();

using gles::decodeUtf8;

class FontLibrary : public gles::GlyphSource {
public:
    /// Layout is computed at this pixel size and scaled.
    static constexpr int kReferenceSize = 64;

    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Starts SDL_ttf and opens the default font (`fontFile`, or the first default candidate that
    /// exists); nullptr with `error` naming what is missing.
    static std::shared_ptr<FontLibrary> open(const std::string& fontFile, const std::string& resourceDir,
                                             std::string& error);

    /// The font for a Text's `font` resource path and style at `pixelSize` (opened on first use);
    /// falls back to the default file when the resource has no .ttf. Never nullptr once open.
    _TTF_Font* font(const std::string& resource, ui::FontStyle style, int pixelSize);
    /// The file a resource path resolves to (the default font when it has none).
    const std::string& fileFor(const std::string& resource);

    // ---- for the drawing: faces are TTF fonts, glyphs drawn by SDL_ttf --------------------------
    gles::FontFace* face(const std::string& resource, ui::FontStyle style, int pixelSize) override;
    bool provides(gles::FontFace* face, char32_t codepoint) override;
    bool rasterise(gles::FontFace* face, char32_t codepoint, gles::GlyphImage& out) override;

    float advance(const std::string& resource, ui::FontStyle style, char32_t previous,
                  char32_t glyph) override;
    float lineWidth(std::string_view line, const std::string& resource, ui::FontStyle style) override;
    float lineHeight(const std::string& resource) override;
    float ascent(const std::string& resource) override;

    const std::string& defaultFile() const { return defaultFile_; }

private:
    FontLibrary() = default;
    struct Metrics {
        std::unordered_map<char32_t, float> advance;
    };

    std::string defaultFile_;
    std::string resourceDir_;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> open_;
    std::map<std::pair<std::string, int>, Metrics> metrics_;
    std::unordered_map<std::string, float> lineWidths_;
    bool ttfStarted_ = false;
};

/// Real font metrics for the interface's layout (word wrap, best fit) while the window runs.
class TtfTextMeasurer : public ui::TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}
    float lineWidth(std::string_view line, float fontSize, ui::FontStyle style,
                    const std::string& font) const override;
    float lineHeight(float fontSize, const std::string& font) const override;

private:
    std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace engine::sdl
