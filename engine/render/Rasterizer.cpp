/*
 * Draws a camera's meshes and sprites into a texture in software. A draw first applies the
 * camera's clear, then turns the visible renderers into a flat list of items over one shared array
 * of clip-space vertices. It sorts that list into an opaque part followed by a blended part, and
 * hands each item to a shading function that runs the raster loop. Projectors come last and redraw
 * opaque mesh items from the vertices already transformed. The item, vertex and blend-shape
 * buffers are members refilled as work proceeds, so one object serves one draw at a time.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadingLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {

// The window's sprite quad: x-y plane, uv (0, 0) at the lower left, two triangles.
constexpr Vec3 kQuadCorners[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
constexpr Vec2 kQuadUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Indices count from the item's own first vertex, so the same six serve every sprite wherever its
// corners land in the vertex array.
constexpr uint32_t kQuadIndices[6] = {0, 2, 1, 0, 3, 2};

// A layer outside 0..31 has no bit in the mask and would make the shift undefined, so only the
// everything mask (-1) shows it. Mask 5 shows layers 0 and 2.
bool visibleTo(int cullingMask, int layer) {
    if (layer < 0 || layer > 31) return cullingMask == -1;
    return (static_cast<uint32_t>(cullingMask) >> static_cast<uint32_t>(layer)) & 1u;
}

}  // namespace

void Rasterizer::draw(const Camera& camera, RenderTexture& target, const std::vector<Renderer*>& renderers,
                      const std::vector<Projector*>& projectors) {
    pixels_ = 0;
    switch (camera.clearFlags()) {
        case ClearFlags::Skybox:  // the sky is the window's; a texture clears to the background
        case ClearFlags::SolidColor:
            target.fill(camera.backgroundColor());
            target.clearDepth();
            break;
        case ClearFlags::Depth:
            target.clearDepth();
            break;
        case ClearFlags::Nothing:
            break;
    }

    // Clearing has already happened, so a camera that sees nothing still leaves a cleared target.
    collect(camera, renderers);
    if (items_.empty()) return;

    // The split stays valid through both sorts, since each works inside its own half, and the
    // projector loop below relies on it to find the opaque items.
    const auto split = std::stable_partition(
        items_.begin(), items_.end(), [](const Item& i) { return i.queue < renderqueue::Transparent - 500; });
    std::stable_sort(items_.begin(), split, [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.depth < b.depth;
    });
    // Blending reads what is already in the target, so order decides the picture here: queue, then
    // sortingOrder, then larger view z first. Full ties keep the order of the renderers passed in.
    std::stable_sort(split, items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });

    ShadingLibrary& library = shadingLibrary();
    const ShaderProperties& globals = shaderGlobals().values();
    const std::string& replacement = camera.replacementShader();
    // A replacement changes only the function: each item still supplies its own material, property
    // block and tint. It also turns the projectors off further down.
    const ShadingFunction replaced = replacement.empty() ? nullptr : library.get(replacement);
    const raster::Target out{target.data(), target.hasDepthBuffer() ? target.depthBuffer().data() : nullptr,
                             target.width(), target.height()};
    // Only the rows drawn on count as changed, so that a reader of the target may read those alone.
    int firstRow = 1 << 30, lastRow = -1;
    auto drawItem = [&](const Item& item) {
        ShaderValues values(&item.renderer->propertyBlock(), *item.material, &globals);
        values.setTint(item.tint);
        if (item.picture) values.setMainTextureOverride(sampling::View::of(*item.picture));
        const ShadingFunction shade = replaced ? replaced : library.get(item.material->shader());
        raster::Job job;
        job.target = out;
        job.vertices = vertices_.data() + item.vertexStart;
        job.vertexCount = item.vertexCount;
        job.indices = item.indices;
        job.indexCount = item.indexCount;
        // Sprites show from both sides, so addSprite need not work out whether its matrix mirrors.
        job.cullBack = !item.sprite;
        job.mirrored = item.mirrored;
        shade(job, values);
        pixels_ += job.pixels;
        // A job that wrote nothing still has its first row above its last, so merging it leaves
        // the range unchanged.
        firstRow = std::min(firstRow, job.firstRow);
        lastRow = std::max(lastRow, job.lastRow);
    };
    for (const Item& item : items_) drawItem(item);
    if (!replaced)
        for (const Projector* p : projectors) {
            if (!p->isActiveAndEnabled()) continue;
            // A mesh has one item per drawn submesh, so a projector visits each of them
            // separately.
            for (auto it = items_.begin(); it != split; ++it)
                if (!it->sprite && p->projectsOn(it->renderer->gameObject().layer))
                    project(*p, *it, out, firstRow, lastRow);
        }
    if (pixels_ > 0) target.markRowsChanged(firstRow, lastRow);
}

void Rasterizer::collect(const Camera& camera, const std::vector<Renderer*>& renderers) {
    items_.clear();
    vertices_.clear();
    const Mat4 view = camera.worldToCameraMatrix();
    const Mat4 viewProj = camera.projectionMatrix() * view;
    const int mask = camera.cullingMask();
    for (Renderer* r : renderers) {
        if (!r->isActiveAndEnabled() || !visibleTo(mask, r->gameObject().layer)) continue;
        if (auto* m = dynamic_cast<MeshRenderer*>(r))
            addMesh(*m, viewProj, view);
        else if (auto* s = dynamic_cast<SpriteRenderer*>(r))
            addSprite(*s, viewProj, view);
    }
}

// Transforms the mesh's vertices once, then adds an item per submesh, all sharing that range.
// Items keep a start index rather than a pointer because the vertex array may reallocate as later
// renderers are added.
void Rasterizer::addMesh(MeshRenderer& r, const Mat4& viewProj, const Mat4& view) {
    const std::shared_ptr<Mesh>& mesh = r.sharedMesh();
    if (!mesh || mesh->triangles().empty() || mesh->vertices().empty()) return;
    const std::vector<Vec3>* positions = &mesh->vertices();
    if (r.blendShapesActive() && mesh->blendShapeCount() > 0) {
        // The blended arrays are scratch space that the next blended mesh overwrites, so the
        // positions must be used up before returning.
        mesh->blended(r.blendShapeWeights(), blendedPositions_, blendedNormals_);
        positions = &blendedPositions_;
    }
    const Mat4 model = r.transform().localToWorldMatrix();
    const Mat4 mvp = viewProj * model;
    const auto& uv = mesh->uv();
    const auto& colors = mesh->colors();
    const auto start = static_cast<uint32_t>(vertices_.size());
    const size_t n = positions->size();
    vertices_.resize(vertices_.size() + n);
    raster::Vertex* out = vertices_.data() + start;
    for (size_t i = 0; i < n; ++i) {
        out[i].clip = mvp * Vec4((*positions)[i], 1.0f);
        out[i].uv = i < uv.size() ? uv[i] : Vec2(0.0f);
        out[i].color = i < colors.size() ? colors[i] : Color::white();
    }

    // Sorting uses the object's origin alone, so all its submeshes share one depth however far
    // they extend.
    const float depth = Vec3(view * model[3]).z;
    // Scale (-1, 1, 1) gives a negative determinant and swaps the winding; (-1, -1, 1) is only a
    // rotation and does not.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    const auto& materials = r.sharedMaterials();
    for (size_t i = 0; i < mesh->subMeshes().size(); ++i) {
        // With no materials at all, every submesh gets the default one; with a list that is too
        // short or has an empty slot, the submeshes left without are not drawn.
        const Material* mat =
            i < materials.size() ? materials[i].get() : (materials.empty() ? &defaultLit_ : nullptr);
        if (!mat) continue;
        const SubMesh& sm = mesh->subMeshes()[i];
        Item it;
        it.renderer = &r;
        it.material = mat;
        it.queue = mat->renderQueue();
        it.sortingOrder = r.sortingOrder;
        it.depth = depth;
        it.mirrored = mirrored;
        it.vertexStart = start;
        it.vertexCount = static_cast<uint32_t>(n);
        it.indices = mesh->triangles().data() + sm.indexStart;
        it.indexCount = sm.indexCount;
        it.tint = Color::white();
        items_.push_back(it);
    }
}

void Rasterizer::addSprite(SpriteRenderer& s, const Mat4& viewProj, const Mat4& view) {
    const auto& materials = s.sharedMaterials();
    const Material* mat = !materials.empty() && materials.front() ? materials.front().get() : &defaultSprite_;
    const Texture2D* picture = s.sprite.empty() ? nullptr : textureLibrary().find(s.sprite);
    const Vec2 size = s.worldSize(picture ? picture->width() : 0, picture ? picture->height() : 0);
    // Read right to left: scale the unit quad, shift it so the pivot sits at the origin, then
    // place it. Pivot (0, 0) with size (2, 1) shifts by (1, 0.5), which puts the lower left corner
    // on the object's origin.
    const Mat4 model = s.transform().localToWorldMatrix() *
                       glm::translate(Mat4(1.0f), Vec3((Vec2(0.5f) - s.pivot) * size, 0.0f)) *
                       glm::scale(Mat4(1.0f), Vec3(size, 1.0f));
    const Mat4 mvp = viewProj * model;
    const Vec2 flipScale(s.flipX ? -1.0f : 1.0f, s.flipY ? -1.0f : 1.0f);
    // A flip mirrors the texture coordinates, not the corners: u becomes 1 - u, so 0 and 1 trade
    // places.
    const Vec2 flipOffset(s.flipX ? 1.0f : 0.0f, s.flipY ? 1.0f : 0.0f);
    const auto start = static_cast<uint32_t>(vertices_.size());
    for (int k = 0; k < 4; ++k)
        vertices_.push_back(
            {mvp * Vec4(kQuadCorners[k], 1.0f), kQuadUv[k] * flipScale + flipOffset, Color::white()});
    Item it;
    it.renderer = &s;
    it.material = mat;
    it.queue = mat->renderQueue();
    it.sortingOrder = s.sortingOrder;
    // This matrix includes the pivot shift, so the depth is that of the picture's centre, not of
    // the object's origin.
    it.depth = Vec3(view * model[3]).z;
    it.sprite = true;
    it.vertexStart = start;
    it.vertexCount = 4;
    it.indices = kQuadIndices;
    it.indexCount = 6;
    it.tint = s.color;
    it.picture = picture;
    items_.push_back(it);
}

// The item must come from addMesh: the cast is unchecked and the mesh is taken to exist. The
// caller filters out sprites.
void Rasterizer::project(const Projector& projector, const Item& item, const raster::Target& out,
                         int& firstRow, int& lastRow) {
    auto& mr = static_cast<MeshRenderer&>(*item.renderer);
    const std::shared_ptr<Mesh>& mesh = mr.sharedMesh();
    const std::vector<Vec3>* positions = &mesh->vertices();
    const std::vector<Vec3>* normals = &mesh->normals();
    if (mr.blendShapesActive() && mesh->blendShapeCount() > 0) {
        // Blended again because the scratch arrays may hold another mesh by now.
        mesh->blended(mr.blendShapeWeights(), blendedPositions_, blendedNormals_);
        positions = &blendedPositions_;
        normals = &blendedNormals_;
    }
    const Mat4 model = mr.transform().localToWorldMatrix();
    const Mat4 toBox = projector.worldToProjectorMatrix() * model;
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // normal (1, 1, 0) becomes (0.5, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const Vec3 towards = -projector.transform().forward();
    const raster::Vertex* drawn = vertices_.data() + item.vertexStart;
    projected_.resize(item.vertexCount);
    for (size_t i = 0; i < item.vertexCount; ++i) {
        const Vec3 box(toBox * Vec4((*positions)[i], 1.0f));
        const Vec3 n = i < normals->size() ? normalMatrix * (*normals)[i] : Vec3(0.0f);
        const float len = glm::length(n);
        // 1 means facing the projector squarely, 0 edge-on, negative turned away; a missing or
        // zero normal counts as edge-on.
        const float facing = len > 0.0f ? glm::dot(n / len, towards) : 0.0f;
        // Reusing the drawn clip positions with the same indices reproduces the same depths, which
        // the raster loop's less-or-equal test lets through. Box x and y travel as uv, box z as
        // red and facing as green.
        projected_[i] = {drawn[i].clip, Vec2(box), Color{box.z, facing, 0.0f, 1.0f}};
    }
    const Material& material = projector.material() ? *projector.material() : defaultDecal_;
    ShaderValues values(nullptr, material, &shaderGlobals().values());
    raster::Job job;
    job.target = out;
    job.vertices = projected_.data();
    job.vertexCount = projected_.size();
    job.indices = item.indices;
    job.indexCount = item.indexCount;
    job.mirrored = item.mirrored;
    shadingLibrary().get(material.shader())(job, values);
    pixels_ += job.pixels;
    firstRow = std::min(firstRow, job.firstRow);
    lastRow = std::max(lastRow, job.lastRow);
}

}  // namespace engine
