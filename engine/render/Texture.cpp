#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t nextTextureId() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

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
    ++version_;
}

void Texture::fill(const Color& c) {
    const uint8_t px[4] = {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
    ++version_;
}

}  // namespace engine
