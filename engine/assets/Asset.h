#pragma once
// Base of the data assets kept in resource folders: one JSON file each, read field by field.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine::assets {

class Reader;

class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    /// File name without folder or extension: "00_Intro" for "Phases/00_Intro".
    const std::string& name() const { return name_; }
    /// Resource path: relative to the content root, without ".json" ("Phases/00_Intro").
    const std::string& path() const { return path_; }

    /// For assets made in code (tests, defaults); the database sets this for loaded ones.
    void setPath(std::string_view resourcePath);

    /// Fills the fields from the file. Referenced assets may still be mid-read (cycles), so use
    /// their fields in onLoad, not here.
    virtual void read(Reader& reader) = 0;

    /// Called once when the load that brought this asset in has read every asset it reached,
    /// in the order their reads finished (an asset's references before it, cycles aside).
    virtual void onLoad() {}

protected:
    Asset() = default;

private:
    friend class AssetDatabase;
    std::string path_;
    std::string name_;
};

namespace detail {

// How to make and name an asset type without templates in the loader.
struct AssetType {
    const std::type_info& info;
    std::unique_ptr<Asset> (*make)();
};

template <class T>
const AssetType& assetType() {
    static_assert(std::is_base_of_v<Asset, T>,
                  "assets are loaded as types derived from engine::assets::Asset");
    static_assert(std::is_default_constructible_v<T>, "a loaded asset type needs a default constructor");
    static const AssetType type{typeid(T), []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); }};
    return type;
}

/// Readable name of a type for messages ("game::ShopTab").
std::string typeName(const std::type_info& info);

}  // namespace detail

}  // namespace engine::assets
