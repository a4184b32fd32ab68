// The browser's fonts (stb_truetype) against the desktop's (SDL_ttf) on the same files: lines of
// the game's own texts measure the same, so word wrap and best fit lay a screen out alike on both;
// line metrics agree; glyphs are drawn in the same place at the same size; missing glyphs, the
// synthetic bold and the italic slant behave alike; and font files are found and refused alike.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/web/StbFonts.h"

namespace thimble::webtest {
namespace {

using engine::gles::GlyphImage;
using engine::gles::GlyphSource;
using engine::ui::FontStyle;
namespace fs = std::filesystem;

const std::string kQuicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";

/// Where a glyph's ink lies relative to the pen on the baseline (pixels, y up), and how much ink.
struct Ink {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double total = 0;
    bool any = false;
};

/// The inked box the way the drawing reads a glyph image.
Ink inkOf(GlyphSource& source, const std::string& resource, FontStyle style, int size, char32_t cp) {
    GlyphImage img;
    Ink ink;
    if (!source.rasterise(source.face(resource, style, size), cp, img)) return ink;
    const int left = std::min(0, img.minX);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t c = img.coverage[static_cast<size_t>(y * img.width + x)];
            if (!c) continue;
            const int px = left + x, py = img.ascent - y;
            if (!ink.any) ink = {px, py, px + 1, py, 0, true};
            ink.x0 = std::min(ink.x0, px);
            ink.x1 = std::max(ink.x1, px + 1);
            ink.y0 = std::min(ink.y0, py - 1);
            ink.y1 = std::max(ink.y1, py);
            ink.total += c / 255.0;
        }
    return ink;
}

class StbFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kQuicksand)) GTEST_SKIP() << "fonts-quicksand is not installed";
        dir = fs::temp_directory_path() / (std::string("thimble-stbfonts-") +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Fonts");
        // A font with no bold file beside it (so both make a bold of their own), and a broken one.
        fs::copy_file(kQuicksand, dir / "Fonts" / "Solo.ttf");
        std::ofstream(dir / "Fonts" / "Broken.ttf") << "this is not a font, just some text in a file";
        std::string e1, e2;
        desk = engine::sdl::FontLibrary::open(kQuicksand, dir.string(), e1);
        web = engine::web::StbFontLibrary::open(kQuicksand, dir.string(), e2);
        ASSERT_TRUE(desk) << e1;
        ASSERT_TRUE(web) << e2;
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    fs::path dir;
    std::shared_ptr<engine::sdl::FontLibrary> desk;
    std::shared_ptr<engine::web::StbFontLibrary> web;
};

const char* const kTexts[] = {
    "Good as new!",
    "Fresh stains, loose seams and new stickers to try.",
    "Tap an item to watch a video for it",
    "The thimble is getting dusty",
    "All garments unlocked!",
    "Hold to apply pattern",
    "Win these in chests with keys",
    "1,250",
    "LEVEL 12",
    "Wavy jeans, Ätsch café — naïve 100%",
};

TEST_F(StbFontsTest, LinesOfTheGamesTextsMeasureAsOnTheDesktop) {
    const struct {
        std::string font;
        FontStyle style;
    } faces[] = {{"", FontStyle::Normal},
                 {"", FontStyle::Bold},
                 {"", FontStyle::Italic},
                 {"Fonts/Solo", FontStyle::Bold},
                 {"Fonts/Solo", FontStyle::BoldAndItalic}};
    double worst = 0;
    for (const auto& f : faces)
        for (const char* text : kTexts) {
            const float d = desk->lineWidth(text, f.font, f.style);
            const float w = web->lineWidth(text, f.font, f.style);
            ASSERT_GT(d, 0.5f) << text;
            worst = std::max(worst, std::abs(double(w) - d) / d);
            EXPECT_NEAR(w, d, 0.02 * d) << '"' << text << "\" in '" << f.font << "' style " << int(f.style);
        }
    RecordProperty("worstWidthDifference", std::to_string(worst));

    // The measurer scales those widths by the size, as the desktop's does.
    engine::web::StbTextMeasurer wm(web);
    engine::sdl::TtfTextMeasurer dm(desk);
    EXPECT_NEAR(wm.lineWidth(kTexts[1], 40.0f, FontStyle::Normal, ""),
                dm.lineWidth(kTexts[1], 40.0f, FontStyle::Normal, ""),
                0.02 * dm.lineWidth(kTexts[1], 40.0f, FontStyle::Normal, ""));
    EXPECT_FLOAT_EQ(wm.lineHeight(40.0f, ""), dm.lineHeight(40.0f, ""));
}

TEST(StbFontsFallbackTest, TheFallbackFacesMeasureAndKernAsOnTheDesktop) {
    // The faces the game falls back on without its own: other proportions, and a 'kern' table.
    int tried = 0;
    for (const std::string file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}) {
        if (!fs::exists(file)) continue;
        ++tried;
        std::string e1, e2;
        auto desk = engine::sdl::FontLibrary::open(file, "", e1);
        auto web = engine::web::StbFontLibrary::open(file, "", e2);
        ASSERT_TRUE(desk && web) << e1 << e2;
        for (const char* text : kTexts)
            for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold})
                EXPECT_NEAR(web->lineWidth(text, "", style), desk->lineWidth(text, "", style),
                            0.02 * desk->lineWidth(text, "", style))
                    << file << ": " << text;
        EXPECT_FLOAT_EQ(web->lineHeight(""), desk->lineHeight("")) << file;
        EXPECT_FLOAT_EQ(web->ascent(""), desk->ascent("")) << file;
        // The pair is set closer than its letters apart, on both.
        const float apart =
            web->lineWidth("A", "", FontStyle::Normal) + web->lineWidth("V", "", FontStyle::Normal);
        EXPECT_LT(web->lineWidth("AV", "", FontStyle::Normal), apart) << file;
        EXPECT_FLOAT_EQ(web->advance("", FontStyle::Normal, U'A', U'V'),
                        desk->advance("", FontStyle::Normal, U'A', U'V'))
            << file;
    }
    if (tried == 0) GTEST_SKIP() << "neither fonts-dejavu-core nor fonts-liberation is installed";
}

