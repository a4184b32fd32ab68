#pragma once
// Internal to game/economy: the static catalogues are loaded once per asset database. Each test
// (and each run of the game) makes its own database, so a cache filled from an earlier one is
// reloaded instead of handing out pointers into a database that is gone.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/Runtime.h"
#include "game/util/TorvelUtils.h"

namespace thimble::detail {

/// The number of the asset database in use now; 0 when none is set up (loading then reports it).
inline std::uint64_t currentAssetSerial() {
    const auto* db = engine::Runtime::current().service<engine::assets::AssetDatabase>();
    return db ? db->serial() : 0;
}

template <class T>
class CatalogueCache {
public:
    /// The cached value, filled with load() on first use or when the database changed.
    template <class Load>
    T& get(Load&& load) {
        const std::uint64_t serial = currentAssetSerial();
        if (serial == 0) {
            // No database: only a value set by hand stands; a load is not kept, so the next call
            // (maybe in another runtime) tries again and reports again.
            if (loaded_ && serial_ == 0) return value_;
            loaded_ = false;
            value_ = load();
            return value_;
        }
        if (!loaded_ || serial_ != serial) {
            // Mark first, so a load that reads this cache again does not recurse.
            loaded_ = true;
            serial_ = serial;
            value_ = T{};
            value_ = load();
        }
        return value_;
    }
    /// Replaces the value; it stands until the database changes.
    void set(T value) {
        value_ = std::move(value);
        loaded_ = true;
        serial_ = currentAssetSerial();
    }

private:
    T value_{};
    bool loaded_ = false;
    std::uint64_t serial_ = 0;
};

/// Every asset of a resource folder, in the folder's order. A file that does not load is left out
/// with an error naming it (and the field at fault), and the rest of the catalogue stays: one
/// broken sticker must not take every other one with it. Whether what is left is enough for a
/// level is judged at start-up.
template <class A>
std::vector<A*> loadFolder(std::string_view folder) {
    std::vector<A*> out;
    engine::assets::AssetDatabase* db = nullptr;
    std::vector<std::string> paths;
    try {
        db = &engine::assets::database();
        paths = db->assetPaths(folder);
    } catch (const engine::assets::AssetError& e) {
        engine::log().error("economy: the \"" + std::string(folder) +
                            "\" catalogue is left empty: " + e.what());
        return out;
    }
    for (const std::string& path : paths) {
        try {
            if (A* asset = db->load<A>(path)) out.push_back(asset);
        } catch (const engine::assets::AssetError& e) {
            engine::log().error("economy: " + path + ".json is left out of the \"" + std::string(folder) +
                                "\" catalogue: " + e.what());
        }
    }
    return out;
}

}  // namespace thimble::detail
