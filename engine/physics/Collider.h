#pragma once
// Colliders: the shapes ray casts and triggers see. A collider takes part while it is enabled and
// its object is active; its object's layer (0..31) and tag are read from the GameObject.
// Sizes are in the object's local space and follow its transform (position, rotation, scale).

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;
namespace physics_detail {
struct WorldShape;
}

/// Trigger events, for components that inherit this next to engine::Component. Every component on
/// both objects gets them, also one switched off with setEnabled(false), so it can switch itself on.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    /// The first fixed step the two overlap.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    /// Every fixed step they overlap, the first included.
    virtual void onTriggerStay(Collider& /*other*/) {}
    /// Once, when they stop overlapping or one of them is disabled or destroyed.
    virtual void onTriggerExit(Collider& /*other*/) {}
};

/// Pointer events on the object whose collider the pointer went down on (main camera ray cast).
/// Every component of that object gets them, also one switched off; none while the object is inactive.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown() {}
    /// Every frame after the down frame while the pointer stays down.
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    /// After onPointerUp, when the release point is over the collider the press went down on.
    virtual void onPointerUpAsButton() {}
};

enum class ColliderShape { Box, Sphere, Mesh };

class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger reports overlaps instead of being hit by ray casts (unless a cast asks for triggers).
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on) { isTrigger_ = on; }

    ColliderShape shape() const { return shape_; }
    /// World bounds as the transform places the shape now.
    Bounds bounds() const;

    /// Casts against this collider alone, whatever its enabled state, layer or trigger flag.
    std::optional<RaycastHit> raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity()) const;

    /// The shape in world space, as the transform places it now (engine internal).
    virtual void worldShape(physics_detail::WorldShape& out) const = 0;

protected:
    explicit Collider(ColliderShape shape) : shape_(shape) {}
    void onEnable() override;
    void onDisable() override;

    /// Nearest hit with a unit-direction ray, no farther than maxDistance.
    virtual bool raycastShape(const Ray& unitRay, float maxDistance, RaycastHit& hit) const;

private:
    friend class PhysicsWorld;
    ColliderShape shape_;
    bool isTrigger_ = false;
    int slot_ = -1;    // index in the world's flat arrays while registered
    uint32_t id_ = 0;  // per registration; orders trigger pairs
};

/// A box: `center` and `size` in local space, oriented and scaled by the transform.
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Box) {}
    BoxCollider(const Vec3& center, const Vec3& size)
        : Collider(ColliderShape::Box), center_(center), size_(size) {}

    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c) { center_ = c; }
    /// Full edge lengths in local units.
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& s) { size_ = s; }

    void worldShape(physics_detail::WorldShape& out) const override;

private:
    Vec3 center_{0.0f};
    Vec3 size_{1.0f};
};

/// A sphere: `center` in local space; `radius` scaled by the largest absolute axis of the world scale.
class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}
    SphereCollider(const Vec3& center, float radius)
        : Collider(ColliderShape::Sphere), center_(center), radius_(radius) {}

    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c) { center_ = c; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }

    void worldShape(physics_detail::WorldShape& out) const override;

private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
};

/// Triangles in local space. Ray casts hit either face; trigger overlaps use the world bounds.
class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(ColliderShape::Mesh) {}
    MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

    /// Three indices a triangle. Triangles that refer past the vertices, and a trailing partial
    /// triangle, are reported in the log and left out.
    void setTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    void worldShape(physics_detail::WorldShape& out) const override;

protected:
    void onCreate() override;
    bool raycastShape(const Ray& unitRay, float maxDistance, RaycastHit& hit) const override;

private:
    void validate();

    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    Vec3 localMin_{0.0f};
    Vec3 localMax_{0.0f};
    bool attached_ = false;  // the object is known, so problems can name it
};

}  // namespace engine
