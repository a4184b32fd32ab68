#pragma once
// The sponge: follows the finger on a fixed slanted plane over the stain station's garment. The
// finger's horizontal world position passes through; its vertical one drives both the height and
// the depth, so dragging up the screen slides the sponge up the slope. It does not look at the
// phase: its collider, switched with canMove, decides whether it can be picked up.

#include "engine/core/core.h"
#include "engine/physics/physics.h"

namespace thimble {

class SpongeDrag : public engine::Component, public engine::PointerHandler {
public:
    /// Whether the sponge can be dragged; writing it switches the collider too.
    bool canMove() const { return canMoveR; }
    void setCanMove(bool value);
    /// The stored flag; its value at creation is the authored one.
    bool canMoveR = true;
    /// From the finger's world point to the sponge, taken on the press.
    engine::Vec3 offset{0.0f};
    /// Screen-space depth of the sponge on the press.
    float zCoord = 0.0f;
    /// Seconds of dragging so far.
    float height = 0.0f;
    /// The sponge's own collider, fetched at creation.
    engine::Ref<engine::BoxCollider> collider;

    engine::Event<> OnInitDrag;
    engine::Event<> OnDrag;
    engine::Event<> OnEndDrag;

    /// Where a drag puts the sponge for the finger's world point plus the grab offset.
    static engine::Vec3 OnSlope(const engine::Vec3& p) {
        return {p.x, 0.5f * p.y + 9.0f, 2.0f * p.y - 28.0f};
    }

    /// The finger's screen point at depth zCoord, as a world point of the main camera.
    engine::Vec3 GetMouseWorldPos() const;

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

protected:
    void onCreate() override;
};

}  // namespace thimble
