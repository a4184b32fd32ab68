#pragma once
// PNG images from content files, decoded in memory into 8-bit RGBA with rows from the bottom up (as
// the engine's textures keep them). The declared size is checked before anything is allocated.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

/// The largest side a game texture may have, in pixels.
inline constexpr int kMaxImageSide = 4096;

struct Image {
    int width = 0;
    int height = 0;
    /// width × height × 4 bytes, row 0 at the bottom.
    std::vector<uint8_t> rgba;
};

/// Decodes the bytes of a PNG file (palette, grey and 16-bit images are converted). False with
/// `error` naming `file` and the fault: not a PNG, damaged, or a size no game texture has.
bool decodePng(std::string_view bytes, const std::string& file, Image& out, std::string& error);

}  // namespace engine::assets
