#pragma once
// Rotations for gameplay code, in degrees, in the game's left-handed frame (x right, y up, z forward).
//
// Euler angles (x, y, z) apply z first, then x, then y: q = qY * qX * qZ. A positive angle turns
// clockwise when looking along the axis towards the origin, so a turn of 90 about y takes forward to
// right, 90 about x takes forward to down, and 90 about z takes right to up.

#include "engine/math/Types.h"

namespace engine {

/// Rotation from Euler angles in degrees (z, then x, then y).
Quat euler(const Vec3& degrees);
inline Quat euler(float x, float y, float z) {
    return euler(Vec3{x, y, z});
}

/// Euler angles in degrees of q, each in [0, 360). At x = +-90 the z turn is folded into y.
Vec3 eulerAngles(const Quat& q);

/// Rotation by degrees about axis (normalised here; a zero axis gives identity).
Quat angleAxis(float degrees, const Vec3& axis);

/// Rotation that takes +z to forward and +y as close to up as possible. A zero forward gives identity;
/// a forward parallel to up gives the shortest turn from +z to forward.
Quat lookRotation(const Vec3& forward, const Vec3& up = vec3::up);

/// Spherical interpolation along the shorter arc, t clamped to 0..1.
Quat slerp(const Quat& a, const Quat& b, float t);
Quat slerpUnclamped(const Quat& a, const Quat& b, float t);

/// Normalised linear interpolation along the shorter arc, t clamped to 0..1 (cheaper than slerp).
Quat lerp(const Quat& a, const Quat& b, float t);

/// Angle in degrees between two rotations (0..180).
float angle(const Quat& a, const Quat& b);

/// Turns from towards to by at most maxDegreesDelta, never overshooting.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);

Quat inverse(const Quat& q);

}  // namespace engine
