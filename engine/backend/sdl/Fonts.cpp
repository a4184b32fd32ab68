/*
 * Opens font files through SDL_ttf on demand, keeps each handle until the library is destroyed,
 * and serves both glyph images and layout metrics from them. A resource path is resolved to a
 * file, a bold file may be substituted, and the handle is then cached by file, style bits and
 * pixel size. Metrics are taken at kReferenceSize and divided by it, giving widths in units of the
 * font size that TtfTextMeasurer multiplies back. Lookups fill the caches as they go, so even
 * measuring changes the library's state.
 */
#include "engine/backend/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/backend/sdl/SdlLate.h"

namespace engine::sdl {

namespace {

int ttfStyle(ui::FontStyle s) {
    switch (s) {
        case ui::FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case ui::FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case ui::FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case ui::FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}

bool isFile(const std::string& p) {
    // The error_code overload makes a path that cannot be examined count as no file instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

/// "Foo-Regular.ttf" → "Foo-Bold.ttf" (or "Foo.ttf" → "Foo-Bold.ttf") when that file exists.
std::string boldSibling(const std::string& file) {
    // Cuts the last four characters as the extension, so "Foo-Regular.otf" also becomes
    // "Foo-Regular"; the sibling looked for is a .ttf in either case.
    std::string stem = file.substr(0, file.size() - 4);
    for (const char* suffix : {"-Regular", "-Medium", "-Book"})
        if (stem.size() > std::strlen(suffix) &&
            stem.compare(stem.size() - std::strlen(suffix), std::string::npos, suffix) == 0) {
            stem.resize(stem.size() - std::strlen(suffix));
            break;
        }
    const std::string bold = stem + "-Bold.ttf";
    return isFile(bold) ? bold : std::string();
}

bool wantsBold(ui::FontStyle s) {
    return s == ui::FontStyle::Bold || s == ui::FontStyle::BoldAndItalic;
}

}  // namespace

std::vector<std::string> defaultFontCandidates() {
    return {
        "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
        "/usr/share/fonts/opentype/quicksand/Quicksand-Regular.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-VariableFont_wght.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    };
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit, which may shut down the library they belong to.
    for (auto& [key, f] : open_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();  // counted: other users keep SDL_ttf running
}

std::shared_ptr<FontLibrary> FontLibrary::open(const std::string& fontFile, const std::string& resourceDir,
                                               std::string& error) {
    // Owned from the start, so each early return below runs the destructor, which undoes TTF_Init
    // only if ttfStarted_ was set. The constructor is private, which rules out make_shared.
    std::shared_ptr<FontLibrary> lib(new FontLibrary());
    lib->resourceDir_ = resourceDir;
    if (TTF_Init() != 0) {
        error = std::string("text: SDL_ttf cannot start: ") + TTF_GetError();
        return nullptr;
    }
    lib->ttfStarted_ = true;
    if (!fontFile.empty()) {
        if (!isFile(fontFile)) {
            error = "text: font file " + fontFile + " does not exist";
            return nullptr;
        }
        lib->defaultFile_ = fontFile;
    } else {
        for (const std::string& c : defaultFontCandidates())
            if (isFile(c)) {
                lib->defaultFile_ = c;
                break;
            }
        if (lib->defaultFile_.empty()) {
            error = "text: no font found (install fonts-quicksand or fonts-dejavu-core, or pass a .ttf file)";
            return nullptr;
        }
    }
    // Opening the default font now proves that it is usable and leaves open_ with at least one
    // entry, which font() relies on as its last resort.
    if (!lib->font("", ui::FontStyle::Normal, kReferenceSize)) {
        error = "text: cannot open font " + lib->defaultFile_ + ": " + TTF_GetError();
        return nullptr;
    }
    return lib;
}

// Resolves a resource once and remembers the answer, including a fall back to the default file, so
// a font file added later is not noticed. The returned reference stays valid because map entries
// do not move when others are inserted.
const std::string& FontLibrary::fileFor(const std::string& resource) {
    if (resource.empty()) return defaultFile_;
    auto it = files_.find(resource);
    if (it != files_.end()) return it->second;
    std::string file = defaultFile_;
    // Content names fonts by resource path; never follow a path out of the resource folder.
    if (resource.find("..") == std::string::npos && resource.front() != '/') {
        // The empty extension comes last, for resource paths that already carry their own: "a/B"
        // tries "a/B.ttf", "a/B.otf", then "a/B".
        for (const char* ext : {".ttf", ".otf", ""}) {
            const std::string candidate = resourceDir_ + "/" + resource + ext;
            if (isFile(candidate) && candidate.size() > 4) {
                file = candidate;
                break;
            }
        }
    }
    return files_.emplace(resource, file).first->second;
}

_TTF_Font* FontLibrary::font(const std::string& resource, ui::FontStyle style, int pixelSize) {
    // Sizes outside 1 to 512 share the font at the nearest limit: a request for 600 gets the 512
    // pixel font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::string file = fileFor(resource);
    int styleBits = ttfStyle(style);
    if (wantsBold(style)) {
        const std::string bold = boldSibling(file);
        if (!bold.empty()) {
            file = bold;
            styleBits &= ~TTF_STYLE_BOLD;  // the real bold face, not a smeared one
        }
    }
    // The key is built after the bold substitution, so a real bold face is stored under its own
    // file with the bold bit cleared. If that file fails to open and the default is used instead,
    // the default's handle is stored under this key too, and the failed open is not repeated.
    const auto key = std::make_tuple(file, styleBits, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f && file != defaultFile_) f = TTF_OpenFont(defaultFile_.c_str(), pixelSize);
    // When nothing opens, some font that is already open is returned, perhaps of another size or
    // style. It is not cached under this key, so the next call tries the files again.
    if (!f) return open_.empty() ? nullptr : open_.begin()->second;
    TTF_SetFontStyle(f, styleBits);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(f, 1);
    open_.emplace(key, f);
    return f;
}

gles::FontFace* FontLibrary::face(const std::string& resource, ui::FontStyle style, int pixelSize) {
    // A face is the SDL_ttf handle under another type. The library keeps ownership, so a face must
    // not be used after the library is gone.
    return reinterpret_cast<gles::FontFace*>(font(resource, style, pixelSize));
}

bool FontLibrary::provides(gles::FontFace* face, char32_t codepoint) {
    return TTF_GlyphIsProvided32(reinterpret_cast<TTF_Font*>(face), static_cast<Uint32>(codepoint)) != 0;
}

bool FontLibrary::rasterise(gles::FontFace* face, char32_t codepoint, gles::GlyphImage& out) {
    TTF_Font* f = reinterpret_cast<TTF_Font*>(face);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(f, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &adv);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(codepoint), white);
    if (s) {
        // As a 32-bit ARGB8888 value, a pixel holds its alpha in the top byte on any byte order,
        // which the shift below depends on. Blended rendering puts the glyph's coverage in alpha.
        // A failed render or conversion leaves s null.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = argb;
    }
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.minX = minx;
    out.ascent = TTF_FontAscent(f);
    out.coverage.assign(static_cast<size_t>(s->w) * static_cast<size_t>(s->h), 0);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are found through the pitch, which may exceed width * 4; the coverage copy is
        // packed without gaps.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            out.coverage[static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

float FontLibrary::advance(const std::string& resource, ui::FontStyle style, char32_t previous,
                           char32_t glyph) {
    TTF_Font* f = font(resource, style, kReferenceSize);
    if (!f) return 0.6f;
    // Keyed by the resolved file before any bold substitution, so the style must be in the key to
    // keep bold and normal advances apart.
    auto& m = metrics_[{fileFor(resource), static_cast<int>(style)}];
    float adv;
    if (auto it = m.advance.find(glyph); it != m.advance.end()) {
        adv = it->second;
    } else {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
        // A glyph whose metrics cannot be read gets zero width, and that result is cached as well.
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(glyph), &minx, &maxx, &miny, &maxy, &a) != 0) a = 0;
        adv = static_cast<float>(a) / kReferenceSize;
        m.advance.emplace(glyph, adv);
    }
    // Kerning depends on the pair, so it is added after the cached advance and never stored with
    // it. An advance of 32 gives 32 / 64 = 0.5; kerning of -2 makes it 0.46875.
    if (previous != 0)
        adv += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, static_cast<Uint32>(previous),
                                                                 static_cast<Uint32>(glyph))) /
               kReferenceSize;
    return adv;
}

float FontLibrary::lineWidth(std::string_view line, const std::string& resource, ui::FontStyle style) {
    std::string key;
    key.reserve(line.size() + resource.size() + 2);
    key.push_back(static_cast<char>('0' + static_cast<int>(style)));
    // The separator keeps resource and line apart, so "ab" with "c" does not share a key with "a"
    // with "bc".
    key.append(resource).push_back('\x1f');
    key.append(line);
    if (auto it = lineWidths_.find(key); it != lineWidths_.end()) return it->second;
    float w = 0.0f;
    char32_t prev = 0;
    for (const char32_t c : decodeUtf8(line)) {
        w += advance(resource, style, prev, c);
        prev = c;
    }
    // The whole cache is dropped once it holds 8193 entries; callers receive widths by value, so
    // none is left pointing into it.
    if (lineWidths_.size() > 8192) lineWidths_.clear();  // best fit measures many candidates; stay bounded
    lineWidths_.emplace(std::move(key), w);
    return w;
}

float FontLibrary::lineHeight(const std::string& resource) {
    // Line height is read from the normal style alone, so lines in a bold or italic text are
    // spaced the same.
    TTF_Font* f = font(resource, ui::FontStyle::Normal, kReferenceSize);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) / kReferenceSize : 1.2f;
}

float FontLibrary::ascent(const std::string& resource) {
    TTF_Font* f = font(resource, ui::FontStyle::Normal, kReferenceSize);
    return f ? static_cast<float>(TTF_FontAscent(f)) / kReferenceSize : 0.9f;
}

float TtfTextMeasurer::lineWidth(std::string_view line, float fontSize, ui::FontStyle style,
                                 const std::string& font) const {
    // The stored width is per unit of font size: 0.46875 at size 32 gives 15.
    return fonts_->lineWidth(line, font, style) * fontSize;
}

float TtfTextMeasurer::lineHeight(float fontSize, const std::string& font) const {
    return fonts_->lineHeight(font) * fontSize;
}

}  // namespace engine::sdl
