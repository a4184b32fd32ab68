#pragma once
// The content's textures in main memory, by resource path ("Sprites/Stain" is
// content/resources/Sprites/Stain.png), for the software rasteriser and the window alike; decoded
// on first use and kept. The window keeps GPU copies of them.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureLibrary : public Service {
public:
    /// The texture at a resource path (".png" may be given or left out), read through the runtime's
    /// asset database; nullptr when there is no such file (art not made yet) or it does not decode
    /// (said once in the log).
    const Texture2D* find(std::string_view path);
    /// Puts a texture under a path, replacing what was there (textures made in code, tests).
    const Texture2D* add(std::string path, std::unique_ptr<Texture2D> texture);

private:
    struct Entry {
        std::unique_ptr<Texture2D> texture;  // nullptr: no such file, or it did not decode
        bool added = false;
    };
    std::map<std::string, Entry, std::less<>> textures_;
    uint64_t databaseSerial_ = 0;
};

/// The runtime's texture library, added to it on first use.
TextureLibrary& textureLibrary();

}  // namespace engine
