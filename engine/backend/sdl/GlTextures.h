#pragma once
// GL textures for the renderer: PNG resources cached by path (a missing one is reported once and
// then known to be missing), textures made at run time (render textures) cached by their id and
// uploaded again only in frames where their version changed, and a white texture for "no texture".
// Internal to the SDL backend.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/backend/sdl/Gl.h"
#include "engine/render/Material.h"

namespace engine {
class Texture;
}

namespace engine::sdl {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    using Warn = std::function<void(const std::string&)>;
    TextureCache(std::string resourceDir, Warn warn);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const GlTexture& white() const { return white_; }
    /// content/resources/<path>.png (or the path itself when it ends in .png); nullptr when missing.
    const GlTexture* resource(const std::string& path);
    /// The GL copy of a texture made at run time, uploaded again when its version changed.
    const GlTexture& renderTexture(const Texture& texture);
    /// A material's texture value; nullptr for an empty or missing one.
    const GlTexture* resolve(const TextureRef& ref);
    /// Drops the GL copies of run-time textures not used this frame (they may be gone).
    void endFrame();
    /// Uploads made so far (tests: an unchanged texture is not uploaded again).
    int uploads() const { return uploads_; }

private:
    struct Uploaded {
        GlTexture tex;
        uint64_t version = 0;
        bool usedThisFrame = false;
    };
    std::string dir_;
    Warn warn_;
    GlTexture white_;
    std::map<std::string, GlTexture, std::less<>> files_;  // id 0: missing
    std::map<uint64_t, Uploaded> targets_;  // by texture id: an address may be reused, an id is not
    int uploads_ = 0;
};

/// A texture made from RGBA8 pixels (rows bottom-up), with mipmaps when `mipmaps`.
GlTexture makeTexture(int width, int height, const uint8_t* rgba, bool mipmaps);

}  // namespace engine::sdl
