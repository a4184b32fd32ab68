/*
 * Turns parsed JSON into floats, colours, vectors, curves and gradients, refusing input it cannot
 * represent. The readers pass their number arrays through numbers(), which checks the element
 * count and hands the elements to floatFromJson. Values collect in locals and the output is
 * assigned in one step at the end, so a failure halfway leaves the caller's object as it was. The
 * tooLarge flag travels from numbers() to shape(), which then adds the accepted range to the
 * message.
 */
#include "engine/math/MathJson.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

bool floatFromJson(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Written as a negated <= so that NaN, which fails every ordered comparison, is refused along
    // with infinity. 1e39 stops here, while 1e-50 passes and rounds to 0.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(d);
    return true;
}

std::string floatRangeText() {
    char text[48];
    const auto max = static_cast<double>(std::numeric_limits<float>::max());
    std::snprintf(text, sizeof text, "from %.1e to %.1e", -max, max);
    return text;
}

namespace {

// Reads an array of exactly one of the given sizes, all numbers, into values. A number too large
// for a float fails too, with tooLarge set, so the message can say what is wrong with it.
bool numbers(const nlohmann::json& j, std::size_t minSize, std::size_t maxSize, float* values,
             bool& tooLarge) {
    // The size check also guards the write: values has room for maxSize floats and the loop stores
    // j.size() of them. Slots past a shorter array keep what the caller put there.
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        // The element is known to be a number by now, so a failure here can only be one of range.
        if (!floatFromJson(j[i], values[i])) {
            tooLarge = true;
            return false;
        }
    }
    return true;
}

// The shape text, and the range when a number was out of it.
std::string shape(const std::string& text, bool tooLarge) {
    return tooLarge ? text + " (each " + floatRangeText() + ")" : text;
}

const char* kCurveShape = "a curve: a list of keys [time, value, inTangent, outTangent]";
const char* kGradientShape =
    "a gradient {\"colorKeys\": [[r, g, b, time], ...], \"alphaKeys\": [[a, time], ...]}";

}  // namespace

bool readJson(const nlohmann::json& j, Color& out, std::string& expected) {
    // Alpha starts at 1 because a three-element array leaves v[3] untouched: [1, 0, 0] reads as
    // opaque red.
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    bool tooLarge = false;
    if (!numbers(j, 3, 4, v, tooLarge)) {
        expected = shape("a colour [r, g, b] or [r, g, b, a] of numbers", tooLarge);
        return false;
    }
    out = Color{v[0], v[1], v[2], v[3]};
    return true;
}

bool readJson(const nlohmann::json& j, Vec2& out, std::string& expected) {
    float v[2];
    bool tooLarge = false;
    if (!numbers(j, 2, 2, v, tooLarge)) {
        expected = shape("a vector [x, y] of numbers", tooLarge);
        return false;
    }
    out = Vec2{v[0], v[1]};
    return true;
}

bool readJson(const nlohmann::json& j, Vec3& out, std::string& expected) {
    float v[3];
    bool tooLarge = false;
    if (!numbers(j, 3, 3, v, tooLarge)) {
        expected = shape("a vector [x, y, z] of numbers", tooLarge);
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
        bool tooLarge = false;
        if (!numbers(j[i], 4, 4, v, tooLarge)) {
            // Keys are counted from 0, so a bad second key is reported as key 1.
            expected = shape(std::string(kCurveShape) + " of numbers (key " + std::to_string(i) + " is not)",
                             tooLarge);
            return false;
        }
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    // An empty list gets this far too and gives a curve built from no keys.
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
        // A key that is present but null fails here; only a missing key counts as left out.
        if (!it->is_array()) {
            expected = std::string(kGradientShape) + " (colorKeys is not a list)";
            return false;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            float v[4];
            bool tooLarge = false;
            if (!numbers((*it)[i], 4, 4, v, tooLarge)) {
                expected = shape(
                    std::string(kGradientShape) + " (colorKeys " + std::to_string(i) + " is not)", tooLarge);
                return false;
            }
            // The fourth number is the time, not an alpha: [1, 0, 0, 0.5] is red at time 0.5. The
            // colour's own alpha is a filler 1.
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
            bool tooLarge = false;
            if (!numbers((*it)[i], 2, 2, v, tooLarge)) {
                expected = shape(
                    std::string(kGradientShape) + " (alphaKeys " + std::to_string(i) + " is not)", tooLarge);
                return false;
            }
            alphaKeys.push_back({v[0], v[1]});
        }
    }
    // Keys are handed over in the order listed; their times are checked neither for order nor for
    // lying in 0..1.
    out = Gradient(std::move(colorKeys), std::move(alphaKeys));
    return true;
}

}  // namespace engine
