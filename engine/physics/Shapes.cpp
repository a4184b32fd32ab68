/*
 * Builds boxes and spheres in world space and tests them for overlap and against rays. A
 * local-to-world matrix is split by boxShape into unit axes and half lengths, and the box tests
 * then work along those axes. Both overlaps and rayBox try the bounding radius first, to skip the
 * costlier axis tests. The functions share no state, and rayTriangle stands apart, working on bare
 * corners.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

Mat4 compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    Mat4 m(1.0f);
    // Scaling the rotation's columns equals rotation times scale, so points are scaled first, then
    // rotated, then moved.
    m[0] = Vec4(r[0] * scale.x, 0.0f);
    m[1] = Vec4(r[1] * scale.y, 0.0f);
    m[2] = Vec4(r[2] * scale.z, 0.0f);
    m[3] = Vec4(position, 1.0f);
    return m;
}

}  // namespace

Mat4 localToWorld(const Transform& t) {
    Mat4 m = compose(t.localPosition(), t.localRotation(), t.localScale());
    // Each parent multiplies from the left, so the child's own transform applies first. A root
    // object skips the loop.
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = compose(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

WorldShape boxShape(const Mat4& m, const Vec3& center, const Vec3& size) {
    WorldShape s;
    s.center = Vec3(m * Vec4(center, 1.0f));
    bool valid[3];
    int invalid = 0;
    for (int i = 0; i < 3; ++i) {
        // Column i is the box's local axis i in world space, and its length is the scale: size 2
        // under scale 3 gives a half length of 3.
        const Vec3 col(m[i]);
        const float len = glm::length(col);
        valid[i] = len > 1e-12f;
        if (valid[i]) {
            s.axis[i] = col / len;
            s.half[i] = std::fabs(size[i]) * 0.5f * len;
        } else {
            s.half[i] = 0.0f;
            ++invalid;
        }
    }
    // A zero scale flattens the box; it still needs a full set of axes for the tests.
    if (invalid == 1) {
        // The missing axis is perpendicular to the other two, so their cross product supplies it.
        for (int i = 0; i < 3; ++i)
            if (!valid[i]) s.axis[i] = glm::normalize(glm::cross(s.axis[(i + 1) % 3], s.axis[(i + 2) % 3]));
    } else if (invalid > 1) {
        for (int i = 0; i < 3; ++i) s.axis[i] = Vec3(0.0f);
        for (int i = 0; i < 3; ++i) s.axis[i][i] = 1.0f;
    }
    // Half the box's diagonal: half lengths 1, 2 and 2 give radius 3.
    s.radius = glm::length(s.half);
    return s;
}

WorldShape sphereShape(const Vec3& worldCenter, float worldRadius) {
    WorldShape s;
    s.sphere = true;
    s.center = worldCenter;
    // A negative radius becomes 0, which raySphere never hits.
    s.radius = std::max(0.0f, worldRadius);
    return s;
}

WorldShape aabbShape(const Vec3& min, const Vec3& max) {
    WorldShape s;
    s.center = (min + max) * 0.5f;
    // Swapped corners give a half length of 0 instead of a negative one. The axes keep their
    // world-aligned defaults.
    s.half = glm::max((max - min) * 0.5f, Vec3(0.0f));
    s.radius = glm::length(s.half);
    return s;
}

namespace {

// Distance squared from p to the box, 0 inside.
float distanceSquaredToBox(const WorldShape& box, const Vec3& p) {
    const Vec3 d = p - box.center;
    float sq = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float along = glm::dot(d, box.axis[i]);
        // Only the part beyond the face counts: 5 along an axis with half length 3 adds 4.
        const float excess = std::fabs(along) - box.half[i];
        if (excess > 0.0f) sq += excess * excess;
    }
    return sq;
}

// Separating axis test of two oriented boxes (the 15 axes of the pair).
bool boxesOverlap(const WorldShape& a, const WorldShape& b) {
    constexpr float kEps = 1e-6f;  // keeps near-parallel edge axes from giving false separations
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The dot products express b's axes in a's frame, so the tests below need no further
            // rotation.
            r[i][j] = glm::dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEps;
        }
    const Vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
    const Vec3& ea = a.half;
    const Vec3& eb = b.half;

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        // The boxes are apart on an axis when their centers lie farther apart than both projected
        // extents together. The strict comparison lets touching boxes count as overlapping.
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(proj) > ra + eb[j]) return false;
    }
    // The last nine axes are cross products of one edge direction from each box. The extents along
    // the two crossed edges drop out, leaving two terms per box.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(proj) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

bool overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.none || b.none) return false;
    const Vec3 d = b.center - a.center;
    const float reach = a.radius + b.radius;
    // Squares are compared to avoid a root. Radii 1 and 2 with centers 3 apart give 9 > 9, which
    // is false, so touching shapes go on.
    if (glm::dot(d, d) > reach * reach) return false;
    if (a.sphere && b.sphere) return true;  // the bounding spheres are the shapes
    if (a.sphere) return distanceSquaredToBox(b, a.center) <= a.radius * a.radius;
    if (b.sphere) return distanceSquaredToBox(a, b.center) <= b.radius * b.radius;
    return boxesOverlap(a, b);
}

namespace {

bool raySphere(const WorldShape& s, const Ray& ray, float maxDistance, RaycastHit& hit) {
    if (s.radius <= 0.0f) return false;
    const Vec3 m = ray.origin - s.center;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - s.radius * s.radius;
    if (c > 0.0f && b > 0.0f) return false;  // outside and pointing away
    // The direction has unit length, so the quadratic's leading factor is 1. From 5 units in front
    // of a sphere of radius 2, b is -5, c is 21 and disc is 4, so the ray enters at 3.
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;  // t < 0: the ray starts inside
    hit.distance = t;
    hit.point = ray.getPoint(t);
    hit.normal = (hit.point - s.center) / s.radius;
    return true;
}

bool rayBox(const WorldShape& s, const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Vec3 rel = ray.origin - s.center;
    // Most rays pass well clear: the bounding sphere turns them away cheaply.
    const float b = glm::dot(rel, ray.direction);
    const float c = glm::dot(rel, rel) - s.radius * s.radius;
    // The same rejection as in raySphere; an origin within the bounding sphere passes on to the
    // full test.
    if ((c > 0.0f && b > 0.0f) || b * b < c) return false;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 1.0f;
    // Each axis bounds the ray between two faces. The latest entry and the earliest exit count:
    // entries at 2 and 3 with exits at 6 and 5 leave the span 3 to 5.
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(rel, s.axis[i]);
        const float d = glm::dot(ray.direction, s.axis[i]);
        // A ray parallel to these faces never crosses them, so it misses unless it starts between
        // them. This also avoids dividing by nearly zero.
        if (std::fabs(d) < 1e-12f) {
            if (std::fabs(o) > s.half[i]) return false;
            continue;
        }
        const float inv = 1.0f / d;
        float t1 = (-s.half[i] - o) * inv;
        float t2 = (s.half[i] - o) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            // The normal opposes the ray: moving along the positive axis, it enters through the
            // negative face.
            enterSign = d > 0.0f ? -1.0f : 1.0f;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    // A negative entry means the ray starts inside the box or on its face's far side.
    if (enterAxis < 0 || tMin < 0.0f || tMin > maxDistance) return false;
    hit.distance = tMin;
    hit.point = ray.getPoint(tMin);
    hit.normal = s.axis[enterAxis] * enterSign;
    return true;
}

}  // namespace

bool raycastShape(const WorldShape& s, const Ray& unitRay, float maxDistance, RaycastHit& hit) {
    if (s.none) return false;
    return s.sphere ? raySphere(s, unitRay, maxDistance, hit) : rayBox(s, unitRay, maxDistance, hit);
}

bool rayTriangle(const Vec3& origin, const Vec3& dir, const Vec3& a, const Vec3& b, const Vec3& c, float& t) {
    const Vec3 e1 = b - a;
    const Vec3 e2 = c - a;
    const Vec3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    // Relative to the sizes involved, so small and large meshes are judged alike.
    const float scale = glm::length(e1) * glm::length(e2) * glm::length(dir);
    // Fails for a ray parallel to the triangle and for a triangle without area. The absolute value
    // admits both faces.
    if (!(std::fabs(det) > 1e-7f * scale)) return false;
    const float inv = 1.0f / det;
    const Vec3 s = origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) * inv;
    // u and v are the weights of b and c: 0.5 and 0.6 each pass alone, but their sum of 1.1 lies
    // outside.
    if (v < 0.0f || u + v > 1.0f) return false;
    // Counted in lengths of dir, so t = 3 with a dir of length 2 is 6 units away. It is written
    // even when negative, so use it only on true.
    t = glm::dot(e2, q) * inv;
    return t >= 0.0f;
}

Bounds boundsOf(const WorldShape& s) {
    Vec3 ext;
    if (s.sphere) {
        ext = Vec3(s.radius);
    } else {
        for (int k = 0; k < 3; ++k)
            ext[k] = std::fabs(s.axis[0][k]) * s.half[0] + std::fabs(s.axis[1][k]) * s.half[1] +
                     std::fabs(s.axis[2][k]) * s.half[2];
    }
    return {s.center - ext, s.center + ext};
}

}  // namespace engine::physics_detail
