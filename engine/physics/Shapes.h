#pragma once
// Engine internal: collider shapes placed in world space, and the overlap and ray tests on them.
// Not part of the public physics header.

#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics_detail {

/// A box (also a mesh's world bounds, with world axes) or a sphere, in world units.
struct WorldShape {
    bool sphere = false;
    /// Nothing to collide with (a mesh without triangles).
    bool none = false;
    Vec3 center{0.0f};
    /// Unit box axes (right, up, forward of the box).
    Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    /// Half edge lengths of a box along its axes.
    Vec3 half{0.0f};
    /// The sphere's radius, or the radius of a box's bounding sphere (quick rejection).
    float radius = 0.0f;
};

/// The transform's local-to-world matrix, built without full matrix products for root objects
/// (the common case in a ray cast over many colliders).
Mat4 localToWorld(const Transform& t);

/// Places a local box (center, full size) with a local-to-world matrix.
WorldShape boxShape(const Mat4& localToWorld, const Vec3& center, const Vec3& size);
WorldShape sphereShape(const Vec3& worldCenter, float worldRadius);
/// An axis-aligned box from world min and max corners.
WorldShape aabbShape(const Vec3& min, const Vec3& max);

/// True when the two shapes overlap or touch.
bool overlaps(const WorldShape& a, const WorldShape& b);

/// Nearest entry of a unit-direction ray within maxDistance. A ray that starts inside misses.
bool raycastShape(const WorldShape& s, const Ray& unitRay, float maxDistance, RaycastHit& hit);

/// Ray against a triangle, either face; t along a (not necessarily unit) direction.
bool rayTriangle(const Vec3& origin, const Vec3& dir, const Vec3& a, const Vec3& b, const Vec3& c, float& t);

/// World bounds of a shape.
Bounds boundsOf(const WorldShape& s);

}  // namespace engine::physics_detail
