#pragma once
// The rig a station measures its work with: a projection camera that draws the tool's marks into a
// paint mask, the two markers its volume is fitted to, the checker that reads the mask back as the
// phase's progress, the swap that draws the garment into the mask as the phase begins, and the
// garment's look, which shows what the mask says. The stain and the ironing stations each build one
// from a definition and then add what is their own (the stains, the tool and its footprint).

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace thimble {
class GarmentLook;
class GarmentShape;
class PaintMask;
class ReplaceShader;
}  // namespace thimble

namespace thimble::content {

struct PaintMaskRigDef {
    /// What the mask measures: the stains left (the sponge whitens them) or the creases left (the
    /// iron's footprint presses them flat). It picks the fit, the checker and the swap's shader.
    enum class Work { Stains, Ironing };
    Work work = Work::Stains;
    /// The objects are named after it: "<name>Projection", "<name>MarkerTopLeft", ...
    std::string name;
    engine::GameObject* root = nullptr;
    /// The garment the mask is painted on: a mesh of `shape`'s outline; it gets the garment look.
    engine::GameObject* garment = nullptr;
    const GarmentShape* shape = nullptr;
    /// The phase during which the mask is drawn and measured.
    std::string phase;
    /// The layer the garment is drawn into the mask with, and the one of the tool's footprint.
    int garmentLayer = 0;
    int markLayer = 0;
    /// The projection camera's pose; it looks along its own +z onto the garment.
    engine::Vec3 position{0.0f};
    engine::Vec3 eulerDegrees{0.0f};
    /// The volume, in the camera's frame: the shape's outline at its scale, its middle `middle`
    /// up from the camera's axis, widened by `margin` all round; `depth` is how far the middle of
    /// the near and far planes lies in front of the camera.
    float garmentScale = 1.0f;
    float middle = 0.0f;
    float margin = 0.04f;
    float depth = 10.0f;
    /// Who goes without the mark's material when it does not load, for the log.
    std::string user;

    /// The stain station's work on `garment` under `root`: the sponge's mark whitens the stains
    /// during StainRemoval. The pose and the volume are the station's to set.
    static PaintMaskRigDef stains(engine::GameObject* root, engine::GameObject* garment,
                                  const GarmentShape& shape);
    /// The ironing station's: the iron's footprint presses the creases during Ironing.
    static PaintMaskRigDef ironing(engine::GameObject* root, engine::GameObject* garment,
                                   const GarmentShape& shape);
};

struct PaintMaskRig {
    engine::GameObject* projection = nullptr;
    PaintMask* mask = nullptr;
    engine::Camera* camera = nullptr;
    ReplaceShader* swap = nullptr;
    GarmentLook* look = nullptr;
    int markLayer = 0;
    std::string user;
};

PaintMaskRig createPaintMaskRig(engine::Scene& scene, const PaintMaskRigDef& def);

/// Makes `footprint`, drawn by `renderer`, the tool's mark the rig's camera paints into the mask.
void paintsMask(const PaintMaskRig& rig, engine::GameObject& footprint, engine::Renderer& renderer);
/// Has the footprint press the mask all along each stroke of its tool (from `initDrag` to `endDrag`),
/// with prints at most `spacing` apart, however few frames the stroke took.
void strokesMask(const PaintMaskRig& rig, engine::GameObject& footprint, float spacing,
                 engine::Event<>& initDrag, engine::Event<>& endDrag);

}  // namespace thimble::content
