/*
 * Moves pictures between PNG files and memory: reading loads the whole file and hands its bytes to
 * the asset decoder, while writing goes straight through libpng's simplified API.
 */
#include "engine/backend/sdl/Png.h"

#include <png.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine::sdl {

bool readPng(const std::string& path, Image& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "texture: cannot read " + path + ": " + std::generic_category().message(errno);
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return assets::decodePng(bytes, path, out, error);
}

bool writePng(const std::string& path, const Image& image, std::string& error) {
    // libpng is given no buffer length, so the size must match exactly here or it could read past
    // the pixels.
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
    // A negative stride tells libpng that the buffer starts with the bottom row. At width 100 it
    // is -400, and the file comes out top-down.
    const auto stride = -static_cast<png_int_32>(image.width * 4);
    if (!png_image_write_to_file(&img, path.c_str(), 0, image.rgba.data(), stride, nullptr)) {
        error = "screenshot: cannot write " + path + ": " + img.message;
        png_image_free(&img);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
