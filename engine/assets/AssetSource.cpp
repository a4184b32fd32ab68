#include "engine/assets/AssetSource.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "engine/assets/AssetError.h"

namespace engine::assets {
namespace {

bool isJsonName(const std::string& name) {
    // The size must exceed 5, so a file named just ".json" is left out: it would have an empty
    // asset name.
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
}

// No file of the content comes near these: a data file of a few hundred kilobytes already holds
// lists of 100,000 items, and the largest picture a texture takes (4096 pixels a side) stays far
// below the other bound even stored raw. A file beyond them is not read at all, rather than parsed
// for minutes into gigabytes of memory.
constexpr std::uintmax_t kMaxJsonBytes = std::uintmax_t(16) << 20;
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(128) << 20;

std::string megabytes(std::uintmax_t bytes) {
    return std::to_string((bytes + (std::uintmax_t(1) << 20) - 1) >> 20) + " MB";
}

class DirectorySource final : public AssetSource {
public:
    explicit DirectorySource(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> read(const std::string& file) const override {
        namespace fs = std::filesystem;
        const fs::path full = root_ / file;
        std::error_code ec;
        const fs::file_status status = fs::status(full, ec);
        if (status.type() == fs::file_type::not_found) {
            std::error_code linkEc;
            if (fs::is_symlink(fs::symlink_status(full, linkEc)))
                throw AssetError(file, "", "a readable file", "a link to nothing");
            return std::nullopt;
        }
        // A link that leads back to itself (or through too many others) fails here.
        if (ec)
            throw AssetError(file, "", "a readable file",
                             "an entry that cannot be opened (" + ec.message() + ")");
        if (fs::is_directory(status)) throw AssetError(file, "", "a readable file", "a folder");
        if (!fs::is_regular_file(status)) throw AssetError(file, "", "a readable file", "a special file");
        const std::uintmax_t size = fs::file_size(full, ec);
        const std::uintmax_t limit = isJsonName(file) ? kMaxJsonBytes : kMaxFileBytes;
        if (!ec && size > limit)
            throw AssetError(file, "", "a file of at most " + megabytes(limit),
                             "one of " + megabytes(size) + " (" + std::to_string(size) + " bytes)");
        std::ifstream in(full, std::ios::binary);
        if (ec || !in) throw AssetError(file, "", "a readable file", "a file that cannot be opened");
        // An empty file reads as empty text, which the loader reports as such.
        std::string text(static_cast<std::size_t>(size), '\0');
        if (size > 0 && !in.read(text.data(), static_cast<std::streamsize>(size)))
            throw AssetError(file, "", "a readable file", "a read error");
        return text;
    }

    std::vector<std::string> list(const std::string& folder) const override {
        namespace fs = std::filesystem;
        std::vector<std::string> names;
        const fs::path dir = folder.empty() ? root_ : root_ / folder;
        std::error_code ec;
        const fs::file_status status = fs::status(dir, ec);
        if (status.type() == fs::file_type::not_found) {
            std::error_code linkEc;
            if (fs::is_symlink(fs::symlink_status(dir, linkEc)))
                throw AssetError(folder, "", "a folder of resource files", "a link to nothing");
            return names;  // a missing folder holds nothing
        }
        // Something else in the folder's place would otherwise pass for an empty folder.
        if (ec)
            throw AssetError(folder, "", "a folder of resource files",
                             "an entry that cannot be opened (" + ec.message() + ")");
        if (!fs::is_directory(status))
            throw AssetError(folder, "", "a folder of resource files",
                             fs::is_regular_file(status) ? "a file" : "a special file");
        fs::directory_iterator it(dir, ec);
        // Every entry named *.json, whatever it is: one that is a folder or a broken link is then
        // reported by name when it is read, instead of being left out and missed elsewhere.
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (isJsonName(name)) names.push_back(std::move(name));
        }
        if (ec)
            throw AssetError(folder, "", "a readable folder of resource files",
                             "one that cannot be read (" + ec.message() + ")");
        return names;
    }

    std::filesystem::path root() const override { return root_; }

private:
    std::filesystem::path root_;
};

// Serves files from a map of full paths; folders exist only as prefixes of those paths.
class MemorySource final : public AssetSource {
public:
    explicit MemorySource(MemoryFiles files) : files_(std::move(files)) {}

    std::optional<std::string> read(const std::string& file) const override {
        const auto it = files_.find(file);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }

    std::vector<std::string> list(const std::string& folder) const override {
        // The added slash keeps "Items" from matching "ItemsOld/Hat.json".
        const std::string prefix = folder.empty() ? std::string() : folder + "/";
        std::vector<std::string> names;
        for (const auto& [path, text] : files_) {
            if (path.compare(0, prefix.size(), prefix) != 0) continue;
            std::string name = path.substr(prefix.size());
            // A slash left in the name means a deeper folder: listing "Items" takes
            // "Items/Hat.json" but not "Items/Hats/Red.json".
            if (name.find('/') == std::string::npos && isJsonName(name)) names.push_back(std::move(name));
        }
        return names;
    }

private:
    MemoryFiles files_;
};

}  // namespace

// The source classes are local to this file, so callers get them through these two functions and
// own the result.
std::unique_ptr<AssetSource> directorySource(std::filesystem::path root) {
    return std::make_unique<DirectorySource>(std::move(root));
}

std::unique_ptr<AssetSource> memorySource(MemoryFiles files) {
    return std::make_unique<MemorySource>(std::move(files));
}

}  // namespace engine::assets
