/*
 * Loads PNG textures by resource path and remembers the outcome, including failure. A lookup
 * strips the extension, drops loaded entries if the asset database's serial has changed, then
 * answers from the map or decodes the file. Textures put in by code share that map but survive the
 * serial change.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/PngImage.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

std::string_view withoutExtension(std::string_view path) {
    // The match is case-sensitive, and a path that is just ".png" is left as it is.
    if (path.size() > 4 && path.substr(path.size() - 4) == ".png") path.remove_suffix(4);
    return path;
}

std::unique_ptr<Texture2D> load(assets::AssetDatabase& db, const std::string& path) {
    const std::string file = path + ".png";
    std::string error;
    try {
        const std::optional<std::string> bytes = db.readFile(file);
        if (!bytes) return nullptr;  // art not made yet: drawn as plain white, as in the window
        assets::Image img;
        if (assets::decodePng(*bytes, file, img, error))
            return std::make_unique<Texture2D>(img.width, img.height, img.rgba);
    } catch (const assets::AssetError& e) {
        error = std::string("texture: ") + e.what();
    }
    // Reached when decoding fails or the database throws an AssetError; a file that is simply
    // absent returned earlier without a warning.
    log().warning(error + "; drawing it as plain white");
    return nullptr;
}

}  // namespace

const Texture2D* TextureLibrary::find(std::string_view path) {
    path = withoutExtension(path);
    if (path.empty()) return nullptr;
    assets::AssetDatabase* db = Runtime::current().service<assets::AssetDatabase>();
    // Textures of content that has since been replaced are not the content's any more.
    const uint64_t serial = db ? db->serial() : 0;
    if (serial != databaseSerial_) {
        // This frees the loaded textures, so pointers from earlier find() calls must not be kept
        // across a content change. Remembered failures go too, giving those paths another try.
        std::erase_if(textures_, [](const auto& entry) { return !entry.second.added; });
        databaseSerial_ = serial;
    }
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.texture.get();
    std::unique_ptr<Texture2D> made = db ? load(*db, std::string(path)) : nullptr;
    // A null result is stored as well, which stops a missing or broken file from being read and
    // logged again on the next call.
    return textures_.emplace(std::string(path), Entry{std::move(made), false}).first->second.texture.get();
}

const Texture2D* TextureLibrary::add(std::string path, std::unique_ptr<Texture2D> texture) {
    Entry& slot = textures_[std::string(withoutExtension(path))];
    // Replacing an entry destroys the texture it held, along with the validity of pointers to it.
    slot = {std::move(texture), true};
    return slot.texture.get();
}

TextureLibrary& textureLibrary() {
    Runtime& rt = Runtime::current();
    if (auto* lib = rt.service<TextureLibrary>()) return *lib;
    return rt.addService(std::make_unique<TextureLibrary>());
}

}  // namespace engine
