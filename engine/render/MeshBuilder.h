#pragma once
// Procedural meshes for content built in code. Every mesh comes with normals and texture
// coordinates, is centred on its origin unless said otherwise, and has clockwise front faces
// (left-handed), so the window backend's back-face culling shows its outside. Sizes in world units.

#include <functional>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    /// A box with flat faces; uv 0..1 on each face.
    static Mesh box(const Vec3& size);
    /// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side)
    /// in `segments` steps per quarter turn; smooth normals across the rounding.
    static Mesh roundedBox(const Vec3& size, float radius, int segments = 4);
    /// A UV sphere: `longitude` segments around y, `latitude` from pole to pole.
    static Mesh sphere(float radius, int longitude = 32, int latitude = 16);
    /// A cylinder along y with flat caps (optional); smooth sides.
    static Mesh cylinder(float radius, float height, int segments = 32, bool caps = true);
    /// `profile` points (x = distance from the y axis, y = height), bottom to top, revolved once
    /// around y in `segments` steps; a point at x = 0 closes the shape there. u runs around, v along
    /// the profile (by length).
    static Mesh lathe(const std::vector<Vec2>& profile, int segments = 32);
    /// A lathe profile rounded through `points`: a curve through every one of them (centripetal
    /// Catmull-Rom, which neither overshoots nor loops between uneven points) in `steps` pieces
    /// between each two. An end on the y axis leaves it at right angles, so that the lathe closes
    /// there in a dome rather than a point; a repeated point stays a hard edge.
    static std::vector<Vec2> smoothProfile(const std::vector<Vec2>& points, int steps = 4);
    /// The top of a sphere, centred on its origin, down to an edge that may dip and rise around it:
    /// `reach(angle)` gives, for an angle around y (radians from +x towards +z), how far the cap
    /// reaches from its top, as an angle (0 to pi). The edge is one clean line of `longitude`
    /// pieces, `latitude` rows down to it; with `lip` it turns in by that much towards the centre,
    /// so that a cap laid over a slightly smaller sphere shows its thickness rather than a gap.
    /// Smooth normals; u runs around, v down.
    static Mesh sphereCap(float radius, const std::function<float(float)>& reach, int longitude = 48,
                          int latitude = 12, float lip = 0.0f);
    /// A round tube of `radius` along the polyline `path` (a cord, a thread), in `segments` steps
    /// around, with flat ends (optional). Its cross-section turns with the path without twisting;
    /// u runs around, v along the path (by length).
    static Mesh tube(const std::vector<Vec3>& path, float radius, int segments = 8, bool caps = true);
    /// A flat shape: the closed `outline` (x-y, either winding, no self-crossings) made `depth` thick
    /// along z, front cap at -depth/2 (towards a camera looking along +z). `bevel` rounds the cap edges
    /// in `bevelSegments` steps (0 for square edges; clamped to under half the depth).
    static Mesh extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0.0f,
                        int bevelSegments = 3);
    /// A flat rectangle in the x-z plane facing +y, split into `subdivisions` × `subdivisions` cells.
    static Mesh plane(float width, float length, int subdivisions = 1);
    /// A flat rectangle in the x-y plane facing -z; uv (0, 0) at its lower left corner.
    static Mesh quad(float width, float height);

    /// Triangle indices for a simple polygon (ear clipping), counter-clockwise or clockwise; empty
    /// when it has fewer than three points. The triangles keep the polygon's own winding.
    static std::vector<uint32_t> triangulate(const std::vector<Vec2>& polygon);
};

}  // namespace engine
