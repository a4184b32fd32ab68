#pragma once
// A triangle mesh: positions, normals, texture coordinates, vertex colours and triangles, split into
// sub-meshes (one material slot each), with optional blend shapes (per-vertex offsets that a renderer
// mixes in by weight). Shared between renderers through std::shared_ptr; edits bump version() so the
// window backend re-uploads it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

/// A morph target: offsets added to the base vertices, scaled by weight / 100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaVertices;
    /// Empty, or one offset a vertex.
    std::vector<Vec3> deltaNormals;
};

/// A run of the index list drawn with one material slot.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    /// A copy holds the source's contents (made first when the source is deferred).
    Mesh(const Mesh& other) { *this = other; }
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) = default;
    Mesh& operator=(Mesh&&) = default;

    /// A shared mesh whose contents `make` gives the first time anything reads or edits them. A
    /// level shares big meshes that a headless run never reads (a tiled wall, every look of every
    /// customer); making them only when drawn keeps them out of its start. `make` must give the
    /// same mesh whenever it is called: it may depend on nothing that changes.
    static std::shared_ptr<Mesh> deferred(std::string name, std::function<Mesh()> make);

    std::string name;

    const std::vector<Vec3>& vertices() const {
        ready();
        return vertices_;
    }
    const std::vector<Vec3>& normals() const {
        ready();
        return normals_;
    }
    const std::vector<Vec2>& uv() const {
        ready();
        return uv_;
    }
    const std::vector<Color>& colors() const {
        ready();
        return colors_;
    }
    /// Three indices a triangle; a triangle is front-facing when its corners run clockwise as seen
    /// from the front (left-handed), so cross(b - a, c - a) points out of the front.
    const std::vector<uint32_t>& triangles() const {
        ready();
        return triangles_;
    }

    void setVertices(std::vector<Vec3> v);
    /// Empty, or one a vertex.
    void setNormals(std::vector<Vec3> n);
    void setUv(std::vector<Vec2> uv);
    void setColors(std::vector<Color> c);
    /// Replaces every triangle and leaves one sub-mesh holding them all.
    void setTriangles(std::vector<uint32_t> indices);
    /// Appends a sub-mesh made of these triangles (indices into the shared vertex list).
    void addSubMesh(const std::vector<uint32_t>& indices);
    /// At least one once triangles exist.
    const std::vector<SubMesh>& subMeshes() const {
        ready();
        return subMeshes_;
    }
    int subMeshCount() const { return static_cast<int>(subMeshes().size()); }

    // ---- blend shapes --------------------------------------------------------------------------
    /// Adds a shape; deltaVertices must have one offset a vertex (false and nothing added otherwise).
    bool addBlendShape(BlendShape shape);
    int blendShapeCount() const { return static_cast<int>(blendShapes().size()); }
    const std::vector<BlendShape>& blendShapes() const {
        ready();
        return blendShapes_;
    }
    /// Index of the shape with this name, or -1.
    int blendShapeIndex(std::string_view shapeName) const;
    /// Base positions plus each shape's offsets × weight / 100 (weights on the 0..100 scale; a
    /// missing weight counts 0). Normals likewise, renormalised, when the shapes carry them.
    void blended(const std::vector<float>& weights, std::vector<Vec3>& outVertices,
                 std::vector<Vec3>& outNormals) const;

    // ---- derived -------------------------------------------------------------------------------
    /// Smooth normals from the triangles (area-weighted face normals summed at each vertex).
    void recalculateNormals();
    Bounds bounds() const;
    /// Copies another mesh's data into this one (a new version).
    void copyFrom(const Mesh& other);
    /// Appends `other`'s vertices and triangles, placed by `transform`: into this mesh's last
    /// sub-mesh, or with `keepSubMeshes` as sub-meshes of their own (one material slot each).
    /// Blend shapes are dropped, since they no longer match the vertex list.
    void append(const Mesh& other, const Mat4& transform = Mat4(1.0f), bool keepSubMeshes = false);
    void clear();

    /// Changes with every edit; the window backend compares it to what it uploaded.
    uint64_t version() const {
        ready();
        return version_;
    }
    size_t vertexCount() const { return vertices().size(); }
    size_t triangleCount() const { return triangles().size() / 3; }

private:
    void touch() { ++version_; }
    /// Makes a deferred mesh's contents, once, before they are used.
    void ready() const {
        if (pending_) makePending();
    }
    void makePending() const;
    /// Every field but the version and a maker still pending (made first, in other).
    void copyContents(const Mesh& other);

    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<uint32_t> triangles_;
    std::vector<SubMesh> subMeshes_;
    std::vector<BlendShape> blendShapes_;
    uint64_t version_ = 1;
    mutable std::function<Mesh()> pending_;
};

}  // namespace engine
