#pragma once
// A placed decoration: in its phase the finger picks it up and drags it over the garment, where it
// sits on the surface under the finger and turns to face outward (its top towards the top of the
// screen); let go over the trash control it is thrown away. Its projector draws it on the garment,
// as large as the decoration's scale says.

#include <optional>
#include <string>

#include "engine/core/core.h"
#include "engine/physics/physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"

namespace thimble {

class TrashDecoration;

class ProjectOnMesh : public engine::Component, public engine::PointerHandler {
public:
    /// Not used.
    engine::Vec3 mousePos{0.0f};
    /// The camera the pointer is cast through; set when spawned.
    engine::Ref<engine::Camera> cam;
    /// Layers the pointer's ray may hit: the garment's surface.
    int layer = -1;
    /// The scene's trash control, found when enabled.
    engine::Ref<TrashDecoration> trash;
    /// The projector's orthographic size when enabled.
    float initProjSize = 0.0f;
    /// Draws the decoration on the garment.
    engine::Ref<engine::Projector> proj;
    /// Shown until the decoration is first touched.
    engine::Ref<engine::GameObject> plane;
    /// Name of the phase in which the decoration can be handled.
    std::string phase = "Decorate";
    /// The icon texture of its kind (set when spawned): what the order's wish is told apart by.
    const engine::Texture* kind = nullptr;

    /// One step of a drag: where the ray through a screen point meets the garment, the decoration
    /// goes and faces outward; a ray that misses leaves it. Where it would hang partly over the
    /// garment's edge it goes only as far towards that point as keeps it whole on the garment.
    /// True when it moved.
    bool DragTo(engine::Vec2 screenPoint);
    /// Put on the garment straight behind where it is, as the camera sees it (a tapped one): placed
    /// as a dragged one is, its card gone. False when the garment is not behind it.
    bool PutOn();
    /// Whether it has been put on the garment (a drag has met the surface).
    bool placed() const { return placed_; }

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    bool inItsPhase() const;
    /// Where the ray through a screen point meets the garment's surface.
    std::optional<engine::RaycastHit> surfaceAt(engine::Vec2 screenPoint) const;
    /// Whether the sticker, centred on the hit, lies on the garment all round.
    bool wholeAt(const engine::RaycastHit& hit) const;
    void sitAt(const engine::RaycastHit& hit);

    /// Picked up by a press that counted (not one on a button over it).
    bool held_ = false;
    bool placed_ = false;
};

}  // namespace thimble
