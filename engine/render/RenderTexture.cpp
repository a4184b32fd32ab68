/*
 * Keeps a float of depth per pixel beside the colour data when depth bits are asked for, and
 * reaches the active texture through the runtime's RenderWorld.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(std::max(0, depth)), format_(format) {
    // Sized from the base class's dimensions, not the parameters that shadow them. A negative
    // depth became 0 and allocates nothing.
    if (depth_ > 0) depthBuffer_.assign(size_t(this->width()) * size_t(this->height()), 1.0f);
}

void RenderTexture::clearDepth() {
    std::fill(depthBuffer_.begin(), depthBuffer_.end(), 1.0f);
}

RenderTexture* RenderTexture::active() {
    if (!Runtime::exists()) return nullptr;
    const RenderWorld* w = Runtime::current().service<RenderWorld>();
    return w ? w->activeTexture() : nullptr;
}

void RenderTexture::setActive(RenderTexture* texture) {
    if (!Runtime::exists()) return;
    renderWorld().setActiveTexture(texture);
}

}  // namespace engine
