#pragma once
// TrueType fonts through stb_truetype, for the browser build (no SDL_ttf there). It lays out and
// draws text the way the desktop's SDL_ttf fonts do, so that word wrap and best fit come out the
// same on both: layout at one reference size and scaled, advances rounded to whole pixels at that
// size, kerning only from a font's 'kern' table, line metrics rounded up as FreeType does, a "-Bold"
// file when there is one, otherwise a bold smeared sideways by a tenth of the size, and italics
// slanted. Plain C++: also built natively, where it is compared with the desktop's fonts.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/backend/gles/Glyphs.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::web {

/// The font files tried when none is named, in order: the browser's packed copy of the game's
/// rounded face, then the same system files the desktop tries.
std::vector<std::string> defaultFontCandidates();

class StbFontLibrary : public gles::GlyphSource {
public:
    /// Layout is computed at this pixel size and scaled (the same size as the desktop's).
    static constexpr int kReferenceSize = 64;

    ~StbFontLibrary() override;
    StbFontLibrary(const StbFontLibrary&) = delete;
    StbFontLibrary& operator=(const StbFontLibrary&) = delete;

    /// Opens the default font (`fontFile`, or the first default candidate that exists); nullptr
    /// with `error` naming what is missing or unreadable.
    static std::shared_ptr<StbFontLibrary> open(const std::string& fontFile, const std::string& resourceDir,
                                                std::string& error);

    /// The file a resource path resolves to (the default font when it has none).
    const std::string& fileFor(const std::string& resource);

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
    struct LoadedFont;  // a parsed file: its bytes and stb's view of them
    struct Face;        // a loaded font at one pixel size and style
    StbFontLibrary() = default;

    /// The parsed file, read on first use; nullptr when it cannot be read or parsed.
    LoadedFont* loaded(const std::string& file);
    Face* faceFor(const std::string& resource, ui::FontStyle style, int pixelSize);

    struct Metrics {
        std::unordered_map<char32_t, float> advance;
    };

    std::string defaultFile_;
    std::string resourceDir_;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, std::string> boldFiles_;  // a file's "-Bold" sibling, or "" when it has none
    std::map<std::string, std::unique_ptr<LoadedFont>> loaded_;
    // Faces are never dropped: the glyph atlases hold on to them (sizes are quantised, so they stay few).
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<Face>> faces_;
    std::map<std::pair<std::string, int>, Metrics> metrics_;
    std::unordered_map<std::string, float> lineWidths_;
};

/// Real font metrics for the interface's layout (word wrap, best fit) in the browser.
class StbTextMeasurer : public ui::TextMeasurer {
public:
    explicit StbTextMeasurer(std::shared_ptr<StbFontLibrary> fonts) : fonts_(std::move(fonts)) {}
    float lineWidth(std::string_view line, float fontSize, ui::FontStyle style,
                    const std::string& font) const override;
    float lineHeight(float fontSize, const std::string& font) const override;

private:
    std::shared_ptr<StbFontLibrary> fonts_;
};

}  // namespace engine::web
