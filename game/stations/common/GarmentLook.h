#pragma once
// Gives a garment piece the garment look once the game manager has chosen the garment: its colours
// (published by the clothes display), the weave of the garment's fabric material, seams and hems,
// soft shading; dusty until washed (when the garment has a Cleaning phase), wet where it was
// dipped, dyed where the dye station painted it, creased until ironed, and stained or pressed where
// the stain and ironing stations' paint masks say so.

#include <string>

#include "engine/core/core.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"

namespace thimble {

class GarmentShape;

class GarmentLook : public engine::Component {
public:
    /// The mesh's extent from hem to collar along its own y (authored).
    engine::Vec2 heightRange{-1.0f, 1.0f};
    /// The outline's bounds in the mesh's x-y plane: left, bottom, right, top (authored).
    engine::Vec4 outlineBounds{-1.0f, -1.0f, 1.0f, 1.0f};
    /// Seams, hems and shading, and creases, mapped over the outline's bounds (authored).
    std::string detailTexture;
    std::string creaseTexture;
    /// The outline the mesh was built from, for what must stay on it (the decorations); none for a
    /// piece that is not flat (authored).
    const GarmentShape* shape = nullptr;
    /// How far in from the outline the upper face is flat: its edge rounds off outside (authored).
    float flatInset = 0.0f;
    /// Shows creases when the garment has an Ironing phase still to come (authored).
    bool creasedUntilIroned = false;
    /// The projection camera of a paint mask whose stains this garment shows, and the garment that
    /// mask was painted for (empty: this one) (authored).
    engine::Ref<engine::Camera> stainMask;
    engine::Ref<engine::GameObject> stainMaskGarment;
    /// The same for the ironing mask: creases only where it is not yet white (authored).
    engine::Ref<engine::Camera> ironMask;
    engine::Ref<engine::GameObject> ironMaskGarment;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    void followMask(const engine::Ref<engine::Camera>& mask,
                    const engine::Ref<engine::GameObject>& paintedFor, const char* matrixName);
};

}  // namespace thimble
