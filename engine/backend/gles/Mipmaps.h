#pragma once
// Mipmap levels made on the CPU: a 2 × 2 box filter of 8-bit RGBA, level after level down to 1 × 1.
// The GL's own glGenerateMipmap is a blit through a shader the software rasteriser compiles at the
// first call, which cost the first frame about a quarter of a second.

#include <cstdint>
#include <vector>

namespace engine::gles {

/// The level below a `width` × `height` RGBA image: half the size (rounded down, at least 1), each
/// pixel the rounded mean of the 2 × 2 pixels it covers (an odd last row or column is left out; a
/// side of 1 averages along the other side only).
std::vector<uint8_t> halveRgba(int width, int height, const uint8_t* rgba);

/// Uploads levels 1 and on of the texture bound to GL_TEXTURE_2D, made from its level 0 `rgba`.
void uploadMipmaps(int width, int height, const uint8_t* rgba);

}  // namespace engine::gles
