#include "engine/math/MathJson.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Reads an array of exactly one of the given sizes, all numbers, into values.
bool numbers(const nlohmann::json& j, std::size_t minSize, std::size_t maxSize, float* values) {
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        values[i] = j[i].get<float>();
    }
    return true;
}

const char* kCurveShape = "a curve: a list of keys [time, value, inTangent, outTangent]";
const char* kGradientShape =
    "a gradient {\"colorKeys\": [[r, g, b, time], ...], \"alphaKeys\": [[a, time], ...]}";

}  // namespace

bool readJson(const nlohmann::json& j, Color& out, std::string& expected) {
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!numbers(j, 3, 4, v)) {
        expected = "a colour [r, g, b] or [r, g, b, a] of numbers";
        return false;
    }
    out = Color{v[0], v[1], v[2], v[3]};
    return true;
}

bool readJson(const nlohmann::json& j, Vec2& out, std::string& expected) {
    float v[2];
    if (!numbers(j, 2, 2, v)) {
        expected = "a vector [x, y] of numbers";
        return false;
    }
    out = Vec2{v[0], v[1]};
    return true;
}

bool readJson(const nlohmann::json& j, Vec3& out, std::string& expected) {
    float v[3];
    if (!numbers(j, 3, 3, v)) {
        expected = "a vector [x, y, z] of numbers";
        return false;
    }
    out = Vec3{v[0], v[1], v[2]};
    return true;
}

bool readJson(const nlohmann::json& j, AnimationCurve& out, std::string& expected) {
    if (!j.is_array()) {
        expected = kCurveShape;
        return false;
    }
    std::vector<Keyframe> keys;
    keys.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        float v[4];
        if (!numbers(j[i], 4, 4, v)) {
            expected = std::string(kCurveShape) + " of numbers (key " + std::to_string(i) + " is not)";
            return false;
        }
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

bool readJson(const nlohmann::json& j, Gradient& out, std::string& expected) {
    if (!j.is_object()) {
        expected = kGradientShape;
        return false;
    }
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    // Either list may be left out (empty: white, opaque); a present list must be well formed.
    if (const auto it = j.find("colorKeys"); it != j.end()) {
        if (!it->is_array()) {
            expected = std::string(kGradientShape) + " (colorKeys is not a list)";
            return false;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            float v[4];
            if (!numbers((*it)[i], 4, 4, v)) {
                expected = std::string(kGradientShape) + " (colorKeys " + std::to_string(i) + " is not)";
                return false;
            }
            colorKeys.push_back({Color{v[0], v[1], v[2], 1.0f}, v[3]});
        }
    }
    if (const auto it = j.find("alphaKeys"); it != j.end()) {
        if (!it->is_array()) {
            expected = std::string(kGradientShape) + " (alphaKeys is not a list)";
            return false;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            float v[2];
            if (!numbers((*it)[i], 2, 2, v)) {
                expected = std::string(kGradientShape) + " (alphaKeys " + std::to_string(i) + " is not)";
                return false;
            }
            alphaKeys.push_back({v[0], v[1]});
        }
    }
    out = Gradient(std::move(colorKeys), std::move(alphaKeys));
    return true;
}

}  // namespace engine
