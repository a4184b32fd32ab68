#pragma once
// A texture in main memory that the game reads and writes itself: pixels read back from the active
// render texture, or an image loaded from a resource file.

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of whole pixels, origin at the bottom-left.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height) : Texture(width, height) {}
    /// From RGBA8 pixels, rows bottom-up; `rgba` must hold width × height × 4 bytes (missing ones
    /// stay transparent black).
    Texture2D(int width, int height, const std::vector<uint8_t>& rgba);

    /// Copies `source` of the active render texture into this texture with its lower-left corner at
    /// (destX, destY). Pixels outside either image are left out. False, and nothing copied, when no
    /// render texture is active.
    bool readPixels(const RectInt& source, int destX, int destY);
    /// Every pixel as a colour with channels 0..1, row 0 first.
    std::vector<Color> getPixels() const;
    /// The pixels are the texture itself; this only tells caches that they changed.
    void apply() { markChanged(); }
};

}  // namespace engine
