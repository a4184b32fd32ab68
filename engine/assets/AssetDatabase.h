#pragma once
// Loads data assets from a resource folder and keeps them: the same path gives the same object.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/Service.h"

namespace engine::assets {

class AssetDatabase : public engine::Service {
public:
    /// Content under root on disk (e.g. content/resources).
    explicit AssetDatabase(const std::filesystem::path& root);
    explicit AssetDatabase(std::unique_ptr<AssetSource> source);
    /// Content held in memory: file paths relative to the root ("Items/Hat.json") to JSON text.
    static std::unique_ptr<AssetDatabase> inMemory(MemoryFiles files);
    ~AssetDatabase() override;

    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    /// The asset at a resource path ("Phases/00_Intro"), loaded on first use and the same object
    /// after. nullptr when there is no such file. Throws AssetError when the file or anything it
    /// references is malformed, or the asset was already loaded as a type that is not a T; nothing
    /// from a failed load stays cached, so asking again reports again.
    template <class T>
    T* load(std::string_view path) {
        Asset* asset = loadAsset(path, detail::assetType<T>());
        if (!asset) return nullptr;
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) failType(path, typeid(T), *asset);
        return typed;
    }

    /// Every *.json directly in folder ("Phases"; "" for the root), in byte order of the file
    /// names. A missing folder gives an empty list; a file in its place throws AssetError.
    template <class T>
    std::vector<T*> loadAll(std::string_view folder) {
        std::vector<T*> out;
        for (const std::string& path : list(folder)) out.push_back(load<T>(path));
        return out;
    }

    /// The resource paths loadAll(folder) would load, in the same order: for a caller that loads
    /// them one at a time and leaves out the ones that fail.
    std::vector<std::string> assetPaths(std::string_view folder) const;

    /// The text of the text resource at a resource path ("Texts/Credits" reads Texts/Credits.txt);
    /// empty when there is no such file. Throws AssetError for a path that is not a resource path
    /// or a file that exists but cannot be read.
    std::optional<std::string> readText(std::string_view path) const;
    /// The bytes of a content file given with its extension ("Sprites/UI/circle.png"); empty when
    /// there is no such file. Throws AssetError for a path that leaves the content folder or a file
    /// that exists but cannot be read.
    std::optional<std::string> readFile(std::string_view file) const;

    /// Says once per picture file ("Sprites/Icons/coin.png") that it is missing, in the log, naming
    /// the first asset file and field that want it: it is drawn plain.
    void notePicture(const std::string& assetFile, const std::string& field, const std::string& picture);

    /// The content folder on disk (empty for in-memory content).
    std::filesystem::path root() const;

    /// Forgets every loaded asset (tests). Pointers handed out before become dangling.
    void clear();

    /// A number no other database of this process has (nor this one after clear()): caches of
    /// loaded assets compare it to know whether their pointers still belong to the live database.
    uint64_t serial() const { return serial_; }

private:
    static uint64_t nextSerial();
    uint64_t serial_ = nextSerial();
    friend class Reader;

    /// Relative, '/'-separated, no empty, "." or ".." segments, no backslashes or drive colons.
    static bool isResourcePath(std::string_view path);
    Asset* loadAsset(std::string_view path, const detail::AssetType& type);
    std::vector<std::string> list(std::string_view folder) const;
    [[noreturn]] void failType(std::string_view path, const std::type_info& wanted, const Asset& found) const;
    void noteError(std::exception_ptr error);
    // One reference of a list that leaves out what does not load: on failure nothing this try
    // cached stays, the load goes on, and error holds the reason.
    Asset* tryLoad(std::string_view path, const detail::AssetType& type, std::exception_ptr& error);
    std::set<std::string, std::less<>> picturesLookedAt_;
    // A reference's report, naming the file that holds it, stands for the error it wraps.
    void replaceError(std::exception_ptr error);
    void rollback();
    void commit();

    std::unique_ptr<AssetSource> source_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> cache_;

    // The load in progress, from the outermost load() call down through the references it reaches.
    int depth_ = 0;
    std::vector<std::string> created_;  // resource paths cached by this load, to drop if it fails
    std::vector<Asset*> read_;          // in the order their reads finished, for onLoad
    std::exception_ptr firstError_;     // fails the whole load even if a read() swallowed it
};

}  // namespace engine::assets
