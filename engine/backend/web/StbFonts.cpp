/*
 * Measures and draws text with stb_truetype. A resource name and style are resolved to a font
 * file, the file is loaded once, and a face is built from it for each pixel size; drawing works on
 * that face. Measuring uses faces at kReferenceSize and returns fractions of the font size, which
 * the measurer multiplies by the size wanted. The caches own the fonts and faces, so pointers
 * handed out are borrowed from the library. open must succeed first: it leaves one working face
 * behind for later lookups to fall back on.
 */
#include "engine/backend/web/StbFonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine::web {

namespace {

/// A font file larger than this is refused by its size without being read.
constexpr std::uintmax_t kMaxFontBytes = 128u * 1024u * 1024u;
/// The slant of the italic style: x moves right by this much per unit of height above the baseline.
constexpr float kItalicShear = 0.207f;

// These bits are part of a face's cache key and say what must be synthesised, so the bold bit is
// cleared when a real bold file is used.
enum StyleBits { kBoldBit = 1, kItalicBit = 2 };

// The error_code overload makes a failed lookup count as false instead of throwing.
bool isFile(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

/// "Foo-Regular.ttf" → "Foo-Bold.ttf" (or "Foo.ttf" → "Foo-Bold.ttf") when that file exists.
std::string boldSibling(const std::string& file) {
    // The last four characters are cut as the extension, so a shorter name has nothing to cut.
    if (file.size() < 4) return {};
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

bool wantsItalic(ui::FontStyle s) {
    return s == ui::FontStyle::Italic || s == ui::FontStyle::BoldAndItalic;
}

// The desktop's metrics come from FreeType's fixed-point arithmetic; doing the same sums here keeps
// every rounding (and so every wrapped line) identical rather than merely close.

/// 16.16 division, rounded.
int64_t divFix(int64_t a, int64_t b) {
    // The divisor must not be zero. Signs are taken off first so that halves round away from zero.
    // For 48 pixels and 1000 units per em, 3072 / 1000 gives 201327, which is about 3.072 in
    // 16.16.
    const bool negative = (a < 0) != (b < 0);
    const int64_t q = (std::abs(a) * 65536 + std::abs(b) / 2) / std::abs(b);
    return negative ? -q : q;
}

/// 16.16 multiplication, rounded half away from zero.
int64_t mulFix(int64_t a, int64_t b) {
    // With a scale of 201327, an advance of 500 units gives 1536, which is 24 pixels in 26.6.
    const bool negative = (a < 0) != (b < 0);
    const int64_t p = (std::abs(a) * std::abs(b) + 0x8000) >> 16;
    return negative ? -p : p;
}

/// 26.6 pixels → whole pixels, rounded up / to nearest.
int ceilPixels(int64_t v) {
    // Masking the low six bits before dividing keeps this a true ceiling below zero: -100 becomes
    // -37, then -64, then -1.
    return static_cast<int>(((v + 63) & ~int64_t{63}) / 64);
}
// Halves go upwards: 96 (1.5 pixels) gives 2, and -96 gives -1.
int roundPixels(int64_t v) {
    return static_cast<int>(((v + 32) & ~int64_t{63}) / 64);
}

}  // namespace

// stb_truetype keeps a pointer to the font data in info, so bytes must not be resized or freed
// while info is in use.
struct StbFontLibrary::LoadedFont {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    int unitsPerEm = 1000;
    // The vertical metrics as FreeType reads them: the horizontal header's, or the OS/2 table's
    // typographic ones when those are zero.
    int ascender = 0, descender = 0, height = 0;
};

// Two scales are kept on purpose: the fixed-point one for metrics, the float one for outlines. The
// font pointer is borrowed from loaded_. Descent keeps the font's sign, so it is normally
// negative.
struct StbFontLibrary::Face {
    LoadedFont* font = nullptr;
    int pixelSize = 0;
    int64_t scale = 0;     // font units → 26.6 pixels, 16.16
    float pixelScale = 0;  // font units → pixels, for drawing
    int ascent = 0, descent = 0, lineSkip = 0;
    int overhang = 0;  // the synthetic bold's smear, in pixels (0 when not bold or a real bold face)
    bool italic = false;

    // The overhang is added after rounding, so a smeared glyph's advance grows by the same whole
    // pixels as its ink.
    int advancePixels(int glyph) const {
        int advanceWidth = 0, leftBearing = 0;
        stbtt_GetGlyphHMetrics(&font->info, glyph, &advanceWidth, &leftBearing);
        return roundPixels(mulFix(advanceWidth, scale)) + overhang;
    }
};

// The order is the preference: open takes the first file that exists.
std::vector<std::string> defaultFontCandidates() {
    return {
        "/content/fonts/Quicksand-Medium.ttf",
        "/content/fonts/Quicksand-Regular.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
        "/usr/share/fonts/opentype/quicksand/Quicksand-Regular.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-VariableFont_wght.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    };
}

// Defined here because LoadedFont and Face are complete types only in this file, and destroying
// the owning pointers needs that.
StbFontLibrary::~StbFontLibrary() = default;

std::shared_ptr<StbFontLibrary> StbFontLibrary::open(const std::string& fontFile,
                                                     const std::string& resourceDir, std::string& error) {
    std::shared_ptr<StbFontLibrary> lib(new StbFontLibrary());
    lib->resourceDir_ = resourceDir;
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
    // Building a face now proves that the default font parses. It also fills faces_, so a later
    // faceFor has something to return when a file fails.
    if (!lib->faceFor("", ui::FontStyle::Normal, kReferenceSize)) {
        error = "text: cannot open font " + lib->defaultFile_ + ": not a readable TrueType or OpenType font";
        return nullptr;
    }
    return lib;
}

// A failure is cached as a null pointer, so a missing or broken file is tried only once.
StbFontLibrary::LoadedFont* StbFontLibrary::loaded(const std::string& file) {
    if (auto it = loaded_.find(file); it != loaded_.end()) return it->second.get();
    auto font = std::make_unique<LoadedFont>();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    bool ok = !ec && size > 12 && size <= kMaxFontBytes;
    if (ok) {
        std::ifstream in(file, std::ios::binary);
        font->bytes.resize(static_cast<size_t>(size));
        ok = static_cast<bool>(
            in.read(reinterpret_cast<char*>(font->bytes.data()), static_cast<std::streamsize>(size)));
    }
    // Index 0 picks the first font of a collection. The -1 after a failed read stops the parser
    // from being run on incomplete data.
    const int offset = ok ? stbtt_GetFontOffsetForIndex(font->bytes.data(), 0) : -1;
    ok = ok && offset >= 0 && stbtt_InitFont(&font->info, font->bytes.data(), offset) != 0;
    if (ok) {
        // The desktop kerns through FreeType's kerning call, which reads the 'kern' table only;
        // kerning from GPOS as well would set the same words wider or narrower than there.
        font->info.gpos = 0;
        // Units per em is a big-endian 16-bit value at byte 18 of the head table. The lower bound
        // of 16 also keeps faceFor from dividing by zero.
        const unsigned char* head = font->bytes.data() + font->info.head;
        font->unitsPerEm = std::max(16, static_cast<int>(static_cast<uint16_t>((head[18] << 8) | head[19])));
        int lineGap = 0;
        stbtt_GetFontVMetrics(&font->info, &font->ascender, &font->descender, &lineGap);
        // The descender is normally negative, so subtracting it adds: 900, -200 and a gap of 50
        // give 1150.
        font->height = font->ascender - font->descender + lineGap;
        if (font->ascender == 0 && font->descender == 0 &&
            stbtt_GetFontVMetricsOS2(&font->info, &font->ascender, &font->descender, &lineGap))
            font->height = font->ascender - font->descender + lineGap;
    } else {
        font.reset();
    }
    return loaded_.emplace(file, std::move(font)).first->second.get();
}

// The answer is remembered even when it is the default file, so a font added later under this name
// is not noticed.
const std::string& StbFontLibrary::fileFor(const std::string& resource) {
    if (resource.empty()) return defaultFile_;
    auto it = files_.find(resource);
    if (it != files_.end()) return it->second;
    std::string file = defaultFile_;
    // Content names fonts by resource path; never follow a path out of the resource folder.
    if (resource.find("..") == std::string::npos && resource.front() != '/') {
        // The empty extension comes last and serves names that already carry their own.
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

StbFontLibrary::Face* StbFontLibrary::faceFor(const std::string& resource, ui::FontStyle style,
                                              int pixelSize) {
    // The clamp keeps the scale above zero and limits how large a glyph image can get.
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::string file = fileFor(resource);
    int styleBits = (wantsBold(style) ? kBoldBit : 0) | (wantsItalic(style) ? kItalicBit : 0);
    if (wantsBold(style)) {
        // Asked once a file: each character measured in bold comes through here.
        auto sibling = boldFiles_.find(file);
        // An empty result is stored as well, so a file without a bold sibling is not searched for
        // again.
        if (sibling == boldFiles_.end()) sibling = boldFiles_.emplace(file, boldSibling(file)).first;
        const std::string& bold = sibling->second;
        // If the sibling exists but does not load, the regular file and the bold bit both stay,
        // and the bold is smeared instead.
        if (!bold.empty() && loaded(bold)) {
            file = bold;
            styleBits &= ~kBoldBit;  // the real bold face, not a smeared one
        }
    }
    // Keyed by file, not resource, so names that resolve to the same file share one face.
    auto key = std::make_tuple(file, styleBits, pixelSize);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    LoadedFont* font = loaded(file);
    // An unreadable resource font is replaced by the default file with the same style bits. The
    // key is rebuilt so that the face is shared with direct users of the default.
    if (!font && file != defaultFile_) {
        file = defaultFile_;
        key = std::make_tuple(file, styleBits, pixelSize);
        if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
        font = loaded(file);
    }
    // The last resort may be a face of another size or style; null is returned only while no face
    // exists.
    if (!font) return faces_.empty() ? nullptr : faces_.begin()->second.get();

    auto f = std::make_unique<Face>();
    f->font = font;
    f->pixelSize = pixelSize;
    f->scale = divFix(int64_t{pixelSize} * 64, font->unitsPerEm);
    f->pixelScale = stbtt_ScaleForMappingEmToPixels(&font->info, static_cast<float>(pixelSize));
    f->ascent = ceilPixels(mulFix(font->ascender, f->scale));
    // Rounding up moves a negative descender towards the baseline: -614 in 26.6, about -9.6
    // pixels, becomes -9.
    f->descent = ceilPixels(mulFix(font->descender, f->scale));
    f->lineSkip = ceilPixels(mulFix(font->height, f->scale));
    // Integer division: 48 pixels give a smear of 4, and sizes below 10 give none.
    f->overhang = (styleBits & kBoldBit) ? pixelSize / 10 : 0;
    f->italic = (styleBits & kItalicBit) != 0;
    return faces_.emplace(std::move(key), std::move(f)).first->second.get();
}

// The handle is a Face under another type. It may only be passed back to this class, which casts
// it back, and the caller must not delete it.
gles::FontFace* StbFontLibrary::face(const std::string& resource, ui::FontStyle style, int pixelSize) {
    return reinterpret_cast<gles::FontFace*>(faceFor(resource, style, pixelSize));
}

bool StbFontLibrary::provides(gles::FontFace* face, char32_t codepoint) {
    // Glyph index 0 is the font's missing-glyph shape, so it means the character is not covered.
    const Face* f = reinterpret_cast<const Face*>(face);
    return f && stbtt_FindGlyphIndex(&f->font->info, static_cast<int>(codepoint)) != 0;
}

bool StbFontLibrary::rasterise(gles::FontFace* face, char32_t codepoint, gles::GlyphImage& out) {
    const Face* f = reinterpret_cast<const Face*>(face);
    if (!f) return false;
    const stbtt_fontinfo& info = f->font->info;
    // An uncovered character is not a failure here: index 0 draws the font's missing-glyph shape.
    const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info, glyph, &vertices);

    // The outline's box in font units (control points bound their curves), slanted first for italics.
    int minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    // Changes the vertices themselves, so the rasteriser sees the slanted outline. At height 700,
    // x = 100 becomes 245, while points on the baseline stay put. The clamp keeps the result
    // within the 16-bit vertex type.
    const auto slant = [&](stbtt_vertex_type& x, stbtt_vertex_type y) {
        if (f->italic)
            x = static_cast<stbtt_vertex_type>(
                std::clamp(static_cast<int>(std::lround(x + kItalicShear * y)), -32768, 32767));
    };
    const auto grow = [&](int x, int y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (int i = 0; i < count; ++i) {
        stbtt_vertex& v = vertices[i];
        slant(v.x, v.y);
        grow(v.x, v.y);
        if (v.type == STBTT_vcurve || v.type == STBTT_vcubic) {
            slant(v.cx, v.cy);
            grow(v.cx, v.cy);
        }
        if (v.type == STBTT_vcubic) {
            slant(v.cx1, v.cy1);
            grow(v.cx1, v.cy1);
        }
    }
    const float s = f->pixelScale;
    // A space has no outline and leaves the limits at their starting extremes, so its box is set
    // to zero instead of being computed from them.
    const bool inked = count > 0 && maxX > minX && maxY > minY;
    // The ink's box in pixels, y down from the baseline.
    const int ix0 = inked ? static_cast<int>(std::floor(static_cast<float>(minX) * s)) : 0;
    // Left and top round down, right and bottom round up, so partly covered edge pixels stay
    // inside the box.
    const int ix1 = inked ? static_cast<int>(std::ceil(static_cast<float>(maxX) * s)) : 0;
    const int iy0 = inked ? static_cast<int>(std::floor(static_cast<float>(-maxY) * s)) : 0;
    const int iy1 = inked ? static_cast<int>(std::ceil(static_cast<float>(-minY) * s)) : 0;
    const int inkW = ix1 - ix0, inkH = iy1 - iy0;

    // The image as the drawing expects it: its top row at the ascent (or the ink's top when that is
    // higher), its left edge at the pen (or the ink's left edge when that reaches behind the pen).
    const int left = std::min(0, ix0);
    const int top = std::max(f->ascent, -iy0);
    const int bottom = std::max(-f->descent, iy1);
    // Covers the smeared ink and the advance, and is at least one pixel wide. Ink from -2 to 20
    // with an overhang of 4 and an advance of 22 gives right 24 and width 26.
    const int right = std::max({ix1 + f->overhang, f->advancePixels(glyph), left + 1});
    out.width = right - left;
    out.height = std::max(1, top + bottom);
    // This is the ink's left edge, which differs from the image's left edge when the ink starts
    // after the pen.
    out.minX = ix0;
    out.ascent = top;
    out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);

    if (inked) {
        std::vector<unsigned char> ink(static_cast<size_t>(inkW) * static_cast<size_t>(inkH), 0);
        stbtt__bitmap bitmap{inkW, inkH, inkW, ink.data()};
        // The offsets put the ink's top left corner at the bitmap's origin, and the invert
        // argument turns the font's upward y into downward rows.
        stbtt_Rasterize(&bitmap, 0.35f, vertices, count, s, s, 0.0f, 0.0f, ix0, iy0, 1, info.userdata);
        for (int y = 0; y < inkH; ++y) {
            // Since top is at least -iy0 and bottom at least iy1, each ink row lands inside the
            // image.
            uint8_t* row =
                out.coverage.data() + static_cast<size_t>(y + iy0 + top) * static_cast<size_t>(out.width);
            std::memcpy(row + (ix0 - left), ink.data() + static_cast<size_t>(y) * static_cast<size_t>(inkW),
                        static_cast<size_t>(inkW));
            // A synthetic bold smears the row rightwards one pixel a pass, adding each pixel's left
            // neighbour to it (up to full cover), as the desktop's does.
            const int end = ix1 + f->overhang - left;
            for (int pass = 0; pass < f->overhang; ++pass)
                for (int x = end - 1; x > 0; --x)
                    row[x] = static_cast<uint8_t>(std::min(255, row[x] + row[x - 1]));
        }
    }
    stbtt_FreeShape(&info, vertices);
    return true;
}

float StbFontLibrary::advance(const std::string& resource, ui::FontStyle style, char32_t previous,
                              char32_t glyph) {
    const Face* f = faceFor(resource, style, kReferenceSize);
    if (!f) return 0.6f;
    const stbtt_fontinfo& info = f->font->info;
    // Only the glyph's own advance is cached here. Kerning depends on the pair, so it is added
    // afterwards and never stored.
    auto& m = metrics_[{fileFor(resource), static_cast<int>(style)}];
    float adv;
    if (auto it = m.advance.find(glyph); it != m.advance.end()) {
        adv = it->second;
    } else {
        adv = static_cast<float>(f->advancePixels(stbtt_FindGlyphIndex(&info, static_cast<int>(glyph)))) /
              kReferenceSize;
        m.advance.emplace(glyph, adv);
    }
    // A previous of 0 marks the start of a line, where there is nothing to kern against.
    if (previous != 0 && info.kern) {
        const int units =
            stbtt_GetGlyphKernAdvance(&info, stbtt_FindGlyphIndex(&info, static_cast<int>(previous)),
                                      stbtt_FindGlyphIndex(&info, static_cast<int>(glyph)));
        // Kerning is rounded to whole pixels separately from the advance; rounding the sum could
        // give a different width.
        adv += static_cast<float>(roundPixels(mulFix(units, f->scale))) / kReferenceSize;
    }
    return adv;
}

float StbFontLibrary::lineWidth(std::string_view line, const std::string& resource, ui::FontStyle style) {
    std::string key;
    key.reserve(line.size() + resource.size() + 2);
    // The style digit and the separator keep keys distinct, so resource "a" with line "bc" does
    // not match "ab" with "c".
    key.push_back(static_cast<char>('0' + static_cast<int>(style)));
    key.append(resource).push_back('\x1f');
    key.append(line);
    if (auto it = lineWidths_.find(key); it != lineWidths_.end()) return it->second;
    float w = 0.0f;
    char32_t prev = 0;
    for (const char32_t c : gles::decodeUtf8(line)) {
        w += advance(resource, style, prev, c);
        prev = c;
    }
    if (lineWidths_.size() > 8192) lineWidths_.clear();  // best fit measures many candidates; stay bounded
    lineWidths_.emplace(std::move(key), w);
    return w;
}

// Uses the normal style, so bold or italic text does not change the line spacing.
float StbFontLibrary::lineHeight(const std::string& resource) {
    const Face* f = faceFor(resource, ui::FontStyle::Normal, kReferenceSize);
    return f ? static_cast<float>(f->lineSkip) / kReferenceSize : 1.2f;
}

float StbFontLibrary::ascent(const std::string& resource) {
    const Face* f = faceFor(resource, ui::FontStyle::Normal, kReferenceSize);
    return f ? static_cast<float>(f->ascent) / kReferenceSize : 0.9f;
}

// Widths scale linearly from the reference size, so text keeps its proportions at each size
// instead of being rounded again.
float StbTextMeasurer::lineWidth(std::string_view line, float fontSize, ui::FontStyle style,
                                 const std::string& font) const {
    return fonts_->lineWidth(line, font, style) * fontSize;
}

// With the fallback of 1.2, a font size of 20 gives a line height of 24.
float StbTextMeasurer::lineHeight(float fontSize, const std::string& font) const {
    return fonts_->lineHeight(font) * fontSize;
}

}  // namespace engine::web
