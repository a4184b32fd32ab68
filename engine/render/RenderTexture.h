#pragma once
// A CPU image a camera can render into: RGBA8, rows from the bottom up (as screen pixels are),
// so pixel (x, y) is the screen point (x, y) of a camera that targets it.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class RenderTexture {
public:
    /// Sizes below 1 are raised to 1.
    RenderTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// width × height × 4 bytes: r, g, b, a of row 0 (bottom), then row 1, ...
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    /// Colour at a pixel, channels 0..1; transparent black outside the image.
    Color getPixel(int x, int y) const;
    /// Channels are clamped to 0..1 and rounded to 8 bits; outside the image nothing happens.
    void setPixel(int x, int y, const Color& c);
    void fill(const Color& c);

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
