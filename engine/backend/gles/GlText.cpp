#include "engine/backend/gles/GlText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gles {

int quantisedPixelSize(float pixels) {
    const int px = std::max(1, static_cast<int>(std::lround(pixels)));
    if (px <= 32) return px;
    return std::min(256, (px + 2) / 4 * 4);
}

GlyphAtlas::GlyphAtlas(GlyphSource& source, FontFace* font, int pixelSize)
    : source_(source), font_(font), size_(pixelSize) {
    side_ = 256;
    while (side_ < pixelSize * 16 && side_ < 2048) side_ *= 2;
    glGenTextures(1, &tex_);
    glBindTexture(GL_TEXTURE_2D, tex_);
    // Left blank: each glyph goes in with a frame of clear texels, so that nothing a glyph's quad
    // samples is unset (filling megabytes of zeros here was a good part of the first frame).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side_, side_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &tex_);
}

const GlyphBox* GlyphAtlas::glyph(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return &it->second;
    GlyphBox box;
    if (!source_.provides(font_, cp)) {
        if (cp == 0xFFFD || cp == U'?') return nullptr;
        const GlyphBox* q = glyph(U'?');  // show something rather than nothing
        if (q) glyphs_.emplace(cp, *q);
        return q;
    }
    GlyphImage img;
    if (!source_.rasterise(font_, cp, img)) return &glyphs_.emplace(cp, box).first->second;

    // The tight box of inked pixels: blank margins would waste atlas room.
    const int w = img.width, h = img.height;
    int bx0 = w, by0 = h, bx1 = -1, by1 = -1;
    auto alphaAt = [&](int x, int y) {
        return img.coverage[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alphaAt(x, y)) {
                bx0 = std::min(bx0, x);
                bx1 = std::max(bx1, x);
                by0 = std::min(by0, y);
                by1 = std::max(by1, y);
            }
    if (bx1 >= 0 && !full_) {
        const int gw = bx1 - bx0 + 1, gh = by1 - by0 + 1;
        if (penX_ + gw + 1 > side_) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (penY_ + gh + 1 > side_) {
            full_ = true;
        } else {
            // The glyph inside a one-texel clear frame: the gaps between glyphs, which their quads'
            // filtering reaches half a texel into. Rows go in bottom-up, like every other texture here.
            const int fw = gw + 2, fh = gh + 2;
            std::vector<uint8_t> cov(static_cast<size_t>(fw) * static_cast<size_t>(fh), 0);
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x)
                    cov[static_cast<size_t>(y + 1) * static_cast<size_t>(fw) + static_cast<size_t>(x + 1)] =
                        alphaAt(bx0 + x, by1 - y);
            glBindTexture(GL_TEXTURE_2D, tex_);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, penX_ - 1, penY_ - 1, fw, fh, GL_RED, GL_UNSIGNED_BYTE,
                            cov.data());
            // The surface's top row is the font's ascent above the baseline; its left edge is the
            // pen, moved left when the glyph reaches behind it.
            const float ascent = static_cast<float>(img.ascent);
            const float left = static_cast<float>(std::min(0, img.minX));
            box.x0 = left + static_cast<float>(bx0);
            box.x1 = left + static_cast<float>(bx1 + 1);
            box.y1 = ascent - static_cast<float>(by0);
            box.y0 = ascent - static_cast<float>(by1 + 1);
            const float inv = 1.0f / static_cast<float>(side_);
            box.u0 = static_cast<float>(penX_) * inv;
            box.v0 = static_cast<float>(penY_) * inv;
            box.u1 = static_cast<float>(penX_ + gw) * inv;
            box.v1 = static_cast<float>(penY_ + gh) * inv;
            box.visible = true;
            penX_ += gw + 1;
            rowHeight_ = std::max(rowHeight_, gh);
        }
    }
    if (!box.visible && bx1 >= 0) return nullptr;  // no room left: skip it rather than draw garbage
    return &glyphs_.emplace(cp, box).first->second;
}

GlyphAtlas& GlyphAtlases::of(FontFace* font, int pixelSize) {
    for (auto it = atlases_.begin(); it != atlases_.end(); ++it)
        if (it->first == font) {
            if (it != atlases_.begin()) atlases_.splice(atlases_.begin(), atlases_, it);
            return *atlases_.front().second;
        }
    if (atlases_.size() >= kMaxAtlases) atlases_.pop_back();
    atlases_.emplace_front(font, std::make_unique<GlyphAtlas>(source_, font, pixelSize));
    return *atlases_.front().second;
}

}  // namespace engine::gles
