#pragma once
// Reading math values from JSON content. Each reader returns false on a shape it does not accept
// and sets `expected` to a short description of the accepted shape (for the loader's error
// message); `out` is only written on success. A number too large for a float is rejected too, and
// `expected` then says so.
//   Color           [r, g, b] or [r, g, b, a] numbers
//   Vec2, Vec3      [x, y], [x, y, z] numbers
//   AnimationCurve  [[time, value, inTangent, outTangent], ...]
//   Gradient        {"colorKeys": [[r, g, b, time], ...], "alphaKeys": [[a, time], ...]}

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Types.h"

namespace engine {

/// A JSON number as a float; false for anything else and for a number beyond a float's range
/// (about ±3.4e38), which converting would turn into undefined behaviour.
bool floatFromJson(const nlohmann::json& j, float& out);
/// "from -3.4e+38 to 3.4e+38": the range floatFromJson accepts, for messages.
std::string floatRangeText();

bool readJson(const nlohmann::json& j, Color& out, std::string& expected);
bool readJson(const nlohmann::json& j, Vec2& out, std::string& expected);
bool readJson(const nlohmann::json& j, Vec3& out, std::string& expected);
bool readJson(const nlohmann::json& j, AnimationCurve& out, std::string& expected);
bool readJson(const nlohmann::json& j, Gradient& out, std::string& expected);

}  // namespace engine
