/*
 * Stores an RGBA8 image as one byte array and numbers its changes for caches. Writing a pixel or
 * filling counts as a change of the whole image. markRowsChanged stamps single rows from the same
 * rising counter, so rowVersion can take the later of the two.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

uint64_t nextTextureId() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

// The bytes are sized from the raised members, not the arguments: 0 × 5 becomes 1 × 5, 20 bytes.
Texture::Texture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      id_(nextTextureId()),
      pixels_(size_t(width_) * size_t(height_) * 4, 0) {}

Color Texture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = colorByte(c.r);
    p[1] = colorByte(c.g);
    p[2] = colorByte(c.b);
    p[3] = colorByte(c.a);
    changedWhole();
}

void Texture::markRowsChanged(int first, int last) {
    // With height 4, rows -2..1 become 0..1; a range wholly outside turns empty and leaves the
    // version alone.
    first = std::max(first, 0);
    last = std::min(last, height_ - 1);
    if (first > last) return;
    ++version_;
    // Zero stays below wholeVersion_, which starts at 1, so unstamped rows still report the last
    // whole change.
    if (rowVersions_.empty()) rowVersions_.assign(size_t(height_), 0);
    for (int y = first; y <= last; ++y) rowVersions_[size_t(y)] = version_;
}

void Texture::fill(const Color& c) {
    const uint8_t px[4] = {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)};
    if (px[0] == px[1] && px[1] == px[2] && px[2] == px[3]) {
        std::memset(pixels_.data(), px[0], pixels_.size());
    } else {
        // A row's worth once, then whole rows copied: far fewer steps than a pixel at a time.
        const size_t row = size_t(width_) * 4;
        for (size_t i = 0; i < row; i += 4) std::memcpy(&pixels_[i], px, 4);
        for (size_t at = row; at < pixels_.size(); at += row) std::memcpy(&pixels_[at], pixels_.data(), row);
    }
    changedWhole();
}

}  // namespace engine
