#pragma once
// Internal to engine/assets: short descriptions of JSON values for error messages.

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine::assets::detail {

/// "a string", "a number", "true/false", "null", "an object", "a list of 3".
std::string describeJson(const nlohmann::json& value);

}  // namespace engine::assets::detail
