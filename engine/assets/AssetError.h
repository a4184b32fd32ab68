#pragma once
// The error a malformed asset file is reported with: which file, which field, what was expected.

#include <stdexcept>
#include <string>
#include <string_view>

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

    /// Set on the report that a file has fields its asset type does not have: read as that type,
    /// it is most likely a file of another kind, so a reference to it is what needs mending.
    bool notOfThatKind() const { return notOfThatKind_; }
    void setNotOfThatKind() { notOfThatKind_ = true; }

private:
    std::string file_;
    std::string field_;
    std::string expected_;
    std::string got_;
    bool notOfThatKind_ = false;
};

/// text for a message: whole when short, else its start and its length ("a/a/a/... (10000
/// characters)"), so a hostile value cannot bury the line that reports it.
std::string shortText(std::string_view text, std::size_t max = 80);

}  // namespace engine::assets
