/*
 * Draws the 3D scene for each camera that targets the screen. draw runs drawCamera for each of
 * them, which clears, gathers visible meshes and sprites as Items, sorts them, and draws opaque
 * things, sky, transparent things, decals and particles in that order. The passes share GL state:
 * drawCamera sets blending and depth writes, and the later ones rely on it. Vertex buffers are
 * cached by mesh, or by renderer where blend shapes apply, and sweep drops stale ones after the
 * last camera. A current GL context is needed from construction to destruction.
 */
#include "engine/backend/gles/GlScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <optional>

#include "engine/backend/gles/GlValues.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::gles {

namespace {

// Position 3, normal 3, uv 2 and colour 4 make 12 floats, 48 bytes a vertex; the attributes below
// start at bytes 0, 12, 24 and 32. buildVertices, the sprite quad and the particles write this
// same layout.
constexpr GLsizei kStride = 12 * sizeof(float);

void setupAttributes() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(8 * sizeof(float)));
}

// Bit n of the mask stands for layer n: mask 8 shows layer 3, as 8 >> 3 is 1. A layer outside 0 to
// 31 has no bit, and shifting by it would be undefined, so only the all-layers mask -1 shows it.
bool visibleTo(int cullingMask, int layer) {
    if (layer < 0 || layer > 31) return cullingMask == -1;
    return (static_cast<uint32_t>(cullingMask) >> static_cast<uint32_t>(layer)) & 1u;
}

void uploadMesh(GLuint vao, GLuint vbo, GLuint ibo, const std::vector<float>& verts,
                const std::vector<uint32_t>& idx, GLenum usage) {
    // The vertex array is bound first because it records the index buffer and the attribute
    // pointers set while it is bound; unbinding it at the end keeps later buffer bindings from
    // changing it.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    setupAttributes();
    glBindVertexArray(0);
}

void setMat4(const GlProgram& p, const char* name, const Mat4& m) {
    // Location -1 means the program does not use the matrix, so one caller can serve shaders with
    // different uniforms.
    const GLint loc = p.location(name);
    if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
}

using ClipCorners = std::array<Vec4, 8>;

/// The box's eight corners in clip space, before the divide.
ClipCorners clipCorners(const Bounds& box, const Mat4& clipFromLocal) {
    // The three low bits of i choose the max or min side of x, y and z: i = 5, binary 101, gives
    // max x, min y, max z.
    ClipCorners out;
    for (int i = 0; i < 8; ++i)
        out[static_cast<size_t>(i)] =
            clipFromLocal * Vec4((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                 (i & 4) ? box.max.z : box.min.z, 1.0f);
    return out;
}

// Errs towards drawing: a box outside the view but not wholly beyond one side still counts as
// showing. A corner with x = -3 and w = 2 is beyond the left side, as -3 < -2.
bool showsAny(const ClipCorners& corners) {
    // Counted per side of the view volume (-x, +x, -y, +y, near, far): all eight corners beyond
    // the same side and nothing of the box can show. Exact in clip space, before the divide.
    int beyond[6] = {};
    for (const Vec4& c : corners) {
        beyond[0] += c.x < -c.w;
        beyond[1] += c.x > c.w;
        beyond[2] += c.y < -c.w;
        beyond[3] += c.y > c.w;
        beyond[4] += c.z < -c.w;
        beyond[5] += c.z > c.w;
    }
    for (const int n : beyond)
        if (n == 8) return false;
    return true;
}

/// The pixels of a `width` x `height` screen the box may cover; nothing when a corner lies behind
/// the camera, where its projection says nothing.
std::optional<PixelRect> screenRect(const ClipCorners& corners, int width, int height) {
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec4& c : corners) {
        // With w at or below zero the divide would flip or blow up the position, so one such
        // corner gives up the whole rectangle.
        if (c.w <= 1e-6f) return std::nullopt;
        const Vec2 ndc = Vec2(c) / c.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    // In whole pixels, unclamped: how big a thing is says whether it is the room or stands in it.
    const auto px = [](float ndc, int size) {
        // From -1..1 to pixels: ndc -0.5 on a width of 800 gives 0.25 * 800 = 200, and ndc 3 gives
        // 1600, past the edge.
        return static_cast<double>(ndc * 0.5f + 0.5f) * static_cast<double>(size);
    };
    // Converting a double outside int's range is undefined, and a corner close to the camera plane
    // can project very far out.
    const auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    return PixelRect{clampInt(std::floor(px(lo.x, width))), clampInt(std::floor(px(lo.y, height))),
                     clampInt(std::ceil(px(hi.x, width))), clampInt(std::ceil(px(hi.y, height)))};
}

}  // namespace

