#pragma once
// A projector: casts its material's "_MainTex" (× "_Color") along its object's +z onto the meshes
// in front of it, like a slide projector aimed at a wall, so a picture can sit on a curved surface
// without a mesh of its own (a sticker on a garment). Orthographic: the picture covers a box
// 2 × orthographicSize tall and aspectRatio times that wide, from nearClipPlane to farClipPlane.
// Only the faces of opaque meshes that turn towards the projector receive it, and only renderers on
// its layers. The object's scale does not count (as with cameras). Drawn after everything else of a
// camera, depth-tested, by the window and by the software rasteriser alike.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"

namespace engine {

class Projector : public Component {
public:
    /// Half the height of the projected picture, world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    /// Width over height of the projected picture.
    float aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(float a) { aspectRatio_ = a; }
    /// Distances along its forward axis between which surfaces receive the picture, world units.
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float d) { far_ = d; }
    /// Layers it projects on: bit n = layer n; -1 = everything, 0 = nothing.
    int layers() const { return layers_; }
    void setLayers(int mask) { layers_ = mask; }
    /// What it casts: "_MainTex" tinted by "_Color" (shader "Projector/Decal" unless set otherwise).
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    /// World to the projector's box: x and y are 0..1 across the picture (0.5, 0.5 on its axis) and
    /// z is 0 on the near plane, 1 on the far one. Affine, so it can be interpolated linearly.
    Mat4 worldToProjectorMatrix() const;
    /// Whether a layer is one it projects on.
    bool projectsOn(int layer) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float orthographicSize_ = 0.5f;
    float aspectRatio_ = 1.0f;
    float near_ = 0.1f;
    float far_ = 10.0f;
    int layers_ = -1;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
