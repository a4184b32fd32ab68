/*
 * Builds a texture's smaller levels by halving repeatedly, each level made from the one before it,
 * and hands them to the bound texture.
 */
#include "engine/backend/gles/Mipmaps.h"

#include <algorithm>

#include "engine/backend/gles/Gl.h"

namespace engine::gles {

std::vector<uint8_t> halveRgba(int width, int height, const uint8_t* rgba) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Clamping makes a side of 1 read its only row or column twice, which leaves the mean
    // unchanged.
    auto at = [&](int x, int y, int c) {
        x = std::min(x, width - 1);
        y = std::min(y, height - 1);
        return static_cast<unsigned>(rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4 + c]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: 1, 2, 2, 2 sum to 7 and give 2, not 1.
                out[(static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 4 + c] =
                    static_cast<uint8_t>((sum + 2) / 4);
            }
    return out;
}

void uploadMipmaps(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> level;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (GLint n = 1; width > 1 || height > 1; ++n) {
        // `rgba` may point into `level` here: the new image is complete before the assignment
        // replaces the old one.
        level = halveRgba(width, height, rgba);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        rgba = level.data();
    }
}

}  // namespace engine::gles
