#pragma once
// Where the smoothing pass goes over the scene. Under a software GL a pass over the whole screen
// costs as much as a good part of the scene itself, while the edges worth smoothing are those of the
// things standing in it (a garment, the customers, the tools), not the room around them: walls,
// floor and the table, each larger than a good part of the screen, and edged in long straight lines.

#include <cstddef>
#include <vector>

namespace engine::gles {

/// Pixels [x0, x1) x [y0, y1) of the game's screen, y up.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// From the screen rectangles of what the cameras drew: those within a `width` x `height` screen
/// covering at most `largest` of it, `pad` pixels wider each side and kept to the screen, with any
/// that overlap joined into one; more than `most` of them are joined into their union.
std::vector<PixelRect> smoothedRegions(const std::vector<PixelRect>& drawn, int width, int height,
                                       float largest = 0.4f, int pad = 2, std::size_t most = 8);

}  // namespace engine::gles
