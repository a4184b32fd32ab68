#pragma once
// A texture a camera renders into, with an optional depth buffer. The active render texture is where
// Texture2D::readPixels reads from (none: the screen, which the CPU does not hold).

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Colour formats of render textures; the engine keeps every one as 8 bits a channel.
enum class RenderTextureFormat { Default, ARGB32 };

class RenderTexture : public Texture {
public:
    /// `depth`: bits of the depth buffer, 0 for none (16, 24 and 32 all keep a float a pixel).
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    /// Bits of the depth buffer as asked; 0 when it has none.
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    bool hasDepthBuffer() const { return depth_ > 0; }

    /// One value a pixel, 0 near to 1 far, same order as the pixels; empty without a depth buffer.
    std::vector<float>& depthBuffer() { return depthBuffer_; }
    const std::vector<float>& depthBuffer() const { return depthBuffer_; }
    /// Sets every depth value to far.
    void clearDepth();

    /// The render texture reads come from; nullptr for the screen. Kept by the runtime and read as
    /// nullptr once that texture is destroyed.
    static RenderTexture* active();
    static void setActive(RenderTexture* texture);

private:
    int depth_;
    RenderTextureFormat format_;
    std::vector<float> depthBuffer_;
};

}  // namespace engine