bool mayShow(const Bounds& box, const Mat4& clipFromLocal) {
    return showsAny(clipCorners(box, clipFromLocal));
}

// Interleaves the mesh into the 12-float layout, one vertex for each position. Positions and
// normals come separately so that blended ones can be passed in; a missing normal becomes -z, a
// missing uv (0, 0) and a missing colour white.
void buildVertices(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals, const Mesh& mesh,
                   std::vector<float>& out) {
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    out.clear();
    out.reserve(positions.size() * 12);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3& p = positions[i];
        const Vec3 n = i < normals.size() ? normals[i] : Vec3(0, 0, -1);
        const Vec2 t = i < uv.size() ? uv[i] : Vec2(0.0f);
        const Color c = i < colors.size() ? colors[i] : Color::white();
        out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
    }
}

// One draw call gathered by drawCamera and used up before it returns. Its pointers and vao are
// borrowed from the renderer, the materials and the buffer caches; start and count are in indices,
// not bytes, and depth is the view-space z of the object's origin.
struct SceneDrawer::Item {
    bool sprite = false;
    Renderer* renderer = nullptr;
    const Material* material = nullptr;
    GlProgram* program = nullptr;
    int queue = 0;
    int sortingOrder = 0;
    float depth = 0.0f;
    GLuint vao = 0;
    uint32_t start = 0, count = 0;
    Mat4 model{1.0f};
    Vec4 uvTransform{1, 1, 0, 0};
    Color tint = Color::white();
    std::string spriteTexture;
    bool decal = false;  // a projector's picture drawn on this item's mesh
};

SceneDrawer::SceneDrawer(ShaderLibrary& shaders, TextureCache& textures)
    : shaders_(shaders), textures_(textures) {
    // A unit quad for sprites: x-y plane, facing -z, uv (0, 0) at the lower left.
    const std::vector<float> quad = {
        -0.5f, -0.5f, 0, 0, 0, -1, 0, 0, 1, 1, 1, 1, 0.5f,  -0.5f, 0, 0, 0, -1, 1, 0, 1, 1, 1, 1,
        0.5f,  0.5f,  0, 0, 0, -1, 1, 1, 1, 1, 1, 1, -0.5f, 0.5f,  0, 0, 0, -1, 0, 1, 1, 1, 1, 1};
    // Wound clockwise as seen from the -z side, which matches the GL_CW front face drawItem sets
    // for unmirrored objects.
    const std::vector<uint32_t> quadIdx = {0, 2, 1, 0, 3, 2};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &quadIbo_);
    uploadMesh(quadVao_, quadVbo_, quadIbo_, quad, quadIdx, GL_STATIC_DRAW);

    // One triangle larger than the screen: its long edge runs along x + y = 2, through the corner
    // (1, 1), so the whole -1..1 square is covered without a seam. It has positions only, hence
    // its own attribute setup.
    const float sky[] = {-1, -1, 0, 3, -1, 0, -1, 3, 0};
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &skyVbo_);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof sky, sky, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);

    // Only named here: drawParticles fills these buffers and sets the attributes once there are
    // particles to show.
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glGenBuffers(1, &particleIbo_);
}

// Frees the GL names, so the context that made them must still be current.
SceneDrawer::~SceneDrawer() {
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [k, b] : blends_) {
        glDeleteVertexArrays(1, &b.vao);
        glDeleteBuffers(1, &b.vbo);
        glDeleteBuffers(1, &b.ibo);
    }
    const GLuint vaos[] = {quadVao_, skyVao_, particleVao_};
    const GLuint bufs[] = {quadVbo_, quadIbo_, skyVbo_, particleVbo_, particleIbo_};
    glDeleteVertexArrays(3, vaos);
    glDeleteBuffers(5, bufs);
}

