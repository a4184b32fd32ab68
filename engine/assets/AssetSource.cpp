#include "engine/assets/AssetSource.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets/AssetError.h"

namespace engine::assets {
namespace {

bool isJsonName(const std::string& name) {
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
}

class DirectorySource final : public AssetSource {
public:
    explicit DirectorySource(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> read(const std::string& file) const override {
        const std::filesystem::path full = root_ / file;
        std::error_code ec;
        const auto status = std::filesystem::status(full, ec);
        if (!std::filesystem::exists(status)) return std::nullopt;
        if (!std::filesystem::is_regular_file(status))
            throw AssetError(file, "", "a readable file", "a folder or special file");
        std::ifstream in(full, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in || !text) throw AssetError(file, "", "a readable file", "a read error");
        return std::move(text).str();
    }

    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names;
        std::error_code ec;
        std::filesystem::directory_iterator it(folder.empty() ? root_ : root_ / folder, ec);
        if (ec) return names;  // missing folder (or not a folder)
        for (const auto& entry : it) {
            std::error_code typeEc;
            if (!entry.is_regular_file(typeEc)) continue;
            std::string name = entry.path().filename().string();
            if (isJsonName(name)) names.push_back(std::move(name));
        }
        return names;
    }

    std::filesystem::path root() const override { return root_; }

private:
    std::filesystem::path root_;
};

class MemorySource final : public AssetSource {
public:
    explicit MemorySource(MemoryFiles files) : files_(std::move(files)) {}

    std::optional<std::string> read(const std::string& file) const override {
        const auto it = files_.find(file);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }

    std::vector<std::string> list(const std::string& folder) const override {
        const std::string prefix = folder.empty() ? std::string() : folder + "/";
        std::vector<std::string> names;
        for (const auto& [path, text] : files_) {
            if (path.compare(0, prefix.size(), prefix) != 0) continue;
            std::string name = path.substr(prefix.size());
            if (name.find('/') == std::string::npos && isJsonName(name)) names.push_back(std::move(name));
        }
        return names;
    }

private:
    MemoryFiles files_;
};

}  // namespace

std::unique_ptr<AssetSource> directorySource(std::filesystem::path root) {
    return std::make_unique<DirectorySource>(std::move(root));
}

std::unique_ptr<AssetSource> memorySource(MemoryFiles files) {
    return std::make_unique<MemorySource>(std::move(files));
}

}  // namespace engine::assets
