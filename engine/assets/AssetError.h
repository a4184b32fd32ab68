#pragma once
// The error a malformed asset file is reported with: which file, which field, what was expected.

#include <stdexcept>
#include <string>

namespace engine::assets {

class AssetError : public std::runtime_error {
public:
    /// file is relative to the content root ("Phases/00_Intro.json"); field is empty for problems
    /// with the whole file; got describes what was found instead (may be empty).
    AssetError(std::string file, std::string field, std::string expected, std::string got = {});

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }
    const std::string& expected() const { return expected_; }
    const std::string& got() const { return got_; }

private:
    std::string file_;
    std::string field_;
    std::string expected_;
    std::string got_;
};

}  // namespace engine::assets