void SceneDrawer::simulate(float dt) {
    // The running time reaches shaders as u_time, so they stand still whenever simulate is not
    // called.
    time_ += dt;
    particles_.update(renderWorld().particleSystems(), dt);
}

// Returns the mesh's GL buffers, uploading when they are new or the mesh's version has moved on.
// The cache key is a bare address, which a later mesh may get again, so the weak owner must match
// too; on a mismatch the GL names are kept and refilled.
SceneDrawer::GpuMesh* SceneDrawer::meshBuffers(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    g.used = true;
    const bool sameOwner = g.vao && g.owner.lock() == mesh;
    if (sameOwner && g.version == mesh->version()) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    std::vector<float> verts;
    buildVertices(mesh->vertices(), mesh->normals(), *mesh, verts);
    uploadMesh(g.vao, g.vbo, g.ibo, verts, mesh->triangles(), GL_STATIC_DRAW);
    g.owner = mesh;
    g.version = mesh->version();
    g.bounds = mesh->bounds();
    return &g;
}

// Keeps buffers for each renderer rather than each mesh, since two renderers may show one mesh
// with different weights. Unchanged weights on the same mesh version return the cached buffers;
// otherwise the blend is worked out on the CPU and uploaded.
SceneDrawer::GpuBlend* SceneDrawer::blendedBuffers(MeshRenderer& r, const std::shared_ptr<Mesh>& mesh) {
    GpuBlend& b = blends_[&r];
    b.used = true;
    const bool same =
        b.vao && b.renderer.get() == &r && b.mesh.lock() == mesh && b.meshVersion == mesh->version();
    if (same && b.weights == r.blendShapeWeights()) return &b;
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
    }
    std::vector<Vec3> pos, nrm;
    mesh->blended(r.blendShapeWeights(), pos, nrm);
    // Grown from the first vertex, so that the box holds nothing but the blended shape; drawCamera
    // culls with it.
    b.bounds = pos.empty() ? Bounds{} : Bounds{pos.front(), pos.front()};
    for (const Vec3& p : pos) {
        b.bounds.min = glm::min(b.bounds.min, p);
        b.bounds.max = glm::max(b.bounds.max, p);
    }
    std::vector<float> verts;
    buildVertices(pos, nrm, *mesh, verts);
    if (same) {  // only the weights moved: the triangles stay
        // The vertex array still points at this buffer, and refilling the store does not change
        // that, so no attribute setup is needed.
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(),
                     GL_DYNAMIC_DRAW);
    } else {
        uploadMesh(b.vao, b.vbo, b.ibo, verts, mesh->triangles(), GL_DYNAMIC_DRAW);
    }
    b.renderer = Ref<MeshRenderer>(&r);
    b.mesh = mesh;
    b.meshVersion = mesh->version();
    b.weights = r.blendShapeWeights();
    return &b;
}

// Draws the screen cameras in their listed order and returns whether there was one. drawnRects_
// gathers over all of them, in pixels relative to the area's corner; sweep waits until the last so
// that buffers used by any camera are kept.
bool SceneDrawer::draw(const input::ScreenColumn& area) {
    drawCalls_ = 0;
    drawnRects_.clear();
    area_ = area;
    bool any = false;
    for (Camera* cam : Camera::allCameras()) {
        if (!cam || cam->targetsTexture()) continue;  // the software rasteriser's
        drawCamera(*cam);
        any = true;
    }
    sweep();
    return any;
}

void SceneDrawer::drawSky(const Mat4& viewProj) {
    const std::shared_ptr<Material>& sky = shaderGlobals().skybox();
    const Material& mat = sky ? *sky : defaultSky_;
    GlProgram* p = shaders_.forShader(mat.shader());
    // A shader that cannot take the inverse matrix cannot find its view directions, so the
    // built-in sky program steps in, still with this material's values.
    if (!p || p->location("u_inverseViewProj") < 0) p = shaders_.get("sky");
    if (!p) return;
    glUseProgram(p->id());
    setMat4(*p, "u_inverseViewProj", glm::inverse(viewProj));
    applyValues(*p, {nullptr, nullptr, &mat, &shaderGlobals().values()}, textures_);
    // At the far plane, where only the cleared depth lets it through.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(skyVao_);
    shaders_.drawStates().note(*p);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
}

