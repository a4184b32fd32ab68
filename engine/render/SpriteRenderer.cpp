/*
 * Picks a sprite quad's unscaled size: the explicit size if both sides are positive, else one
 * derived from pixels, else a unit square.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Vec2 SpriteRenderer::worldSize(int pixelWidth, int pixelHeight) const {
    if (size.x > 0.0f && size.y > 0.0f) return size;
    // 200 × 50 pixels at 100 per unit give 2 × 0.5.
    if (pixelWidth > 0 && pixelHeight > 0 && pixelsPerUnit > 0.0f)
        return Vec2(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)) / pixelsPerUnit;
    return Vec2(1.0f, 1.0f);
}

}  // namespace engine
