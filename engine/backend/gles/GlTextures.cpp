/*
 * Keeps GL copies of textures in two caches and makes or refreshes them on demand. Pictures are
 * keyed by path and compared with the library's id and version at each request; run-time textures
 * are keyed by id and refilled in place while their size holds. A material's value goes to one
 * cache or the other, the run-time texture taking precedence over the path. endFrame() has to come
 * once a frame after the drawing, since it deletes the run-time copies not asked for since its
 * previous call.
 */
#include "engine/backend/gles/GlTextures.h"

#include "engine/backend/gles/Mipmaps.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace engine::gles {

GlTexture makeTexture(int width, int height, const uint8_t* rgba, bool mipmaps) {
    GlTexture t{0, width, height};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A mipmapping filter on a texture with just level 0 would leave it incomplete and unusable
    // for sampling, hence the plain filter in the other branch.
    if (mipmaps) {
        uploadMipmaps(width, height, rgba);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return t;
}

TextureCache::TextureCache() {
    const uint8_t px[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, px, false);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &white_.id);
    for (auto& [path, l] : files_) glDeleteTextures(1, &l.tex.id);
    for (auto& [ptr, u] : targets_) glDeleteTextures(1, &u.tex.id);
}

const GlTexture* TextureCache::resource(const std::string& path) {
    if (path.empty() || !Runtime::exists()) return nullptr;
    const Texture2D* picture = textureLibrary().find(path);
    auto it = files_.find(path);
    if (!picture) {
        // Gone from the library (the content was replaced): its copy goes too.
        if (it != files_.end()) {
            glDeleteTextures(1, &it->second.tex.id);
            files_.erase(it);
        }
        return nullptr;
    }
    if (it == files_.end()) it = files_.emplace(path, Loaded{}).first;
    Loaded& l = it->second;
    // Both are compared because a replaced picture is another texture, whose version may happen to
    // equal the old one's.
    if (l.tex.id && l.textureId == picture->id() && l.version == picture->version()) return &l.tex;
    if (l.tex.id) glDeleteTextures(1, &l.tex.id);
    l.tex = makeTexture(picture->width(), picture->height(), picture->data(), true);
    ++pictureUploads_;
    if (noteUploads_)
        uploadedNames_.push_back(path + " " + std::to_string(picture->width()) + "x" +
                                 std::to_string(picture->height()));
    l.textureId = picture->id();
    l.version = picture->version();
    return &l.tex;
}

const GlTexture& TextureCache::renderTexture(const Texture& texture) {
    // A new id gets an empty entry here; its zero GL name sends it to the branch that makes the
    // texture.
    Uploaded& u = targets_[texture.id()];
    u.usedThisFrame = true;
    if (u.tex.id && u.tex.width == texture.width() && u.tex.height == texture.height()) {
        if (texture.version() != u.version) {
            glBindTexture(GL_TEXTURE_2D, u.tex.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // Same size, so the storage and the GL name stay and just the pixels are replaced.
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
    if (const Texture* t = ref.texture.get()) return &renderTexture(*t);
    return resource(ref.path);
}

const GlTexture* TextureCache::anyPicture() const {
    // A picture whose sides are powers of two, as the scene's are (a software GL's code for
    // sampling one differs from that for other sizes), else any.
    auto pow2 = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    const GlTexture* any = nullptr;
    // The test clears the lowest set bit: 64 & 63 is 0 and passes, 96 & 95 is 64 and fails.
    for (const auto& [path, l] : files_) {
        if (!l.tex.id) continue;
        if (pow2(l.tex.width) && pow2(l.tex.height)) return &l.tex;
        if (!any) any = &l.tex;
    }
    return any;
}

void TextureCache::endFrame() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (!it->second.usedThisFrame) {
            glDeleteTextures(1, &it->second.tex.id);
            it = targets_.erase(it);
        } else {
            // Clearing the mark gives the copy one more frame: used in frame 5, it survives that
            // frame's end and goes at the end of frame 6 unless asked for again.
            it->second.usedThisFrame = false;
            ++it;
        }
    }
}

}  // namespace engine::gles
