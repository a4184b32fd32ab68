/*
 * Stores and edits triangle meshes, and puts off making the contents of deferred ones until they
 * are needed. Methods that touch the contents call ready() first, which runs a pending maker once,
 * so an edit lands on finished data and is not overwritten by a later make. Edits end in touch(),
 * which raises the version that the renderer's upload check relies on. Vertices should be in place
 * before blend shapes are added, because shapes are checked against the vertex count at that
 * moment.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

// Takes the source's version along with its contents, unlike copyFrom, which counts the copy as an
// edit of this mesh. The version is read after copyContents, since making a deferred source
// changes it. A maker still pending here is dropped unrun, as its result would be replaced anyway.
Mesh& Mesh::operator=(const Mesh& other) {
    if (&other == this) return *this;
    copyContents(other);
    version_ = other.version_;
    pending_ = nullptr;
    return *this;
}

void Mesh::copyContents(const Mesh& other) {
    other.ready();
    name = other.name;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    uv_ = other.uv_;
    colors_ = other.colors_;
    triangles_ = other.triangles_;
    subMeshes_ = other.subMeshes_;
    blendShapes_ = other.blendShapes_;
}

std::shared_ptr<Mesh> Mesh::deferred(std::string name, std::function<Mesh()> make) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->pending_ = std::move(make);
    return mesh;
}

void Mesh::makePending() const {
    // Only meshes made by deferred() are pending, and those are never const objects.
    auto& self = const_cast<Mesh&>(*this);
    // The maker is taken out before it runs, so ready() sees nothing pending from here on and
    // cannot start it a second time.
    const std::function<Mesh()> make = std::move(self.pending_);
    self.pending_ = nullptr;
    Mesh made = make();
    // The maker may itself return a deferred mesh, whose lists would still be empty without this.
    made.ready();
    self.vertices_ = std::move(made.vertices_);
    self.normals_ = std::move(made.normals_);
    self.uv_ = std::move(made.uv_);
    self.colors_ = std::move(made.colors_);
    self.triangles_ = std::move(made.triangles_);
    self.subMeshes_ = std::move(made.subMeshes_);
    self.blendShapes_ = std::move(made.blendShapes_);
    // Adding keeps the version growing: a mesh built with four setter calls has version 5, and a
    // fresh deferred mesh at 1 then ends at 6. The name given to deferred() stays.
    self.version_ += made.version_;
}

void Mesh::setVertices(std::vector<Vec3> v) {
    ready();
    vertices_ = std::move(v);
    touch();
}

void Mesh::setNormals(std::vector<Vec3> n) {
    ready();
    normals_ = std::move(n);
    touch();
}

void Mesh::setUv(std::vector<Vec2> uv) {
    ready();
    uv_ = std::move(uv);
    touch();
}

void Mesh::setColors(std::vector<Color> c) {
    ready();
    colors_ = std::move(c);
    touch();
}

void Mesh::setTriangles(std::vector<uint32_t> indices) {
    ready();
    // Drops a trailing incomplete triangle: 7 indices become 6. An empty list leaves no sub-mesh
    // at all.
    indices.resize(indices.size() / 3 * 3);
    triangles_ = std::move(indices);
    subMeshes_.clear();
    if (!triangles_.empty()) subMeshes_.push_back({0, static_cast<uint32_t>(triangles_.size())});
    touch();
}

void Mesh::addSubMesh(const std::vector<uint32_t>& indices) {
    ready();
    const auto start = static_cast<uint32_t>(triangles_.size());
    const size_t count = indices.size() / 3 * 3;
    triangles_.insert(triangles_.end(), indices.begin(),
                      indices.begin() + static_cast<std::ptrdiff_t>(count));
    // Added even when the count is 0, so the position of each sub-mesh still matches its material
    // slot.
    subMeshes_.push_back({start, static_cast<uint32_t>(count)});
    touch();
}

bool Mesh::addBlendShape(BlendShape shape) {
    ready();
    // blended() indexes the offsets by vertex without checking, so the sizes are matched here.
    if (shape.deltaVertices.size() != vertices_.size()) return false;
    if (!shape.deltaNormals.empty() && shape.deltaNormals.size() != vertices_.size()) return false;
    blendShapes_.push_back(std::move(shape));
    touch();
    return true;
}

int Mesh::blendShapeIndex(std::string_view shapeName) const {
    ready();
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

void Mesh::blended(const std::vector<float>& weights, std::vector<Vec3>& outVertices,
                   std::vector<Vec3>& outNormals) const {
    ready();
    outVertices = vertices_;
    outNormals = normals_;
    bool normalsMoved = false;
    // Weights beyond the last shape are ignored.
    const size_t n = std::min(weights.size(), blendShapes_.size());
    for (size_t s = 0; s < n; ++s) {
        // A weight of 50 gives 0.5, so an offset of (0, 2, 0) moves the vertex up by 1. Weights
        // are not clamped, so 150 overshoots and negative ones push the other way.
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) continue;
        const BlendShape& shape = blendShapes_[s];
        for (size_t i = 0; i < outVertices.size(); ++i) outVertices[i] += shape.deltaVertices[i] * w;
        if (!shape.deltaNormals.empty() && outNormals.size() == outVertices.size()) {
            for (size_t i = 0; i < outNormals.size(); ++i) outNormals[i] += shape.deltaNormals[i] * w;
            normalsMoved = true;
        }
    }
    if (normalsMoved)
        for (Vec3& nrm : outNormals) {
            const float len = glm::length(nrm);
            // Normals that cancel to almost nothing are left as they are rather than divided by
            // zero.
            if (len > 1e-12f) nrm /= len;
        }
}

void Mesh::recalculateNormals() {
    ready();
    std::vector<Vec3> sum(vertices_.size(), Vec3(0.0f));
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // The cross product's length is twice the area: larger faces pull harder.
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sum[a] += face;
        sum[b] += face;
        sum[c] += face;
    }
    for (Vec3& nrm : sum) {
        const float len = glm::length(nrm);
        // A vertex that no valid triangle uses, or whose faces cancel out, gets an upward normal.
        nrm = len > 1e-12f ? nrm / len : Vec3(0.0f, 1.0f, 0.0f);
    }
    normals_ = std::move(sum);
    touch();
}

Bounds Mesh::bounds() const {
    ready();
    if (vertices_.empty()) return {};
    Bounds b{vertices_.front(), vertices_.front()};
    for (const Vec3& v : vertices_) {
        b.min = glm::min(b.min, v);
        b.max = glm::max(b.max, v);
    }
    return b;
}

void Mesh::copyFrom(const Mesh& other) {
    if (&other == this) return;
    // Uses up a maker pending on this mesh first; left in place, it would replace the copied data
    // at the next read.
    ready();
    copyContents(other);
    touch();
}

void Mesh::append(const Mesh& other, const Mat4& transform, bool keepSubMeshes) {
    ready();
    other.ready();
    const auto base = static_cast<uint32_t>(vertices_.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them. The transform must therefore be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // Keep the optional channels aligned with the vertices when either side lacks them.
    const bool withNormals = !other.normals_.empty() || !normals_.empty();
    const bool withUv = !other.uv_.empty() || !uv_.empty();
    const bool withColors = !other.colors_.empty() || !colors_.empty();
    if (withNormals) normals_.resize(base, Vec3(0.0f, 1.0f, 0.0f));
    if (withUv) uv_.resize(base, Vec2(0.0f));
    if (withColors) colors_.resize(base, Color::white());
    for (size_t i = 0; i < other.vertices_.size(); ++i) {
        vertices_.push_back(Vec3(transform * Vec4(other.vertices_[i], 1.0f)));
        if (withNormals)
            normals_.push_back(i < other.normals_.size() ? glm::normalize(normalMatrix * other.normals_[i])
                                                         : Vec3(0.0f, 1.0f, 0.0f));
        if (withUv) uv_.push_back(i < other.uv_.size() ? other.uv_[i] : Vec2(0.0f));
        if (withColors) colors_.push_back(i < other.colors_.size() ? other.colors_[i] : Color::white());
    }
    for (const SubMesh& sm : other.subMeshes_) {
        const auto start = static_cast<uint32_t>(triangles_.size());
        // Indices shift by the vertices already here: with 4 of them, index 2 of the other mesh
        // becomes 6.
        for (uint32_t i = 0; i < sm.indexCount; ++i)
            triangles_.push_back(base + other.triangles_[sm.indexStart + i]);
        if (keepSubMeshes || subMeshes_.empty())
            subMeshes_.push_back({start, sm.indexCount});
        else
            subMeshes_.back().indexCount += sm.indexCount;
    }
    blendShapes_.clear();
    touch();
}

void Mesh::clear() {
    ready();
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    subMeshes_.clear();
    blendShapes_.clear();
    touch();
}

}  // namespace engine
