#pragma once
// The physics world: every enabled collider, ray casts against them, trigger overlaps on each
// fixed step, and pointer events on colliders (a press ray-casts from the main camera).

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"

namespace engine {

class PhysicsWorld : public Service {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld() override;

    /// Nearest collider the ray meets within maxDistance (world units) whose object's layer is in
    /// layerMask (bit n = layer n; -1 = all). Triggers only when hitTriggers. A ray that starts
    /// inside a box or sphere does not hit it.
    std::optional<RaycastHit> raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      int layerMask = -1, bool hitTriggers = false) const;
    /// Every such hit, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       int layerMask = -1, bool hitTriggers = false) const;

    /// What a press at this screen point would land on (the main camera's ray).
    std::optional<RaycastHit> pointerRay(const Vec2& screen) const;

    /// Whether a press on a trigger collider counts (by default presses go through triggers).
    bool pointerHitsTriggers = false;

    /// Enabled colliders, in no particular order.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    /// Trigger pairs overlapping as of the last fixed step (and not ended since).
    size_t overlapCount() const { return pairs_.size(); }

    void beginFrame() override;
    /// Trigger enter / stay / exit for the colliders as their transforms place them now.
    void fixedStep() override;
    /// Pointer down / drag / up / up-as-button on the object under the main camera's pointer ray.
    void pointerStep(PointerStage stage) override;
    void sceneUnloading() override;

private:
    friend class Collider;
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        uint64_t key;
        Collider* a;  // the one registered first
        Collider* b;
        bool entered;  // its enter event has gone out, so an exit is owed
    };
    struct PendingEvent {
        Kind kind;
        uint64_t key;
        Ref<Collider> a;
        Ref<Collider> b;
    };

    void add(Collider& c);
    void remove(Collider& c);
    Pair* findPair(uint64_t key);
    /// Sends one event to both objects' handlers; enter and stay stop if the pair ends meanwhile.
    void deliver(Kind kind, uint64_t key, Collider& a, Collider& b);
    void deliverTo(Kind kind, uint64_t key, GameObject& target, Collider& other);
    bool query(const Ray& unitRay, float maxDistance, int layerMask, bool hitTriggers, size_t index,
               RaycastHit& hit) const;

    enum class PointerKind { Down, Drag, Up, UpAsButton };
    void beginPress(const Vec2& screen);
    void endPress(const Vec2& screen);
    void sendPointer(PointerKind kind);

    // Flat per-step data: colliders_[i] and shapes_[i] belong together.
    std::vector<Collider*> colliders_;
    std::vector<physics_detail::WorldShape> shapes_;
    std::vector<Pair> pairs_;  // sorted by key
    std::vector<Pair> nextPairs_;
    std::vector<PendingEvent> events_;
    uint32_t nextId_ = 0;
    bool stepping_ = false;
    bool unloading_ = false;  // a scene is going away: its colliders leave without events

    // The press in progress.
    Ref<Collider> pressCollider_;
    Ref<GameObject> pressObject_;
    bool pointerHeld_ = false;
};

/// The runtime's physics world, added to it on first use.
PhysicsWorld& physics();

}  // namespace engine
