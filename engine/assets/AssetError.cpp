/*
 * Joins the parts of an asset error into one line, such as "assets: A.json: field 'size': expected
 * a number, got a list", leaving out an empty field or got.
 */
#include "engine/assets/AssetError.h"

namespace engine::assets {
namespace {

std::string format(const std::string& file, const std::string& field, const std::string& expected,
                   const std::string& got) {
    std::string m = "assets: " + file + ": ";
    if (!field.empty()) m += "field '" + field + "': ";
    m += "expected " + expected;
    if (!got.empty()) m += ", got " + got;
    return m;
}

}  // namespace

// The base class is initialised first, so the message is built before the strings are moved from.
AssetError::AssetError(std::string file, std::string field, std::string expected, std::string got)
    : std::runtime_error(format(file, field, expected, got)),
      file_(std::move(file)),
      field_(std::move(field)),
      expected_(std::move(expected)),
      got_(std::move(got)) {}

}  // namespace engine::assets
