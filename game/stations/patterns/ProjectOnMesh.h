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

class GarmentLook;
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

    /// The flat garment it is put on, with the outline it was built from (set when spawned); none
    /// for any other surface, where it keeps whole by looking along the camera's rays instead.
    engine::Ref<GarmentLook> garment;

    /// One step of a drag: where the ray through a screen point meets the garment, the decoration
    /// goes and faces outward. Where it would hang partly over the garment's edge (or a notch in it,
    /// such as a V-neck) it is held inside: on a garment with its outline, at the nearest point where
    /// it lies whole, even for a finger beyond the edge; on any other surface only as far towards
    /// the point as keeps it whole, and a ray that misses leaves it. True when it moved.
    bool DragTo(engine::Vec2 screenPoint);
    /// Put on the garment straight behind where it is, as the camera sees it (a tapped one): placed
    /// as a dragged one is, its card gone, and held inside the outline as a drag is. False when the
    /// garment is not behind it.
    bool PutOn();
    /// After a change of size: on a garment with its outline, moved the least that keeps it whole
    /// on it. False (and left where it is) when at this size it fits nowhere on the garment.
    bool Refit();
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
    /// Whether the sticker, centred on the hit, lies on the surface all round as the camera sees it
    /// (on a garment without its outline).
    bool wholeAt(const engine::RaycastHit& hit) const;
    /// The sticker's half side now, in the world (the projector follows the scale a frame late).
    float reach() const;
    /// With the garment's outline: the surface point, nearest where the ray through the screen
    /// point crosses the garment's plane, at which the sticker lies whole; none when it fits nowhere.
    std::optional<engine::RaycastHit> placeInside(engine::Vec2 screenPoint) const;
    void sitAt(const engine::RaycastHit& hit);

    /// Picked up by a press that counted (not one on a button over it).
    bool held_ = false;
    bool placed_ = false;
};

}  // namespace thimble
