// Reading PNG files: a header that declares more pixels than the file or the game can hold is
// refused before the pixels are allocated. No window needed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/backend/sdl/Png.h"

namespace thimble::rendertest {
namespace {

namespace fs = std::filesystem;
using engine::sdl::Image;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t crc32(const std::string& bytes, size_t from, size_t count) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = from; i < from + count; ++i) {
        crc ^= static_cast<uint8_t>(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// A small, sound PNG whose header then claims width x height (its checksum mended, so only the
// size is wrong).
std::string withDeclaredSize(const std::string& png, uint32_t width, uint32_t height) {
    std::string bytes = png;
    // Signature (8), IHDR length (4) and type (4), then width and height; the CRC covers type and data.
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    putBigEndian(bytes, 29, crc32(bytes, 12, 17));
    return bytes;
}

class PngReading : public ::testing::Test {
protected:
    fs::path file(const char* name) {
        return fs::temp_directory_path() /
               ("thimble-png-" + std::to_string(::getpid()) + "-" + name + ".png");
    }
    void TearDown() override {
        for (const fs::path& p : written_) fs::remove(p);
    }
    fs::path write(const char* name, const Image& image) {
        const fs::path p = file(name);
        std::string error;
        EXPECT_TRUE(engine::sdl::writePng(p.string(), image, error)) << error;
        written_.push_back(p);
        return p;
    }
    fs::path writeBytes(const char* name, const std::string& bytes) {
        const fs::path p = file(name);
        std::ofstream(p, std::ios::binary) << bytes;
        written_.push_back(p);
        return p;
    }
    std::vector<fs::path> written_;
};

TEST_F(PngReading, ADeclaredSizeTheFileOrTheGameCannotHoldIsRefusedWithTheSize) {
    Image small{4, 4, std::vector<uint8_t>(4 * 4 * 4, 200)};
    const std::string tiny = readFile(write("small", small));
    ASSERT_LT(tiny.size(), 200u);

    const struct {
        const char* name;
        uint32_t width, height;
        const char* says;
    } cases[] = {
        {"huge", 16384, 16384, "declares 16384 x 16384 pixels; textures are at most 4096 x 4096"},
        {"wide", 100000, 1, "declares 100000 x 1 pixels; textures are at most 4096 x 4096"},
        {"short", 4096, 4096, "is damaged: it declares 4096 x 4096 pixels but holds only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = writeBytes(c.name, withDeclaredSize(tiny, c.width, c.height));
        Image img;
        std::string error;
        EXPECT_FALSE(engine::sdl::readPng(p.string(), img, error));
        EXPECT_NE(error.find(p.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(img.rgba.empty());
    }
}

TEST_F(PngReading, LargeSoundImagesStillRead) {
    // One colour compresses about as well as anything can; it must still pass the size check.
    const Image plain{2048, 2048, std::vector<uint8_t>(size_t{2048} * 2048 * 4, 90)};
    const Image small{4, 4, std::vector<uint8_t>(4 * 4 * 4, 200)};
    for (const Image* image : {&plain, &small}) {
        const fs::path p = write(image == &plain ? "plain" : "small", *image);
        Image back;
        std::string error;
        ASSERT_TRUE(engine::sdl::readPng(p.string(), back, error)) << error;
        EXPECT_EQ(back.width, image->width);
        EXPECT_EQ(back.height, image->height);
        EXPECT_TRUE(back.rgba == image->rgba);
    }
}

}  // namespace
}  // namespace thimble::rendertest
