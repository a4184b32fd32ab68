#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

// Wraps an angle in degrees into [0, 360); float rounding can land exactly on 360.
float wrapDegrees(double deg) {
    double d = std::fmod(deg, 360.0);
    if (d < 0.0) d += 360.0;
    auto f = static_cast<float>(d);
    if (f >= 360.0f || f == 0.0f) f = 0.0f;  // also turns -0 into 0
    return f;
}

}  // namespace

Quat euler(const Vec3& degrees) {
    const Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, vec3::right);
    const Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, vec3::up);
    const Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, vec3::forward);
    return qy * qx * qz;
}

Vec3 eulerAngles(const Quat& qIn) {
    // Rows of R = Ry * Rx * Rz:
    //   row 0: [ cy cz + sy sx sz, -cy sz + sy sx cz, sy cx ]
    //   row 1: [ cx sz,             cx cz,            -sx    ]
    //   row 2: [ -sy cz + cy sx sz, sy sz + cy sx cz,  cy cx ]
    // Worked in double so angles near the poles keep their precision.
    const double len = std::sqrt(double(qIn.w) * qIn.w + double(qIn.x) * qIn.x + double(qIn.y) * qIn.y +
                                 double(qIn.z) * qIn.z);
    if (len == 0.0) return vec3::zero;
    const double w = qIn.w / len, x = qIn.x / len, y = qIn.y / len, z = qIn.z / len;
    const double m00 = 1 - 2 * (y * y + z * z);
    const double m02 = 2 * (x * z + w * y);
    const double m10 = 2 * (x * y + w * z);
    const double m11 = 1 - 2 * (x * x + z * z);
    const double m12 = 2 * (y * z - w * x);
    const double m20 = 2 * (x * z - w * y);
    const double m22 = 1 - 2 * (x * x + y * y);

    constexpr double kRad2DegD = 180.0 / 3.14159265358979323846;
    // cos(x) from the z column rather than asin(-m12), which loses precision near +-90.
    const double cx = std::hypot(m10, m11);
    double ax, ay, az;
    if (cx < 1e-6) {
        // Gimbal lock: z and y turn about the same axis; keep it all in y.
        ax = m12 < 0 ? 90.0 : -90.0;
        ay = std::atan2(-m20, m00) * kRad2DegD;
        az = 0.0;
    } else {
        ax = std::atan2(-m12, cx) * kRad2DegD;
        ay = std::atan2(m02, m22) * kRad2DegD;
        az = std::atan2(m10, m11) * kRad2DegD;
    }
    return {wrapDegrees(ax), wrapDegrees(ay), wrapDegrees(az)};
}

Quat angleAxis(float degrees, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-12f) return quat::identity;
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

namespace {

Quat fromToRotation(const Vec3& fromUnit, const Vec3& toUnit) {
    const float d = glm::dot(fromUnit, toUnit);
    if (d < -0.999999f) {
        // Opposite: any axis perpendicular to from will do; prefer up so a turn from +z is a yaw.
        Vec3 axis = glm::cross(vec3::up, fromUnit);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(vec3::right, fromUnit);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    const Vec3 c = glm::cross(fromUnit, toUnit);
    return glm::normalize(Quat{1.0f + d, c.x, c.y, c.z});
}

}  // namespace

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const float flen = glm::length(forward);
    if (flen < 1e-6f) return quat::identity;
    const Vec3 f = forward / flen;
    Vec3 r = glm::cross(up, f);
    const float rlen = glm::length(r);
    if (rlen < 1e-6f) return fromToRotation(vec3::forward, f);
    r /= rlen;
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3{r, u, f}));
}

Quat slerpUnclamped(const Quat& a, const Quat& b, float t) {
    Quat end = b;
    float d = glm::dot(a, b);
    if (d < 0.0f) {
        end = -b;
        d = -d;
    }
    if (d > 0.9995f) return glm::normalize(a + (end - a) * t);  // nearly equal: sin(angle) vanishes
    const float theta = std::acos(std::min(d, 1.0f));
    const float s = std::sin(theta);
    return glm::normalize(a * (std::sin((1.0f - t) * theta) / s) + end * (std::sin(t * theta) / s));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    return slerpUnclamped(a, b, clamp01(t));
}

Quat lerp(const Quat& a, const Quat& b, float t) {
    t = clamp01(t);
    const Quat end = glm::dot(a, b) < 0.0f ? -b : b;
    const Quat r = a * (1.0f - t) + end * t;
    const float len = glm::length(r);
    return len > 0.0f ? r / len : quat::identity;
}

float angle(const Quat& a, const Quat& b) {
    // From the relative rotation's vector and scalar parts: acos of a dot near 1 would lose the
    // small angles to float rounding.
    const Quat r = glm::conjugate(a) * b;
    const double v = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
    const double w = std::fabs(double(r.w));
    return static_cast<float>(2.0 * std::atan2(v, w) * (180.0 / 3.14159265358979323846));
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
    const float total = angle(from, to);
    if (total == 0.0f) return to;
    return slerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / total));
}

Quat inverse(const Quat& q) {
    return glm::inverse(q);
}

}  // namespace engine
