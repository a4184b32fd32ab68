// The browser's PNG decoder (stb_image) against the desktop's (libpng): the same pixels for every
// texture the game ships and for each colour type, and the same refusals of broken files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/PngImage.h"
#include "engine/assets/StbPng.h"

namespace {

using engine::assets::decodePng;
using engine::assets::decodePngStb;
using engine::assets::Image;

void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void chunk(std::string& png, const std::string& type, const std::string& body) {
    put32(png, static_cast<uint32_t>(body.size()));
    const std::string typed = type + body;
    png += typed;
    put32(png,
          static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

// A PNG of any colour type and depth from its raw rows (each row without its filter byte).
struct PngSpec {
    uint32_t width = 1, height = 1;
    int depth = 8, colourType = 6;
    std::vector<std::string> rows;
    std::string palette, transparency;  // PLTE and tRNS bodies, when not empty
};

std::string header(uint32_t width, uint32_t height, int depth, int colourType) {
    std::string ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr += {static_cast<char>(depth), static_cast<char>(colourType), 0, 0, 0};
    return ihdr;
}

std::string makePng(const PngSpec& s) {
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header(s.width, s.height, s.depth, s.colourType));
    if (!s.palette.empty()) chunk(png, "PLTE", s.palette);
    if (!s.transparency.empty()) chunk(png, "tRNS", s.transparency);
    std::string raw;
    for (const std::string& row : s.rows) raw += '\0' + row;
    std::vector<Bytef> packed(compressBound(uLong(raw.size())));
    uLongf packedSize = uLongf(packed.size());
    EXPECT_EQ(
        compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size())),
        Z_OK);
    chunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    chunk(png, "IEND", "");
    return png;
}

// Rows of pseudo-random bytes: every value of every sample shows up somewhere.
std::vector<std::string> noiseRows(uint32_t height, std::size_t rowBytes, uint32_t seed) {
    std::vector<std::string> rows(height, std::string(rowBytes, '\0'));
    uint32_t x = seed;
    for (std::string& row : rows)
        for (char& c : row) {
            x = x * 1664525u + 1013904223u;
            c = static_cast<char>(x >> 24);
        }
    return rows;
}

std::string refusalKind(const std::string& error) {
    for (const char* kind : {"is not a PNG image", "declares", "is damaged"})
        if (error.find(kind) != std::string::npos) return kind;
    return "unknown: " + error;
}

// samePixels false: both take the file and give the same size, but not the same values. 16-bit
// files are the one such case: without a gamma chunk libpng takes their samples as linear light
// and converts them to sRGB on the way to 8 bits, where stb_image keeps the high byte.
void expectSameDecoding(const std::string& bytes, const std::string& file, bool samePixels = true) {
    SCOPED_TRACE(file);
    Image desktop, browser;
    std::string desktopError, browserError;
    const bool desktopOk = decodePng(bytes, file, desktop, desktopError);
    const bool browserOk = decodePngStb(bytes, file, browser, browserError);
    ASSERT_EQ(browserOk, desktopOk) << "libpng: " << desktopError << "; stb_image: " << browserError;
    if (desktopOk) {
        EXPECT_EQ(browser.width, desktop.width);
        EXPECT_EQ(browser.height, desktop.height);
        EXPECT_EQ(browser.rgba.size(), desktop.rgba.size());
        if (samePixels) {
            EXPECT_TRUE(browser.rgba == desktop.rgba) << "the pixels differ";
        }
    } else {
        EXPECT_EQ(refusalKind(browserError), refusalKind(desktopError))
            << "libpng: " << desktopError << "; stb_image: " << browserError;
        EXPECT_NE(browserError.find(file), std::string::npos) << browserError;
    }
}

TEST(PngDecoders, AgreeOnEveryShippedTexture) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(THIMBLE_CONTENT_DIR)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        expectSameDecoding(bytes.str(), entry.path().string());
        ++files;
    }
    EXPECT_GT(files, 0) << "no textures under " << THIMBLE_CONTENT_DIR;
}

