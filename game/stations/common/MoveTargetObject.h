#pragma once
// Drags a target with the finger during one phase: inside a box about the world origin that grows
// with the screen, with optional axis locks, always in the plane z = 0, and with an optional glide
// back to where it started when the finger lets go. The ironing and washing stations move their
// iron and garment with it.

#include <functional>

#include "engine/core/core.h"
#include "engine/physics/physics.h"
#include "game/levelflow/PhaseGate.h"

namespace thimble {

class MoveTargetObject : public engine::Component, public engine::PointerHandler {
public:
    using EventHandler = std::function<void()>;

    /// The phase during which the target can be dragged (authored).
    PhaseField phase{*this, "MoveTargetObject.phase"};
    /// What moves; need not be this component's own object (authored).
    engine::Ref<engine::GameObject> target;
    /// Glide back to the start on release (authored).
    bool recover = false;
    /// Dragging never changes x / y (authored).
    bool blockX = false;
    bool blockY = false;
    /// Master switch for the pointer handling (authored).
    bool canMove = true;
    /// The drag box: at 0.9 the target keeps within 0.8 of the way from where the world origin
    /// shows on the screen to each edge (from the middle: the box from 10 % to 90 % of the screen).
    /// 0 or less: no box.
    float limitPercent = 1.0f;
    /// From the finger's world point to the target, taken on the press.
    engine::Vec3 offset{0.0f};
    /// Screen-space depth of the target on the press.
    float zCoord = 0.0f;
    /// The target's world position at creation.
    engine::Vec3 initialPos{0.0f};
    /// The running glide back.
    engine::TaskHandle co;
    /// The collider on this object, fetched at creation.
    engine::Ref<engine::BoxCollider> boxCollider;

    engine::Event<> OnInitDrag;
    engine::Event<> OnDrag;
    engine::Event<> OnEndDrag;

    /// The finger's screen point at depth zCoord, as a world point of the main camera.
    engine::Vec3 GetMouseWorldPos() const;
    /// Restarts the glide back from where the target is now.
    void Recover();
    /// The glide back to initialPos over one second.
    engine::Task DoRecover();

    void OnInitPhaseListener(Phases member);
    void OnEndPhaseListener(Phases member);

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    /// A drag is under way: its press was accepted and its grab taken; until its release.
    bool dragging() const { return grabbed_; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// A screen point at depth zCoord, as a world point of the main camera.
    engine::Vec3 worldPointAt(engine::Vec2 screen) const;
    bool accepts() const;

    // Only a press this component accepted (and took its depth and offset from) can drag or end a
    // drag: one that began over a button belongs to the button, however far the finger goes.
    bool grabbed_ = false;
    PhaseGate gate_{*this, phase, &boxCollider};
};

}  // namespace thimble
