#pragma once
// The software rasteriser: draws what a camera sees into its render texture on the CPU, the same in
// headless runs and in the window. It clears as the camera's clear flags say (a sky clears to the
// background colour: the sky is the window's), then draws the enabled
// mesh and sprite renderers on the camera's layers in the window's order (opaque queues front to
// back, then blended ones back to front), each with the shading function its shader names, or the
// camera's replacement shader with the item's own values. Then the projectors cast their pictures
// onto the opaque meshes of their layers, depth-tested, last so that a picture shows over a
// see-through print above its surface (none under a replacement shader: a paint mask has no
// decals). Particles are the window's alone.

#include <cstdint>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/RasterLoop.h"

namespace engine {

class Camera;
class MeshRenderer;
class Projector;
class Renderer;
class RenderTexture;
class SpriteRenderer;
class Texture2D;

class Rasterizer {
public:
    Rasterizer() = default;
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    /// One rendering of `camera` into `target` from `renderers` and `projectors` (those enabled, in
    /// enable order).
    void draw(const Camera& camera, RenderTexture& target, const std::vector<Renderer*>& renderers,
              const std::vector<Projector*>& projectors = {});

    /// Pixels the last draw wrote (clearing aside).
    uint64_t pixelsDrawn() const { return pixels_; }

private:
    struct Item {
        Renderer* renderer = nullptr;
        const Material* material = nullptr;
        int queue = 0;
        int sortingOrder = 0;
        float depth = 0.0f;
        bool sprite = false;
        bool mirrored = false;
        uint32_t vertexStart = 0;
        uint32_t vertexCount = 0;
        const uint32_t* indices = nullptr;  // the sub-mesh's run of the mesh's triangles, or the quad's
        uint32_t indexCount = 0;
        Color tint;
        const Texture2D* picture = nullptr;  // a sprite's, when its file is there
    };

    void collect(const Camera& camera, const std::vector<Renderer*>& renderers);
    void addMesh(MeshRenderer& r, const Mat4& viewProj, const Mat4& view);
    void addSprite(SpriteRenderer& r, const Mat4& viewProj, const Mat4& view);
    /// The projector's picture on one opaque mesh item: the item's triangles again, with the
    /// projector's box coordinates as texture coordinates and, in the vertex colour, the depth in
    /// the box (r) and how much the face turns towards the projector (g).
    /// Widens firstRow..lastRow to the rows it wrote.
    void project(const Projector& projector, const Item& item, const raster::Target& out, int& firstRow,
                 int& lastRow);

    std::vector<Item> items_;
    std::vector<raster::Vertex> vertices_;
    std::vector<Vec3> blendedPositions_;
    std::vector<Vec3> blendedNormals_;
    std::vector<raster::Vertex> projected_;
    uint64_t pixels_ = 0;
    Material defaultLit_{"lit"};
    Material defaultSprite_{"sprite"};
    Material defaultDecal_{"Projector/Decal"};
};

}  // namespace engine
