#pragma once
// Draws the scene for every enabled screen camera (lowest depth first; cameras with a target
// texture are the software rasteriser's): the camera's clear, then opaque renderers front to back,
// then blended ones (sprites, transparent materials) back to front, then the projectors' pictures
// on the opaque meshes of their layers, then particles. Meshes and sprites wholly outside the
// camera's view are not drawn at all.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/gles/Gl.h"
#include "engine/backend/gles/GlShaders.h"
#include "engine/backend/gles/GlTextures.h"
#include "engine/backend/gles/Particles.h"
#include "engine/backend/gles/SmoothedRegions.h"
#include "engine/core/Object.h"
#include "engine/input/ScreenColumn.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class Camera;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace engine::gles {

class SceneDrawer {
public:
    SceneDrawer(ShaderLibrary& shaders, TextureCache& textures);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    /// Moves the particles on by `dt` seconds of game time.
    void simulate(float dt);
    /// Draws every screen camera into `area` of the current framebuffer (the game's screen); false
    /// when there was no camera to draw (the caller clears the screen then).
    bool draw(const input::ScreenColumn& area);

    /// The screen rectangles (in the area's pixels) of the meshes the last draw() drew; empty ones
    /// and those reaching behind the camera left out.
    const std::vector<PixelRect>& drawnRects() const { return drawnRects_; }
    /// Draw calls issued by the last draw().
    int drawCalls() const { return drawCalls_; }
    const ParticleSim& particles() const { return particles_; }

    /// The passes a warm-up draw stands for.
    enum class WarmState { Opaque, Blended, Decal, Particles };
    /// Draws, out of sight (one pixel the frame's clear then covers), each program with each draw
    /// state the loaded scene's renderers (shown or not yet) and the drawer's own passes will use,
    /// until `budgetMs` is spent; again from the start when another scene has been loaded. Call
    /// before the frame's drawing. False when there was nothing left to draw.
    bool warmUp(const input::ScreenColumn& area, double budgetMs);
    /// Warm-up draws made so far, and those still to try.
    int warmUpDraws() const { return warmDraws_; }
    size_t warmUpQueued() const { return warmQueue_.size(); }

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> owner;
        uint64_t version = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
        Bounds bounds;  // of the uploaded vertices, in the mesh's own space
        bool used = false;
    };
    struct GpuBlend {
        Ref<MeshRenderer> renderer;
        std::weak_ptr<Mesh> mesh;
        uint64_t meshVersion = 0;
        std::vector<float> weights;
        GLuint vao = 0, vbo = 0, ibo = 0;
        Bounds bounds;
        bool used = false;
    };
    struct Item;

    void drawCamera(const Camera& cam);
    void drawSky(const Mat4& viewProj);
    GpuMesh* meshBuffers(const std::shared_ptr<Mesh>& mesh);
    GpuBlend* blendedBuffers(MeshRenderer& r, const std::shared_ptr<Mesh>& mesh);
    void drawItem(const Item& item, const Mat4& viewProj, const Vec3& cameraPos);
    /// The projectors' pictures on the opaque items [begin, end).
    void drawDecals(const Item* begin, const Item* end, const Mat4& viewProj, const Vec3& cameraPos);
    /// Limits drawing to the screen bounds of a projector's box; false when the box is off the screen.
    bool scissorToBox(const Mat4& worldToBox, const Mat4& viewProj) const;
    void drawParticles(const Camera& cam, const Mat4& viewProj);
    void sweep();

    ShaderLibrary& shaders_;
    TextureCache& textures_;
    ParticleSim particles_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const MeshRenderer*, GpuBlend> blends_;
    GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
    GLuint skyVao_ = 0, skyVbo_ = 0;
    GLuint particleVao_ = 0, particleVbo_ = 0, particleIbo_ = 0;
    size_t particleCapacity_ = 0;
    Material defaultLit_{"lit"};
    Material defaultSprite_{"sprite"};
    Material defaultParticle_{"particle"};
    Material defaultSky_{"sky"};
    Material defaultDecal_{"Projector/Decal"};
    int drawCalls_ = 0;
    float time_ = 0.0f;
    input::ScreenColumn area_;  // of this draw()
    struct WarmDraw {
        GlProgram* program = nullptr;
        WarmState state = WarmState::Opaque;
        std::shared_ptr<Material> material;  // null: the program's plain values
        std::shared_ptr<Mesh> mesh;          // null: the sprite quad
        bool pictured = false;               // a content picture on every sampler
    };
    void queueWarmUp();
    std::vector<WarmDraw> warmQueue_;
    std::set<std::string> warmed_;
    uint64_t warmedScene_ = 0;  // the scene manager's count of scenes made, at the last queueing
    int warmDraws_ = 0;
    const Material noValues_{"lit"};
    std::vector<PixelRect> drawnRects_;
};

/// False when `box`, taken by `clipFromLocal` (view-projection times model) into clip space, lies
/// wholly outside one side of the view volume; true when it may show.
bool mayShow(const Bounds& box, const Mat4& clipFromLocal);

/// Interleaved vertex layout every mesh buffer uses: position, normal, uv, colour (12 floats).
void buildVertices(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals, const Mesh& mesh,
                   std::vector<float>& out);

}  // namespace engine::gles
