#pragma once
// Fits a projection camera's orthographic volume to two marker objects around the garment: the
// markers' x and z give the sides (negated), the first marker's y ± 0.5 the near and far planes.
// The markers are read when the component is enabled; the volume is put on the camera every frame.

#include <cstdint>

#include "engine/core/core.h"
#include "engine/render/Camera.h"

namespace thimble {

class CameraProjection : public engine::Component {
public:
    /// The camera on this object, fetched when enabled.
    engine::Ref<engine::Camera> cam;
    /// The top-left and bottom-right markers of the area to project (authored).
    engine::Ref<engine::GameObject> topLeft;
    engine::Ref<engine::GameObject> bottomRight;
    /// The volume taken from the markers (world units, before the sides are negated).
    float right = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float near = 0.0f;
    float far = 0.0f;
    /// The camera's culling mask as it was when the projection was last set.
    int32_t cullingMask = 0;

    /// Remembers the culling mask and puts the orthographic volume on the camera.
    void SetProjectionMatrix();
    /// Back to the projection the camera's own settings give.
    void resetProjectionMatrix();
    /// Clears the camera's target once: nothing drawn this frame over its background colour, then
    /// the remembered culling mask back and no clearing.
    void ClearRenderTexture();
    /// The second half of ClearRenderTexture, at the end of the frame.
    engine::Task BackToNormal();

    /// The orthographic volume the stored values stand for.
    engine::Mat4 projection() const;

protected:
    void onEnable() override;
    void onUpdate() override;
    /// For content errors.
    virtual const char* componentName() const { return "CameraProjection"; }
};

}  // namespace thimble
