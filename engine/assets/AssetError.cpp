/*
 * Turns the parts of an asset error into one line of text for what() and keeps the parts beside
 * it, so a handler can still ask for a single one. Long values are clipped on the way in.
 */
#include "engine/assets/AssetError.h"

#include "engine/core/Log.h"

namespace engine::assets {
namespace {

std::string format(const std::string& file, const std::string& field, const std::string& expected,
                   const std::string& got) {
    std::string m = "assets: " + shortText(file, 160) + ": ";
    if (!field.empty()) m += "field '" + shortText(field) + "': ";
    m += "expected " + expected;
    if (!got.empty()) m += ", got " + got;
    return printableText(m);
}

}  // namespace

std::string shortText(std::string_view text, std::size_t max) {
    // A text of exactly max bytes stays whole. Past this return text[max] exists, so the loop
    // below may look at it.
    if (text.size() <= max) return std::string(text);
    // Cut at a character's start, not inside a UTF-8 sequence.
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " characters)";
}

// The base is built before the members, so format reads the strings before the moves empty them.
AssetError::AssetError(std::string file, std::string field, std::string expected, std::string got)
    : std::runtime_error(format(file, field, expected, got)),
      file_(std::move(file)),
      field_(std::move(field)),
      expected_(std::move(expected)),
      got_(std::move(got)) {}

}  // namespace engine::assets
