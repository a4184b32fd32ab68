#include "engine/backend/sdl/Png.h"

#include <png.h>

#include <filesystem>
#include <system_error>

namespace engine::sdl {

namespace {

// The game's art is a few hundred pixels a side; a texture larger than this is a mistake, and at
// 4 bytes a pixel it is already 64 MB.
constexpr png_uint_32 kMaxSide = 4096;
// Deflate turns one byte into at most 1032 (a 258-byte match coded in two bits), so a file's
// compressed pixels can stand for no more than this many times its own size.
constexpr std::uintmax_t kMaxInflation = 1032;

}  // namespace

bool readPng(const std::string& path, Image& out, std::string& error) {
    std::error_code ec;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "texture: cannot read " + path + ": " + ec.message();
        return false;
    }
    // The simplified API does the format conversions and reports errors without longjmp in our code.
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = "texture: cannot read " + path + ": " + img.message;
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    // Checked against the header before anything is allocated: a file of a hundred bytes can
    // declare 16384 x 16384 pixels, a gigabyte once decoded, and be found short only after.
    const std::string declared = std::to_string(img.width) + " x " + std::to_string(img.height);
    if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide) {
        error = "texture: " + path + " declares " + declared + " pixels; textures are at most " +
                std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
        png_image_free(&img);
        return false;
    }
    // Even at one bit a pixel, the pixels take this many bytes before compression.
    const std::uintmax_t leastBytes = (std::uintmax_t{img.width} * img.height + 7) / 8;
    if (leastBytes > fileSize * kMaxInflation) {
        error = "texture: " + path + " is damaged: it declares " + declared + " pixels but holds only " +
                std::to_string(fileSize) + " bytes, too few for that many";
        png_image_free(&img);
        return false;
    }
    std::vector<uint8_t> top(PNG_IMAGE_SIZE(img));
    // A negative stride stores the last row first, which gives the bottom-up order directly.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(img));
    if (!png_image_finish_read(&img, nullptr, top.data(), stride, nullptr)) {
        error = "texture: " + path + " is damaged: " + img.message;
        png_image_free(&img);
        return false;
    }
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.rgba = std::move(top);
    return true;
}

bool writePng(const std::string& path, const Image& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        error = "screenshot: nothing to write to " + path;
        return false;
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width);
    img.height = static_cast<png_uint_32>(image.height);
    img.format = PNG_FORMAT_RGBA;
    const auto stride = -static_cast<png_int_32>(image.width * 4);
    if (!png_image_write_to_file(&img, path.c_str(), 0, image.rgba.data(), stride, nullptr)) {
        error = "screenshot: cannot write " + path + ": " + img.message;
        png_image_free(&img);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
