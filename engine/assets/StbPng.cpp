#include "engine/assets/StbPng.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace engine::assets {

namespace {

// As in the libpng form: deflate packs at most about 1032 bytes into one, and a 1-bit image 8
// pixels into a byte, so a file cannot hold more pixels than this many for each of its bytes.
constexpr uint64_t kMaxPixelsPerByte = 1032 * 8;
// libpng's own limit on a side; a header beyond it is no PNG it reads at all.
constexpr uint32_t kPngMaxSide = 1'000'000;

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t crc32(const unsigned char* data, std::size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool validDepth(unsigned depth, unsigned colourType) {
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// What stb_image leaves to its caller, checked the way libpng checks it: the chunk structure, the
// CRC of every critical chunk before the image data, the header's fields and the palette. A fault
// before the first image data chunk means the file is no PNG that can be read; one from there on,
// that the file is damaged.
struct Walk {
    uint32_t width = 0, height = 0;
    std::string notPng;          // a fault before the first image data
    std::string damaged;         // a fault in or after it
    bool endsAfterData = false;  // nothing follows the last image data chunk, not even the end chunk
};

Walk walkChunks(std::string_view bytes) {
    Walk walk;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) {
        walk.notPng = "not a PNG file (its first bytes are not the PNG signature)";
        return walk;
    }
    bool seenHeader = false, seenData = false, seenPalette = false;
    unsigned depth = 0, colourType = 0;
    std::size_t pos = 8;
    // libpng reads the chunks up to the first image data chunk's start to learn what the image is,
    // then decodes the rows and stops: it does not read on to the end chunk.
    while (!seenData) {
        const std::string type =
            size - pos >= 8 ? std::string(reinterpret_cast<const char*>(data + pos + 4), 4) : std::string();
        if (type == "IDAT") {
            if (colourType == 3 && !seenPalette) {
                walk.notPng = "a palette image without a palette";
                return walk;
            }
            seenData = true;
        }
        std::string& fault = seenData ? walk.damaged : walk.notPng;
        if (size - pos < 12) {
            fault = "the file ends inside a chunk";
            return walk;
        }
        const uint32_t length = bigEndian32(data + pos);
        if (length > 0x7FFFFFFFu || size - pos - 12 < length) {
            fault = type + " chunk runs past the end of the file";
            return walk;
        }
        const bool critical = (data[pos + 4] & 0x20) == 0;
        if (critical &&
            crc32(data + pos + 4, 4 + std::size_t(length)) != bigEndian32(data + pos + 8 + length)) {
            fault = type + ": CRC error";
            return walk;
        }
        const unsigned char* body = data + pos + 8;
        if (!seenHeader) {
            if (type != "IHDR" || length != 13) {
                fault = "the first chunk is not the image header";
                return walk;
            }
            walk.width = bigEndian32(body);
            walk.height = bigEndian32(body + 4);
            depth = body[8];
            colourType = body[9];
            if (walk.width == 0 || walk.height == 0 || walk.width > kPngMaxSide ||
                walk.height > kPngMaxSide || !validDepth(depth, colourType) || body[10] != 0 ||
                body[11] != 0 || body[12] > 1) {
                fault = "invalid image header (size, bit depth, colour type or method)";
                return walk;
            }
            seenHeader = true;
        } else if (type == "PLTE" && colourType == 3) {
            if (length == 0 || length % 3 != 0 || length > 256 * 3) {
                fault = "PLTE: invalid";
                return walk;
            }
            seenPalette = true;
        } else if (type == "IEND") {
            fault = "no image data";
            return walk;
        }
        pos += 12 + std::size_t(length);
    }
    // The rest is stb_image's to read; a data chunk that runs past the end is still this walk's.
    while (size - pos >= 12) {
        const uint32_t length = bigEndian32(data + pos);
        const bool imageData = std::memcmp(data + pos + 4, "IDAT", 4) == 0;
        if (length > 0x7FFFFFFFu || size - pos - 12 < length) {
            if (imageData) walk.damaged = "IDAT chunk runs past the end of the file";
            return walk;
        }
        if (!imageData) break;
        pos += 12 + std::size_t(length);
    }
    walk.endsAfterData = pos == size;
    return walk;
}

}  // namespace

bool decodePngStb(std::string_view bytes, const std::string& file, Image& out, std::string& error) {
    const Walk walk = walkChunks(bytes);
    if (!walk.notPng.empty()) {
        error = "texture: " + file + " is not a PNG image: " + walk.notPng;
        return false;
    }
    // The same size checks, from the header, before anything is allocated.
    const uint64_t count = uint64_t(walk.width) * uint64_t(walk.height);
    const std::string declared = std::to_string(walk.width) + " x " + std::to_string(walk.height);
    if (walk.width > uint32_t(kMaxImageSide) || walk.height > uint32_t(kMaxImageSide)) {
        error = "texture: " + file + " declares " + declared + " pixels; textures are at most " +
                std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide);
        return false;
    }
    if (count > uint64_t(bytes.size()) * kMaxPixelsPerByte) {
        error = "texture: " + file + " is damaged: it declares " + declared + " pixels but holds only " +
                std::to_string(bytes.size()) + " bytes, too few for that many";
        return false;
    }
    if (!walk.damaged.empty()) {
        error = "texture: " + file + " is damaged: " + walk.damaged;
        return false;
    }
    // libpng takes a file whose rows are all there but that stops before the end chunk; stb_image
    // wants the end chunk, so it gets one.
    std::string completed;
    if (walk.endsAfterData) {
        completed.reserve(bytes.size() + 12);
        completed.append(bytes).append("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
        bytes = completed;
    }
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = "texture: " + file +
                " is damaged: " + (reason && *reason ? reason : "its image data does not decode");
        return false;
    }
    if (uint32_t(width) != walk.width || uint32_t(height) != walk.height) {
        error = "texture: " + file + " is damaged: its pixels do not match its header";
        return false;
    }
    // stb_image gives the top row first; the engine keeps the bottom row first.
    const std::size_t stride = std::size_t(width) * 4;
    out.rgba.resize(stride * std::size_t(height));
    for (int row = 0; row < height; ++row)
        std::memcpy(out.rgba.data() + std::size_t(height - 1 - row) * stride,
                    pixels.get() + std::size_t(row) * stride, stride);
    out.width = width;
    out.height = height;
    return true;
}

}  // namespace engine::assets