// Each item passes the layer mask and the view test before it is queued, and sorting happens once
// all are known. Later passes depend on the depth the opaque pass leaves behind.
void SceneDrawer::drawCamera(const Camera& cam) {
    glViewport(area_.x, area_.y, area_.width, area_.height);
    const Mat4 view = cam.worldToCameraMatrix();
    const Mat4 viewProj = cam.projectionMatrix() * view;
    const Vec3 camPos = cam.transform().position();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // A depth clear writes nothing while depth writes are off, so this has to precede the clears.
    glDepthMask(GL_TRUE);
    // A clear ignores the viewport: kept to the game's screen, it leaves the window's bars alone.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area_.x, area_.y, area_.width, area_.height);
    switch (cam.clearFlags()) {
        case ClearFlags::SolidColor: {
            const Color& bg = cam.backgroundColor();
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case ClearFlags::Skybox:  // the sky itself comes after the opaque things (below)
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        // Colour and depth stay as they are, so this camera's things are depth-tested against what
        // was drawn before.
        case ClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);

    std::vector<Item> items;
    const int mask = cam.cullingMask();
    // The render world's list of enabled renderers, meshes first, then sprites.
    const std::vector<Renderer*>& renderers = renderWorld().renderers();
    for (Renderer* any : renderers) {
        auto* r = dynamic_cast<MeshRenderer*>(any);
        if (!r || !r->isActiveAndEnabled() || !visibleTo(mask, r->gameObject().layer)) continue;
        const std::shared_ptr<Mesh>& mesh = r->sharedMesh();
        if (!mesh || mesh->triangles().empty() || mesh->vertices().empty()) continue;
        GLuint vao = 0;
        Bounds box;
        // Blend shapes can push vertices outside the mesh's own bounds, so the view test takes the
        // blended box.
        if (r->blendShapesActive() && mesh->blendShapeCount() > 0) {
            const GpuBlend* b = blendedBuffers(*r, mesh);
            vao = b->vao;
            box = b->bounds;
        } else {
            const GpuMesh* g = meshBuffers(mesh);
            vao = g->vao;
            box = g->bounds;
        }
        const Mat4 model = r->transform().localToWorldMatrix();
        // Off screen, a mesh would still cost its vertices and its setup in the driver.
        const ClipCorners corners = clipCorners(box, viewProj * model);
        if (!showsAny(corners)) continue;
        // One rectangle for each visible mesh, whatever its submesh count; a mesh reaching behind
        // the camera adds none, and neither do sprites.
        if (const auto rect = screenRect(corners, area_.width, area_.height)) drawnRects_.push_back(*rect);
        const float depth = Vec3(view * model[3]).z;
        const auto& mats = r->sharedMaterials();
        for (size_t i = 0; i < mesh->subMeshes().size(); ++i) {
            // With two materials and three submeshes the third is not drawn, nor is one whose slot
            // is null; a renderer with no materials at all gets the default lit one throughout.
            const Material* mat = i < mats.size() ? mats[i].get() : (mats.empty() ? &defaultLit_ : nullptr);
            if (!mat) continue;
            GlProgram* prog = shaders_.forShader(mat->shader());
            if (!prog) continue;
            const SubMesh& sm = mesh->subMeshes()[i];
            Item it;
            it.renderer = r;
            it.material = mat;
            it.program = prog;
            it.queue = mat->renderQueue();
            it.sortingOrder = r->sortingOrder;
            it.depth = depth;
            it.vao = vao;
            it.start = sm.indexStart;
            it.count = sm.indexCount;
            it.model = model;
            items.push_back(std::move(it));
        }
    }
    for (Renderer* any : renderers) {
        auto* s = dynamic_cast<SpriteRenderer*>(any);
        if (!s || !s->isActiveAndEnabled() || !visibleTo(mask, s->gameObject().layer)) continue;
        const auto& mats = s->sharedMaterials();
        const Material* mat = !mats.empty() && mats.front() ? mats.front().get() : &defaultSprite_;
        GlProgram* prog = shaders_.forShader(mat->shader());
        if (!prog) continue;
        const GlTexture* tex = textures_.resource(s->sprite);
        // A sprite without a texture is still drawn; its size is then worked out from 0 by 0
        // pixels.
        const Vec2 size = s->worldSize(tex ? tex->width : 0, tex ? tex->height : 0);
        Item it;
        it.sprite = true;
        it.renderer = s;
        it.material = mat;
        it.program = prog;
        it.queue = mat->renderQueue();
        it.sortingOrder = s->sortingOrder;
        // Read from the right: the unit quad is scaled to size, shifted so that the pivot sits at
        // the origin, then placed in the world. Pivot (0, 0) and size (2, 1) shift by (1, 0.5),
        // putting the lower left corner on the object's position.
        it.model = s->transform().localToWorldMatrix() *
                   glm::translate(Mat4(1.0f), Vec3((Vec2(0.5f) - s->pivot) * size, 0.0f)) *
                   glm::scale(Mat4(1.0f), Vec3(size, 1.0f));
        if (!mayShow(Bounds{{-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}, viewProj * it.model)) continue;
        it.depth = Vec3(view * it.model[3]).z;
        it.vao = quadVao_;
        it.count = 6;
        // Scale in xy, offset in zw: flipX gives -1 and 1, turning u = 0.25 into 0.75.
        it.uvTransform = {s->flipX ? -1.0f : 1.0f, s->flipY ? -1.0f : 1.0f, s->flipX ? 1.0f : 0.0f,
                          s->flipY ? 1.0f : 0.0f};
        it.tint = s->color;
        if (tex) it.spriteTexture = s->sprite;
        items.push_back(std::move(it));
    }

    // A queue equal to the split already counts as transparent. The partition comes first because
    // the two halves are sorted by opposite rules.
    const int split = renderqueue::Transparent - 500;
    auto opaqueEnd =
        std::partition(items.begin(), items.end(), [&](const Item& i) { return i.queue < split; });
    // Opaque things near to far: the depth test then turns away what stands behind, before a
    // software GL shades it (switching programs between draws costs less than shading a pixel twice).
    std::sort(items.begin(), opaqueEnd, [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.program < b.program;
    });
    // Blending depends on order, so after queue and sorting order the farthest is drawn first.
    // Opaque items ignore the sorting order.
    std::sort(opaqueEnd, items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (auto it = items.begin(); it != opaqueEnd; ++it) drawItem(*it, viewProj, camPos);
    if (cam.clearFlags() == ClearFlags::Skybox) {
        // Behind everything, so drawn where nothing opaque stands yet: a sky drawn first would be
        // shaded over the whole screen and then mostly drawn over, a screen's worth of shading lost.
        drawSky(viewProj);
        glEnable(GL_CULL_FACE);
    }
    glEnable(GL_BLEND);
    // With alpha 0.25 the colour is a quarter new and three quarters old. Alpha has its own
    // factors so that an opaque target stays so: 0.25 + 0.75 * 1 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent things are still hidden by opaque ones but write no depth, so they do not cut
    // each other out; decals and particles run under the same setting.
    glDepthMask(GL_FALSE);
    for (auto it = opaqueEnd; it != items.end(); ++it) drawItem(*it, viewProj, camPos);
    // Only the opaque range is passed, so pictures never land on transparent items.
    drawDecals(items.data(), items.data() + (opaqueEnd - items.begin()), viewProj, camPos);
    drawParticles(cam, viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Sets the uniforms the program has, then the material values, the culling and the vertex array,
// and draws. Blending, depth state and scissor are left as the calling pass set them.
void SceneDrawer::drawItem(const Item& item, const Mat4& viewProj, const Vec3& cameraPos) {
    const GlProgram& p = *item.program;
    glUseProgram(p.id());
    setMat4(p, "u_model", item.model);
    setMat4(p, "u_viewProj", viewProj);
    if (const GLint loc = p.location("u_normalMatrix"); loc >= 0) {
        // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1,
        // 1) shrinks a normal's x to half instead of doubling it.
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(loc, 1, GL_FALSE, glm::value_ptr(nm));
    }
    if (const GLint loc = p.location("u_cameraPos"); loc >= 0)
        glUniform3f(loc, cameraPos.x, cameraPos.y, cameraPos.z);
    if (const GLint loc = p.location("u_time"); loc >= 0) glUniform1f(loc, time_);
    if (const GLint loc = p.location("u_uvTransform"); loc >= 0)
        glUniform4f(loc, item.uvTransform.x, item.uvTransform.y, item.uvTransform.z, item.uvTransform.w);
    if (const GLint loc = p.location("u_tint"); loc >= 0)
        glUniform4f(loc, item.tint.r, item.tint.g, item.tint.b, item.tint.a);

    ShaderProperties overrides;
    if (!item.spriteTexture.empty()) overrides.setTexture("_MainTex", item.spriteTexture);
    // A decal takes its projector's values only, not those of the mesh it lands on.
    applyValues(
        p,
        {item.spriteTexture.empty() ? nullptr : &overrides,
         item.decal ? nullptr : &item.renderer->propertyBlock(), item.material, &shaderGlobals().values()},
        textures_);

    if (item.sprite) {
        // Sprites show from both sides, so neither turning nor mirroring one makes it vanish.
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // A mirrored object (negative scale) turns its triangles' winding over.
        glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.0f ? GL_CCW : GL_CW);
    }
    glBindVertexArray(item.vao);
    // Noted only once all state is set, because the log reads back what the draw will use.
    shaders_.drawStates().note(p);
    // The last argument is a byte offset into the index buffer: start 6 with 4-byte indices is 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(item.start) * sizeof(uint32_t)));
    ++drawCalls_;
}

// Draws each opaque mesh item again for each active projector whose layers include it, so the cost
// grows with projectors times items. It relies on the blending and disabled depth writes
// drawCamera has set.
void SceneDrawer::drawDecals(const Item* begin, const Item* end, const Mat4& viewProj,
                             const Vec3& cameraPos) {
    const std::vector<Projector*>& projectors = renderWorld().projectors();
    if (projectors.empty()) return;
    // Drawn again over what the opaque meshes left, a hair nearer so the picture wins the depth test.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    for (const Projector* pr : projectors) {
        if (!pr->isActiveAndEnabled()) continue;
        const Material& mat = pr->material() ? *pr->material() : defaultDecal_;
        GlProgram* prog = shaders_.forShader(mat.shader());
        // The material's shader must accept the projector matrix; otherwise the built-in decal
        // program takes its place.
        if (!prog || prog->location("u_projector") < 0) prog = shaders_.get("projector_decal");
        if (!prog) continue;
        const Mat4 toBox = pr->worldToProjectorMatrix();
        if (!scissorToBox(toBox, viewProj)) continue;
        const Vec3 dir = pr->transform().forward();
        for (const Item* it = begin; it != end; ++it) {
            if (it->sprite || !pr->projectsOn(it->renderer->gameObject().layer)) continue;
            // A copy keeps the mesh, model and index range, while the original item stays as it is
            // for the next projector.
            Item decal = *it;
            decal.program = prog;
            decal.material = &mat;
            decal.decal = true;
            glUseProgram(prog->id());  // uniforms belong to the program: these hold for drawItem
            setMat4(*prog, "u_projector", toBox);
            if (const GLint loc = prog->location("u_projectorDir"); loc >= 0)
                glUniform3f(loc, dir.x, dir.y, dir.z);
            drawItem(decal, viewProj, cameraPos);
        }
    }
    // The box scissor would otherwise cut the particles drawn next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Limits drawing to the screen bounds of the projector's box. Returns false only when those bounds
// miss the area, so the caller can skip the projector; when they cannot be found, it turns the
// scissor off and returns true.
bool SceneDrawer::scissorToBox(const Mat4& worldToBox, const Mat4& viewProj) const {
    const int width = area_.width, height = area_.height;
    // The picture covers only the screen bounds of its box: the mesh drawn again is cut to them.
    const Mat4 boxToClip = viewProj * glm::inverse(worldToBox);
    Vec2 lo(1e30f), hi(-1e30f);
    for (int k = 0; k < 8; ++k) {
        // The projector's box is the unit cube from 0 to 1 in its own space; the bits of k pick
        // the corner.
        const Vec4 c = boxToClip * Vec4(float(k & 1), float((k >> 1) & 1), float((k >> 2) & 1), 1.0f);
        if (c.w <= 1e-6f) {  // a corner behind the camera: no bounds worth trusting
            glDisable(GL_SCISSOR_TEST);
            return true;
        }
        const Vec2 ndc = Vec2(c) / c.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    // One pixel of margin guards against rounding: ndc -0.5 to 0.5 on a width of 800 gives 200 and
    // 600, widened to 199 and 601, then kept inside the area.
    const int x0 = std::max(0, int(std::floor((lo.x * 0.5f + 0.5f) * float(width))) - 1);
    const int y0 = std::max(0, int(std::floor((lo.y * 0.5f + 0.5f) * float(height))) - 1);
    const int x1 = std::min(width, int(std::ceil((hi.x * 0.5f + 0.5f) * float(width))) + 1);
    const int y1 = std::min(height, int(std::ceil((hi.y * 0.5f + 0.5f) * float(height))) + 1);
    if (x1 <= x0 || y1 <= y0) return false;  // off the screen
    glEnable(GL_SCISSOR_TEST);
    // The scissor box is in window pixels, so the area's own corner is added.
    glScissor(area_.x + x0, area_.y + y0, x1 - x0, y1 - y0);
    return true;
}

// Turns the particles this camera may see into camera-facing quads, sorted over all clouds
// together, and draws them in one call. Blending and depth state come from drawCamera.
void SceneDrawer::drawParticles(const Camera& cam, const Mat4& viewProj) {
    const Vec3 right = cam.transform().right(), up = cam.transform().up(), fwd = cam.transform().forward();
    const Vec3 camPos = cam.transform().position();
    struct Sprite {
        const Particle* p;
        float depth;
    };
    std::vector<Sprite> list;
    for (const ParticleSim::Cloud& c : particles_.clouds()) {
        if (!visibleTo(cam.cullingMask(), c.layer)) continue;
        // Measured along the view direction, not as straight distance. The pointers stay good
        // because the clouds do not change while the list is in use.
        for (const Particle& p : *c.particles) list.push_back({&p, glm::dot(p.position - camPos, fwd)});
    }
    if (list.empty()) return;
    std::sort(list.begin(), list.end(), [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });

    std::vector<float> verts;
    // Four corners of 12 floats are 48 floats a particle.
    verts.reserve(list.size() * 48);
    for (const Sprite& s : list) {
        const Particle& p = *s.p;
        // Half the size each way from the centre, along the camera's own axes, so the quad faces
        // the view.
        const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const float a = p.color.a * p.alpha();
        const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                 p.position - r + u};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
            verts.insert(verts.end(), {corners[k].x, corners[k].y, corners[k].z, 0, 0, -1, uvs[k].x, uvs[k].y,
                                       p.color.r, p.color.g, p.color.b, a});
    }
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(),
                 GL_STREAM_DRAW);
    // The index pattern never changes, so it is rebuilt only when the list outgrows it, and at
    // least doubled: 101 particles on a capacity of 100 give 200 quads, 1200 indices.
    if (list.size() > particleCapacity_) {
        particleCapacity_ = std::max(list.size(), particleCapacity_ * 2);
        std::vector<uint32_t> idx;
        idx.reserve(particleCapacity_ * 6);
        // Six indices a quad, in the sprite quad's winding: q = 1 gives 4, 6, 5, 4, 7, 6.
        for (uint32_t q = 0; q < particleCapacity_; ++q)
            idx.insert(idx.end(), {4 * q, 4 * q + 2, 4 * q + 1, 4 * q, 4 * q + 3, 4 * q + 2});
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
                     idx.data(), GL_STATIC_DRAW);
        setupAttributes();
    }
    GlProgram* p = shaders_.forShader(defaultParticle_.shader());
    if (!p) return;
    glUseProgram(p->id());
    setMat4(*p, "u_viewProj", viewProj);
    applyValues(*p, {nullptr, nullptr, &defaultParticle_, &shaderGlobals().values()}, textures_);
    glDisable(GL_CULL_FACE);
    shaders_.drawStates().note(*p);
    // Draws only the front part of the index buffer, which may hold more quads than there are
    // particles.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.size() * 6), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

// Frees GL buffers nobody needs any more. A mesh's stay as long as the mesh lives, seen or not; a
// blend's go as soon as a draw passes without them. The used marks are reset here for the next
// draw.
void SceneDrawer::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    for (auto it = blends_.begin(); it != blends_.end();) {
        // blendedBuffers runs before the view test, so a renderer merely off screen keeps its
        // buffers, while one that is disabled or gone loses them.
        if (!it->second.used || !it->second.renderer) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = blends_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine::gles
