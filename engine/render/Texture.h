#pragma once
// A CPU image the engine draws with: RGBA8, rows from the bottom up (as screen pixels are), so pixel
// (x, y) is the screen point (x, y) of a camera that renders into it. A texture has one owner (who
// made it holds it); everything else keeps a Ref<Texture>, which reads empty once the texture is gone.
// Every texture has an id no other texture of the process has, and a version that changes with every
// write, so caches key by id and upload again only what changed.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

class Texture : public Object {
public:
    /// Sizes below 1 are raised to 1; the pixels start transparent black.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Unique in the process, never reused (0 is no texture).
    uint64_t id() const { return id_; }
    /// Changes with every write to the pixels.
    uint64_t version() const { return version_; }

    /// width × height × 4 bytes: r, g, b, a of row 0 (bottom), then row 1, ...
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// The same for writing: taking them counts as a change.
    std::vector<uint8_t>& pixels() {
        changedWhole();
        return pixels_;
    }

    /// Colour at a pixel, channels 0..1; transparent black outside the image.
    Color getPixel(int x, int y) const;
    /// Channels are clamped to 0..1 and rounded to 8 bits; outside the image nothing happens.
    void setPixel(int x, int y, const Color& c);
    void fill(const Color& c);

    /// Tells caches the pixels changed (after writing through data()).
    void markChanged() { changedWhole(); }
    /// Tells caches that only rows first..last changed (after writing no others through data()), so
    /// that one reading a few rows again can tell which (rowVersion).
    void markRowsChanged(int first, int last);
    /// The version at which row y last changed: every row changes with the whole texture.
    uint64_t rowVersion(int y) const {
        const uint64_t row = y >= 0 && size_t(y) < rowVersions_.size() ? rowVersions_[size_t(y)] : 0;
        return row > wholeVersion_ ? row : wholeVersion_;
    }
    /// The pixels without counting a change; call markChanged() after writing.
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }

private:
    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    uint64_t wholeVersion_ = 1;          // the last change of every row at once
    std::vector<uint64_t> rowVersions_;  // the last change of each row alone; empty until one
    std::vector<uint8_t> pixels_;

    void changedWhole() { wholeVersion_ = ++version_; }
};

/// 0..1 to a byte, clamped and rounded to nearest (NaN gives 0).
inline uint8_t colorByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace engine
