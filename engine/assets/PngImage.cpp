#include "engine/assets/PngImage.h"

#include <png.h>

namespace engine::assets {

namespace {

// Deflate packs at most about 1032 bytes into one, and a 1-bit image 8 pixels into a byte, so a
// file cannot hold more pixels than this many for each of its bytes.
constexpr uint64_t kMaxPixelsPerByte = 1032 * 8;

}  // namespace

bool decodePng(std::string_view bytes, const std::string& file, Image& out, std::string& error) {
    // The simplified API converts formats and reports errors without longjmp in our code.
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        error = "texture: " + file + " is not a PNG image: " + img.message;
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    const uint64_t count = uint64_t(img.width) * uint64_t(img.height);
    // Checked against the header before anything is allocated: a file of a hundred bytes can
    // declare 16384 x 16384 pixels, a gigabyte once decoded, and be found short only after.
    const std::string declared = std::to_string(img.width) + " x " + std::to_string(img.height);
    if (img.width == 0 || img.height == 0 || img.width > kMaxImageSide || img.height > kMaxImageSide) {
        error = "texture: " + file + " declares " + declared + " pixels; textures are at most " +
                std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide);
        png_image_free(&img);
        return false;
    }
    if (count > uint64_t(bytes.size()) * kMaxPixelsPerByte) {
        error = "texture: " + file + " is damaged: it declares " + declared + " pixels but holds only " +
                std::to_string(bytes.size()) + " bytes, too few for that many";
        png_image_free(&img);
        return false;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(img));
    // A negative stride stores the last row first, which gives the bottom-up order directly.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), stride, nullptr)) {
        error = "texture: " + file + " is damaged: " + img.message;
        png_image_free(&img);
        return false;
    }
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.rgba = std::move(pixels);
    return true;
}

}  // namespace engine::assets
