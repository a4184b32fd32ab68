/*
 * Creates GL textures from RGBA8 pixels and caches them in two maps with different lifetimes.
 * Textures read from PNG files stay until the cache is destroyed, and failed lookups are
 * remembered beside them. Copies of run-time textures are marked when requested and swept by
 * endFrame() if a frame passed without a request. The GL context must be current for all of this,
 * the destructor included.
 */
#include "engine/backend/sdl/GlTextures.h"

#include <filesystem>

#include "engine/backend/sdl/Mipmaps.h"
#include "engine/backend/sdl/Png.h"
#include "engine/render/Texture.h"

namespace engine::sdl {

GlTexture makeTexture(int width, int height, const uint8_t* rgba, bool mipmaps) {
    GlTexture t{0, width, height};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default minifying filter expects a full mipmap chain, and without one the texture is
    // incomplete, so both branches set the filter explicitly.
    if (mipmaps) {
        uploadMipmaps(width, height, rgba);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return t;
}

TextureCache::TextureCache(std::string resourceDir, Warn warn)
    : dir_(std::move(resourceDir)), warn_(std::move(warn)) {
    const uint8_t px[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, px, false);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &white_.id);
    for (auto& [path, t] : files_)
        if (t.id) glDeleteTextures(1, &t.id);
    for (auto& [ptr, u] : targets_) glDeleteTextures(1, &u.tex.id);
}

const GlTexture* TextureCache::resource(const std::string& path) {
    if (path.empty()) return nullptr;
    // An entry with id 0 is a remembered miss: it returns nullptr without touching the disk or
    // warning again.
    if (auto it = files_.find(path); it != files_.end()) return it->second.id ? &it->second : nullptr;
    GlTexture tex;
    // Resource paths come from content; still, never read outside the resource folder.
    if (path.find("..") != std::string::npos || path.front() == '/') {
        if (warn_) warn_("texture: resource path \"" + path + "\" leaves the resource folder; not loaded");
    } else {
        // "ui/star.png" is used as it stands and "ui/star" becomes "ui/star.png".
        const bool hasExt = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
        const std::string file = dir_ + "/" + path + (hasExt ? "" : ".png");
        // With an error code the file check reports failure as false instead of throwing, so an
        // unreadable path counts as missing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            Image img;
            std::string error;
            if (readPng(file, img, error))
                tex = makeTexture(img.width, img.height, img.rgba.data(), true);
            else if (warn_)
                warn_(error + "; drawing a plain shape instead");
        }
        // A path with no file is normal while art is missing: the interface draws a rounded shape.
    }
    // Misses are stored too. Map nodes do not move, so the returned pointer stays valid while
    // other paths are added.
    auto& slot = files_.emplace(path, tex).first->second;
    return slot.id ? &slot : nullptr;
}

const GlTexture& TextureCache::renderTexture(const Texture& texture) {
    // A first request creates an entry with id 0, which falls through to the creating branch
    // below.
    Uploaded& u = targets_[texture.id()];
    u.usedThisFrame = true;
    // Same size: the existing storage is refilled, and just when the version differs. A new size
    // needs a new texture.
    if (u.tex.id && u.tex.width == texture.width() && u.tex.height == texture.height()) {
        if (texture.version() != u.version) {
            glBindTexture(GL_TEXTURE_2D, u.tex.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, texture.data());
            ++uploads_;
        }
    } else {
        if (u.tex.id) glDeleteTextures(1, &u.tex.id);
        u.tex = makeTexture(texture.width(), texture.height(), texture.data(), false);
        ++uploads_;
    }
    u.version = texture.version();
    return u.tex;
}

const GlTexture* TextureCache::resolve(const TextureRef& ref) {
    // A run-time texture wins over a path when both are set.
    if (const Texture* t = ref.texture.get()) return &renderTexture(*t);
    return resource(ref.path);
}

void TextureCache::endFrame() {
    // The mark is cleared on survivors, so a texture must be requested again before the next call
    // to be kept. References from renderTexture() to swept entries end here.
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (!it->second.usedThisFrame) {
            glDeleteTextures(1, &it->second.tex.id);
            it = targets_.erase(it);
        } else {
            it->second.usedThisFrame = false;
            ++it;
        }
    }
}

}  // namespace engine::sdl
