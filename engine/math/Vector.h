#pragma once
// Vector helpers for gameplay code (interpolation and stepping in world units).

#include <glm/geometric.hpp>

#include "engine/math/Scalar.h"
#include "engine/math/Types.h"

namespace engine {

/// a..b at t, with t clamped to 0..1.
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}
inline Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vec2 lerpUnclamped(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * t;
}

inline float distance(const Vec3& a, const Vec3& b) {
    return glm::length(b - a);
}
inline float distance(const Vec2& a, const Vec2& b) {
    return glm::length(b - a);
}

/// Moves current straight towards target by at most maxDistanceDelta, never overshooting.
inline Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDistanceDelta || len == 0.0f) return target;
    return current + d / len * maxDistanceDelta;
}

}  // namespace engine