TEST_F(StbFontsTest, LineMetricsMatchAndComeFromTheFont) {
    for (const std::string font : {"", "Fonts/Solo"}) {
        EXPECT_FLOAT_EQ(web->lineHeight(font), desk->lineHeight(font)) << font;
        EXPECT_FLOAT_EQ(web->ascent(font), desk->ascent(font)) << font;
    }
    // The font's own proportions, not the fallback numbers used when no font opens.
    EXPECT_FLOAT_EQ(web->lineHeight(""), 1.25f);
    EXPECT_FLOAT_EQ(web->ascent(""), 1.0f);
}

TEST_F(StbFontsTest, GlyphsAreDrawnInTheSamePlaceAtTheSameSize) {
    const struct {
        std::string font;
        FontStyle style;
    } faces[] = {{"", FontStyle::Normal},
                 {"", FontStyle::Bold},
                 {"Fonts/Solo", FontStyle::Bold},
                 {"", FontStyle::Italic}};
    for (const auto& f : faces)
        for (const int size : {14, 40, 96})
            for (const char32_t cp : std::u32string(U"AagjQ?é.W")) {
                const Ink d = inkOf(*desk, f.font, f.style, size, cp);
                const Ink w = inkOf(*web, f.font, f.style, size, cp);
                SCOPED_TRACE("glyph " + std::to_string(int(cp)) + " size " + std::to_string(size) +
                             " font '" + f.font + "' style " + std::to_string(int(f.style)));
                ASSERT_TRUE(d.any && w.any);
                // The desktop hints its outlines to the pixel grid; a pixel or two either way is that.
                const int slack = size < 50 ? 1 : 2;
                if (f.style == FontStyle::Italic)  // the desktop cuts a slanted tail off left of the pen
                    EXPECT_LE(w.x0, d.x0 + slack);
                else
                    EXPECT_NEAR(w.x0, d.x0, slack);
                EXPECT_NEAR(w.x1, d.x1, slack);
                EXPECT_NEAR(w.y0, d.y0, slack);
                EXPECT_NEAR(w.y1, d.y1, slack);
                EXPECT_NEAR(w.total, d.total, 0.15 * d.total) << "as much ink";
            }
    // A space has nothing to draw but still rasterises.
    EXPECT_FALSE(inkOf(*web, "", FontStyle::Normal, 40, U' ').any);
    GlyphImage space;
    EXPECT_TRUE(web->rasterise(web->face("", FontStyle::Normal, 40), U' ', space));
}

TEST_F(StbFontsTest, MissingGlyphsAreReportedAndMeasuredAlike) {
    const std::string text = "Tea \u4E2D\u6587 \U0001F600!";  // no CJK or emoji in the face
    for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
        auto* wf = web->face("", style, 40);
        auto* df = desk->face("", style, 40);
        for (const char32_t cp : {U'T', U'\u00E9', U'\u4E2D', U'\U0001F600', U'\uFFFD'})
            EXPECT_EQ(web->provides(wf, cp), desk->provides(df, cp)) << int(cp);
        EXPECT_TRUE(web->provides(wf, U'?')) << "the drawing shows '?' in a missing glyph's place";
        EXPECT_NEAR(web->lineWidth(text, "", style), desk->lineWidth(text, "", style),
                    0.02 * desk->lineWidth(text, "", style));
    }
}

TEST_F(StbFontsTest, FontFilesAreFoundByResourcePathAndBadOnesRefused) {
    EXPECT_EQ(web->fileFor("Fonts/Solo"), (dir / "Fonts" / "Solo.ttf").string());
    EXPECT_EQ(web->fileFor("Fonts/Missing"), kQuicksand);
    EXPECT_EQ(web->fileFor("../Fonts/Solo"), kQuicksand) << "never out of the resource folder";
    EXPECT_EQ(web->fileFor("/etc/passwd"), kQuicksand);

    // A file that is no font: the default face stands in, measuring as the default does.
    EXPECT_NE(web->face("Fonts/Broken", FontStyle::Normal, 40), nullptr);
    EXPECT_FLOAT_EQ(web->lineWidth("Good as new!", "Fonts/Broken", FontStyle::Normal),
                    web->lineWidth("Good as new!", "", FontStyle::Normal));

    std::string error;
    EXPECT_FALSE(engine::web::StbFontLibrary::open((dir / "Fonts" / "Broken.ttf").string(), "", error));
    EXPECT_NE(error.find("Broken.ttf"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(engine::web::StbFontLibrary::open((dir / "nothing.ttf").string(), "", error));
    EXPECT_NE(error.find("nothing.ttf"), std::string::npos) << error;
}

}  // namespace
}  // namespace thimble::webtest
