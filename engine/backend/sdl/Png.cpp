#include "engine/backend/sdl/Png.h"

#include <png.h>

namespace engine::sdl {

bool readPng(const std::string& path, Image& out, std::string& error) {
    // The simplified API does the format conversions and reports errors without longjmp in our code.
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = "texture: cannot read " + path + ": " + img.message;
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    if (img.width == 0 || img.height == 0 || img.width > 16384 || img.height > 16384) {
        error = "texture: " + path + " has an unsupported size";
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
