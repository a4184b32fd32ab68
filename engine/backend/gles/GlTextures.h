#pragma once
// GL textures for the renderer: the GL copies of the content's pictures, which come decoded from the
// runtime's texture library (so the window and the software rasteriser read the same files the
// same way, through the asset database), cached by path; textures made at run time (render
// textures) cached by their id and uploaded again only in frames where their version changed; and
// a white texture for "no texture".

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/gles/Gl.h"
#include "engine/render/Material.h"

namespace engine {
class Texture;
}

namespace engine::gles {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const GlTexture& white() const { return white_; }
    /// The texture library's picture at a resource path ("Sprites/Stain", ".png" may be given),
    /// uploaded with mipmaps on first use and again when the library's picture changes; nullptr
    /// when there is none (art not made yet, or a file that does not decode: the library says so).
    const GlTexture* resource(const std::string& path);
    /// The GL copy of a texture made at run time, uploaded again when its version changed.
    const GlTexture& renderTexture(const Texture& texture);
    /// A material's texture value; nullptr for an empty or missing one.
    const GlTexture* resolve(const TextureRef& ref);
    /// One of the content pictures uploaded so far (mipmapped; sides powers of two when there is
    /// such a one), nullptr before the first.
    const GlTexture* anyPicture() const;
    /// Drops the GL copies of run-time textures not used this frame (they may be gone).
    void endFrame();
    /// Uploads made so far (tests: an unchanged texture is not uploaded again).
    int uploads() const { return uploads_; }
    /// Content pictures uploaded (with their mipmaps) so far.
    int pictureUploads() const { return pictureUploads_; }
    /// When on, the pictures uploaded are noted by path and size, for a frame log.
    void setNoteUploads(bool on) { noteUploads_ = on; }
    std::vector<std::string> takeUploadedNames() {
        std::vector<std::string> out;
        out.swap(uploadedNames_);
        return out;
    }

private:
    struct Uploaded {
        GlTexture tex;
        uint64_t version = 0;
        bool usedThisFrame = false;
    };
    struct Loaded {
        GlTexture tex;
        uint64_t textureId = 0;  // the library's texture it copies
        uint64_t version = 0;
    };
    GlTexture white_;
    std::map<std::string, Loaded, std::less<>> files_;
    std::map<uint64_t, Uploaded> targets_;  // by texture id: an address may be reused, an id is not
    int uploads_ = 0;
    int pictureUploads_ = 0;
    bool noteUploads_ = false;
    std::vector<std::string> uploadedNames_;
};

/// A texture made from RGBA8 pixels (rows bottom-up), with mipmaps when `mipmaps`.
GlTexture makeTexture(int width, int height, const uint8_t* rgba, bool mipmaps);

}  // namespace engine::gles
