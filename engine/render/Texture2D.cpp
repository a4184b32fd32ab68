/*
 * Fills a CPU texture from raw bytes or from the active render texture, and hands its pixels out
 * as colours. Both copies write through data(), which leaves the version alone, so readPixels
 * marks the change itself once the rows are in.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

#include "engine/render/RenderTexture.h"

namespace engine {

Texture2D::Texture2D(int width, int height, const std::vector<uint8_t>& rgba) : Texture(width, height) {
    // Surplus input bytes are ignored.
    std::memcpy(data(), rgba.data(), std::min(rgba.size(), pixels().size()));
}

bool Texture2D::readPixels(const RectInt& source, int destX, int destY) {
    const RenderTexture* from = RenderTexture::active();
    if (!from) return false;
    // Clip the rectangle against the source and then against this texture.
    int sx = source.x, sy = source.y, w = source.width, h = source.height, dx = destX, dy = destY;
    // Trims one axis, moving source and destination starts together so the remaining pixels keep
    // their offset. Reading 10 pixels from s = -2 to d = 0 with both images 8 wide gives s = 0, d
    // = 2, len = 8, then len = min(8, 8, 6) = 6.
    auto clip = [&](int& s, int& d, int& len, int sourceSize, int destSize) {
        if (s < 0) {
            d -= s;
            len += s;
            s = 0;
        }
        if (d < 0) {
            s -= d;
            len += d;
            d = 0;
        }
        len = std::min({len, sourceSize - s, destSize - d});
    };
    clip(sx, dx, w, from->width(), width());
    clip(sy, dy, h, from->height(), height());
    // The length can come out negative when nothing overlaps; that still counts as success because
    // a render texture was active.
    if (w <= 0 || h <= 0) return true;
    const uint8_t* src = from->data();
    uint8_t* dst = data();
    for (int row = 0; row < h; ++row)
        std::memcpy(dst + (size_t(dy + row) * size_t(width()) + size_t(dx)) * 4,
                    src + (size_t(sy + row) * size_t(from->width()) + size_t(sx)) * 4, size_t(w) * 4);
    markChanged();
    return true;
}

std::vector<Color> Texture2D::getPixels() const {
    const std::vector<uint8_t>& px = pixels();
    std::vector<Color> out(px.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = {px[i * 4] / 255.0f, px[i * 4 + 1] / 255.0f, px[i * 4 + 2] / 255.0f, px[i * 4 + 3] / 255.0f};
    return out;
}

}  // namespace engine
