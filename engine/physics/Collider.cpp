/*
 * Gives box, sphere and mesh colliders their world-space shape and answers ray casts against a
 * single collider. Enabling registers a collider with the PhysicsWorld, and disabling or
 * destroying it takes it out again. World shapes are rebuilt from the transform on each call, so
 * no world position is cached here. Mesh colliders cast against their triangles in local space,
 * which depends on validate() having dropped bad indices and measured the local bounds first.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

namespace engine {

using physics_detail::WorldShape;

// ---- Collider ----------------------------------------------------------------------------------

Collider::~Collider() {
    // A collider may be destroyed while still registered, or after the runtime or its physics
    // service has gone, so each is checked before removal.
    if (slot_ >= 0 && Runtime::exists())
        if (PhysicsWorld* w = Runtime::current().service<PhysicsWorld>()) w->remove(*this);
}

void Collider::onEnable() {
    physics().add(*this);
}

void Collider::onDisable() {
    if (slot_ >= 0 && Runtime::exists())
        if (PhysicsWorld* w = Runtime::current().service<PhysicsWorld>()) w->remove(*this);
}

Bounds Collider::bounds() const {
    WorldShape s;
    worldShape(s);
    return physics_detail::boundsOf(s);
}

std::optional<RaycastHit> Collider::raycast(const Ray& ray, float maxDistance) const {
    const float len = glm::length(ray.direction);
    // The negated comparisons refuse NaN as well as a zero direction or a negative distance. A
    // maxDistance of 0 is allowed.
    if (!(len > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    // A unit direction makes hit distances world units whatever length the caller passed: with (0,
    // 0, 2) and a surface 5 ahead, the hit is at 5, not 2.5.
    const Ray unit{ray.origin, ray.direction / len};
    RaycastHit hit;
    if (!raycastShape(unit, maxDistance, hit)) return std::nullopt;
    // MeshCollider's raycastShape fills in only distance, point and normal, so the collider is set
    // here.
    hit.collider = const_cast<Collider*>(this);
    return hit;
}

bool Collider::raycastShape(const Ray& unitRay, float maxDistance, RaycastHit& hit) const {
    WorldShape s;
    worldShape(s);
    return physics_detail::raycastShape(s, unitRay, maxDistance, hit);
}

// ---- BoxCollider, SphereCollider ---------------------------------------------------------------

void BoxCollider::worldShape(WorldShape& out) const {
    out = physics_detail::boxShape(physics_detail::localToWorld(transform()), center_, size_);
}

void SphereCollider::worldShape(WorldShape& out) const {
    // Absolute values keep the radius positive under a mirroring scale: radius 0.5 with scale (1,
    // -3, 2) gives 1.5.
    const Vec3 s = glm::abs(transform().lossyScale());
    const Vec3 c(physics_detail::localToWorld(transform()) * Vec4(center_, 1.0f));
    out = physics_detail::sphereShape(c, radius_ * std::max({s.x, s.y, s.z}));
}

// ---- MeshCollider ------------------------------------------------------------------------------

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices)
    : Collider(ColliderShape::Mesh), vertices_(std::move(vertices)), indices_(std::move(indices)) {}

void MeshCollider::setTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // Triangles given before creation wait for onCreate to check them; later ones are checked at
    // once, because ray casts index vertices_ without a test.
    if (attached_) validate();
}

void MeshCollider::onCreate() {
    attached_ = true;
    validate();
}

void MeshCollider::validate() {
    // Integer division rounds down to full triangles: 8 indices give whole = 6 and partial = 2.
    const size_t whole = indices_.size() / 3 * 3;
    const size_t partial = indices_.size() - whole;
    size_t kept = 0, dropped = 0;
    for (size_t t = 0; t < whole; t += 3) {
        const uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) {
            ++dropped;
            continue;
        }
        // Compacts in place. kept never runs ahead of t, so no unread index is overwritten.
        indices_[kept++] = a;
        indices_[kept++] = b;
        indices_[kept++] = c;
    }
    // Cuts off the dropped triangles and the partial tail together. From here the index count is a
    // multiple of three and every index is in range.
    indices_.resize(kept);
    if ((dropped || partial) && Runtime::exists()) {
        std::string msg = "physics: MeshCollider on '" + name() + "':";
        // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for "text" + to_string().
        if (dropped)
            msg.append(" ")
                .append(std::to_string(dropped))
                .append(" triangle(s) refer past its ")
                .append(std::to_string(vertices_.size()))
                .append(" vertices;");
        if (partial)
            msg.append(" the index list ends with ")
                .append(std::to_string(partial))
                .append(" index(es) of an unfinished triangle;");
        msg += " those are left out (give three valid vertex indices a triangle)";
        Runtime::current().log().error(msg);
    }
    // The bounds cover all vertices, including ones no triangle uses. Starting from the first
    // vertex keeps the local origin out of the box unless the mesh reaches it.
    localMin_ = localMax_ = Vec3(0.0f);
    if (!vertices_.empty()) {
        localMin_ = localMax_ = vertices_[0];
        for (const Vec3& v : vertices_) {
            localMin_ = glm::min(localMin_, v);
            localMax_ = glm::max(localMax_, v);
        }
    }
}

void MeshCollider::worldShape(WorldShape& out) const {
    if (indices_.empty()) {
        out = WorldShape{};
        out.none = true;
        return;
    }
    const Mat4 m = physics_detail::localToWorld(transform());
    Vec3 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
    // The bits of i choose min or max per axis: i = 5 takes max x, min y, max z. All eight corners
    // are needed, since rotation can make any of them an extreme.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? localMax_.x : localMin_.x, (i & 2) ? localMax_.y : localMin_.y,
                          (i & 4) ? localMax_.z : localMin_.z);
        const Vec3 w(m * Vec4(corner, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    out = physics_detail::aabbShape(lo, hi);
}

namespace {

// Slab test of a ray (any direction length) against a local box; true when [0, tMax] meets it.
bool rayMeetsBox(const Vec3& o, const Vec3& d, const Vec3& lo, const Vec3& hi, float tMax) {
    // [t0, t1] is the stretch of ray inside every slab so far. For a slab -1..1 with o = -5 and d
    // = 1 it becomes [4, 6]; a tMax of 3 leaves it empty, a miss.
    float t0 = 0.0f, t1 = tMax;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to the slab never crosses its planes, so it is inside all along or
        // misses. This also avoids dividing by zero.
        if (std::fabs(d[i]) < 1e-20f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i];
        float b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

bool MeshCollider::raycastShape(const Ray& unitRay, float maxDistance, RaycastHit& hit) const {
    if (indices_.empty()) return false;
    const Mat4 m = physics_detail::localToWorld(transform());
    if (std::fabs(glm::determinant(Mat4(m))) < 1e-20f) return false;  // flattened to nothing
    // In local space with the direction left unnormalised, t stays a world distance.
    const Mat4 inv = glm::inverse(m);
    // w = 1 moves the origin by the translation, w = 0 leaves the direction free of it. At scale 2
    // the direction shrinks to 0.5 and a surface 10 away is 5 off locally, so t is still 10.
    const Vec3 o(inv * Vec4(unitRay.origin, 1.0f));
    const Vec3 d(inv * Vec4(unitRay.direction, 0.0f));
    // A flat mesh has a box without thickness; the padding, which grows with mesh size, keeps
    // rounding from rejecting rays its triangles would accept.
    const float pad = 1e-4f * (1.0f + glm::length(localMax_ - localMin_));
    if (!rayMeetsBox(o, d, localMin_ - Vec3(pad), localMax_ + Vec3(pad), maxDistance)) return false;

    float best = std::numeric_limits<float>::infinity();
    size_t bestTri = 0;
    for (size_t t = 0; t < indices_.size(); t += 3) {
        float dist;
        if (physics_detail::rayTriangle(o, d, vertices_[indices_[t]], vertices_[indices_[t + 1]],
                                        vertices_[indices_[t + 2]], dist) &&
            dist <= maxDistance && dist < best) {
            best = dist;
            bestTri = t;
        }
    }
    if (best == std::numeric_limits<float>::infinity()) return false;
    // The normal is built from world-space corners because a non-uniform scale would tilt a local
    // normal carried over as a plain direction.
    const Vec3 a(m * Vec4(vertices_[indices_[bestTri]], 1.0f));
    const Vec3 b(m * Vec4(vertices_[indices_[bestTri + 1]], 1.0f));
    const Vec3 c(m * Vec4(vertices_[indices_[bestTri + 2]], 1.0f));
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(n, unitRay.direction) > 0.0f) n = -n;  // either face: the normal faces the ray
    hit.distance = best;
    hit.point = unitRay.getPoint(best);
    hit.normal = n;
    return true;
}

}  // namespace engine
