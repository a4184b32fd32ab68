#pragma once
// Where asset files come from: a folder on disk, or files held in memory for tests.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::assets {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Text of a file given relative to the root ("Items/Hat.json"); empty when there is no such
    /// file. Throws AssetError when the file exists but cannot be read.
    virtual std::optional<std::string> read(const std::string& file) const = 0;

    /// Names of the *.json files directly in folder ("" is the root), in any order; empty for a
    /// missing folder. Throws AssetError when something that is no folder stands in its place.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;

    /// The folder on disk, or empty for sources that have none.
    virtual std::filesystem::path root() const { return {}; }
};

/// Files under a folder on disk.
std::unique_ptr<AssetSource> directorySource(std::filesystem::path root);

/// Files by path relative to the root ("Items/Hat.json") to their text.
using MemoryFiles = std::map<std::string, std::string>;
std::unique_ptr<AssetSource> memorySource(MemoryFiles files);

}  // namespace engine::assets