TEST(PngDecoders, AgreeOnEveryColourTypeAndDepth) {
    const uint32_t w = 13, h = 5;  // odd sizes: rows that end inside a byte
    // Two and three palette entries, alpha for some of them: the rest of the palette is opaque.
    const std::string palette("\xff\x00\x00\x00\xff\x00\x00\x00\xff", 9);
    struct Case {
        const char* name;
        int depth, colourType, bitsPerPixel;
        std::string palette, transparency;
        bool samePixels = true;
    };
    const Case cases[] = {
        {"grey 1-bit", 1, 0, 1, "", ""},
        {"grey 2-bit", 2, 0, 2, "", ""},
        {"grey 4-bit", 4, 0, 4, "", ""},
        {"grey 8-bit", 8, 0, 8, "", ""},
        {"grey 8-bit, one grey transparent", 8, 0, 8, "", std::string("\x00\x80", 2)},
        {"grey and alpha", 8, 4, 16, "", ""},
        {"RGB", 8, 2, 24, "", ""},
        {"RGB, one colour transparent", 8, 2, 24, "", std::string("\x00\x80\x00\x40\x00\x20", 6)},
        {"RGBA", 8, 6, 32, "", ""},
        {"palette 1-bit", 1, 3, 1, palette.substr(0, 6), ""},
        {"palette 2-bit with alpha", 2, 3, 2, palette, "\x40\x80"},
        {"palette 8-bit", 8, 3, 8, std::string(256 * 3, '\x7f'), ""},
        {"grey 16-bit", 16, 0, 16, "", "", false},
        {"RGBA 16-bit", 16, 6, 64, "", "", false},
    };
    for (const Case& c : cases) {
        PngSpec spec{w, h, c.depth, c.colourType, {}, c.palette, c.transparency};
        spec.rows = noiseRows(h, (w * uint32_t(c.bitsPerPixel) + 7) / 8, 7);
        if (c.colourType == 3 && c.depth == 2)  // indices 0..2 only: the palette has three entries
            for (std::string& row : spec.rows)
                for (char& b : row) b = static_cast<char>(b & 0x66);  // two bits: 0, 1 or 2 each
        expectSameDecoding(makePng(spec), c.name, c.samePixels);
    }
}

TEST(PngDecoders, RefuseTheSameBrokenFiles) {
    PngSpec good{16, 8, 8, 6, noiseRows(8, 16 * 4, 3), "", ""};
    const std::string png = makePng(good);
    const std::size_t dataStart = 8 + 25 + 8;  // signature, IHDR, the IDAT's length and type

    std::string badSignature = png;
    badSignature[1] = 'Q';
    std::string badDataCrc = png;
    badDataCrc[dataStart + 3] = static_cast<char>(badDataCrc[dataStart + 3] ^ 0x10);
    std::string badHeaderCrc = png;
    badHeaderCrc[16] = static_cast<char>(badHeaderCrc[16] ^ 1);  // the width's first byte

    const auto withHeader = [](uint32_t width, uint32_t height, std::size_t padding) {
        std::string file = "\x89PNG\r\n\x1a\n";
        chunk(file, "IHDR", header(width, height, 8, 6));
        chunk(file, "IDAT", std::string(padding, '\0'));
        chunk(file, "IEND", "");
        return file;
    };
    const std::pair<std::string, std::string> broken[] = {
        {"empty", ""},
        {"half a signature", png.substr(0, 4)},
        {"signature only", png.substr(0, 8)},
        {"cut inside the header", png.substr(0, 20)},
        {"cut inside the image data", png.substr(0, dataStart + 20)},
        {"cut before the end chunk", png.substr(0, png.size() - 12)},
        {"bad signature", badSignature},
        {"image data CRC", badDataCrc},
        {"header CRC", badHeaderCrc},
        {"wider than a texture", withHeader(5000, 16, 64)},
        {"taller than a texture", withHeader(16, 4097, 64)},
        {"a huge size in a small file", withHeader(16384, 16384, 64)},
        {"more pixels than the bytes hold", withHeader(4096, 4096, 64)},
        {"zero width", withHeader(0, 16, 64)},
        {"image data that does not inflate", withHeader(16, 16, 64)},
    };
    for (const auto& [name, bytes] : broken) expectSameDecoding(bytes, name);

    // Refused from the header alone, before 64 MB of pixels are allocated and inflated.
    Image image;
    std::string error;
    EXPECT_FALSE(decodePngStb(withHeader(4096, 4096, 64), "big.png", image, error));
    EXPECT_NE(error.find("declares 4096 x 4096 pixels but holds only"), std::string::npos) << error;
}

}  // namespace
