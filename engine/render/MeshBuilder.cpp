/*
 * Generates the vertices, normals, texture coordinates and triangles of basic shapes: boxes,
 * spheres, cylinders, lathed profiles, tubes, extrusions and flat sheets. Each shape method adds
 * points to a Builder, joins them by index and calls finish(), which moves the lists into a Mesh.
 * Builder decides the winding from the vertex normals, so a shape must supply outward normals but
 * may list corners in either direction. Round shapes repeat their first column at the end, so that
 * the texture coordinate can run from 0 to 1 without jumping back at the seam. smoothProfile makes
 * denser profiles in the form that lathe reads, and extrude fills its caps with triangulate.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

/// Collects vertices and triangles; every triangle is wound so that it faces the way its vertex
/// normals point, which keeps each shape's code free of winding bookkeeping.
struct Builder {
    std::vector<Vec3> v;
    std::vector<Vec3> n;
    std::vector<Vec2> uv;
    std::vector<uint32_t> idx;

    uint32_t add(const Vec3& p, const Vec3& nrm, const Vec2& t) {
        v.push_back(p);
        n.push_back(nrm);
        uv.push_back(t);
        return static_cast<uint32_t>(v.size() - 1);
    }

    // The three vertices must already be added, since both the positions and the normals are read
    // here.
    void tri(uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        const float area2 = glm::dot(face, face);
        // The squared area grows with the fourth power of size, and so does the squared scale
        // term, so the test works alike for tiny and huge shapes. The small constant keeps the
        // limit above zero for points at the origin.
        const Vec3 scale = glm::abs(v[a]) + glm::abs(v[b]) + glm::abs(v[c]) + Vec3(1e-3f);
        if (area2 <= 1e-14f * glm::dot(scale, scale) * glm::dot(scale, scale)) return;  // collapsed (a pole)
        if (glm::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
        idx.insert(idx.end(), {a, b, c});
    }

    // Corners go around the outline, and the split runs from a to c. Where two corners coincide,
    // as at a sphere's pole, one triangle collapses and is dropped while the other stays.
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        tri(a, b, c);
        tri(a, c, d);
    }

    // Moves the lists out, so the Builder is spent afterwards.
    Mesh finish(const char* name) {
        Mesh m(name);
        m.setVertices(std::move(v));
        m.setNormals(std::move(n));
        m.setUv(std::move(uv));
        m.setTriangles(std::move(idx));
        return m;
    }
};

// An outward normal with the two directions in which the face's texture coordinates grow.
struct Face {
    Vec3 normal, u, v;
};

// u and v chosen so textures stand upright on the sides and read left to right from the front.
constexpr Face kFaces[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

// Half the box's extent along an axis, whatever the axis' sign: (-1, 0, 0) with half (2, 1, 1)
// gives 2.
float along(const Vec3& axis, const Vec3& half) {
    return glm::dot(glm::abs(axis), half);
}

/// Coordinates across one axis of a rounded box face: the rounding at each end sampled at equal
/// angles (tan spacing, since the face point is projected onto the rounding's circle).
std::vector<float> roundedAxis(float half, float radius, int segments) {
    const float inner = half - radius;
    std::vector<float> out;
    // Values rise from -half to half. With half 1, radius 0.25 and 2 segments, inner is 0.75 and
    // the result is -1, -0.854, -0.75, 0.75, 0.854, 1; the wide gap in the middle is the flat part
    // of the face.
    for (int k = segments; k >= 0; --k)
        out.push_back(
            -(inner + radius * std::tan(kPi * 0.25f * static_cast<float>(k) / static_cast<float>(segments))));
    for (int k = 0; k <= segments; ++k) {
        const float c =
            inner + radius * std::tan(kPi * 0.25f * static_cast<float>(k) / static_cast<float>(segments));
        if (k == 0 && inner < 1e-6f) continue;  // the two halves meet in one point
        out.push_back(c);
    }
    return out;
}

// Shoelace sum over the closed outline, positive when it runs counter-clockwise with y up: the
// unit square from (0, 0) through (1, 0) gives +1, and reversed it gives -1.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& q = p[i];
        const Vec2& r = p[(i + 1) % p.size()];
        a += q.x * r.y - r.x * q.y;
    }
    return a * 0.5f;
}

float cross2(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Checks which side of each edge the point lies on. Mixed signs mean outside, so the triangle may
// wind either way, and a point exactly on an edge counts as inside.
bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    const float d1 = cross2(b - a, p - a), d2 = cross2(c - b, p - b), d3 = cross2(a - c, p - c);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

}  // namespace

// Each face has four vertices of its own, 24 in all, because shared corners could not carry a flat
// normal for each face. Negative sizes are treated as positive.
Mesh MeshBuilder::box(const Vec3& size) {
    Builder b;
    const Vec3 h = glm::abs(size) * 0.5f;
    for (const Face& f : kFaces) {
        const Vec3 centre = f.normal * along(f.normal, h);
        const Vec3 du = f.u * along(f.u, h), dv = f.v * along(f.v, h);
        const uint32_t a = b.add(centre - du - dv, f.normal, {0, 0});
        const uint32_t c = b.add(centre + du - dv, f.normal, {1, 0});
        const uint32_t d = b.add(centre + du + dv, f.normal, {1, 1});
        const uint32_t e = b.add(centre - du + dv, f.normal, {0, 1});
        b.quad(a, c, d, e);
    }
    return b.finish("Box");
}

Mesh MeshBuilder::roundedBox(const Vec3& size, float radius, int segments) {
    const Vec3 h = glm::abs(size) * 0.5f;
    // A radius above the smallest half extent would turn the inner box inside out; at the limit
    // that side is rounded all the way across.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 1e-6f) {
        Mesh m = box(size);
        m.name = "RoundedBox";
        return m;
    }
    segments = std::max(1, segments);
    const Vec3 inner = h - Vec3(r);
    Builder b;
    for (const Face& f : kFaces) {
        const float hu = along(f.u, h), hv = along(f.v, h);
        const std::vector<float> us = roundedAxis(hu, r, segments), vs = roundedAxis(hv, r, segments);
        const auto base = static_cast<uint32_t>(b.v.size());
        for (const float cv : vs)
            for (const float cu : us) {
                // The point q lies on the sharp box and c is the nearest point of the inner box,
                // so q - c gives the normal and a step of r along it the rounded surface. With
                // half 1 and r 0.25, the corner q (1, 1, 1) has c (0.75, 0.75, 0.75) and ends near
                // 0.894 on each axis. On a flat part only the face's own axis differs, so the
                // vertex stays where q is. The difference is never zero, as q is r outside the
                // inner box along the face normal.
                const Vec3 q = f.normal * along(f.normal, h) + f.u * cu + f.v * cv;
                const Vec3 c = glm::clamp(q, -inner, inner);
                const Vec3 nrm = glm::normalize(q - c);
                b.add(c + nrm * r, nrm, {(cu / hu + 1.0f) * 0.5f, (cv / hv + 1.0f) * 0.5f});
            }
        const auto nu = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (uint32_t i = 0; i + 1 < nu; ++i) {
                const uint32_t a = base + j * nu + i;
                // Grid cells: a + 1 is the next column and a + nu the next row of the same face.
                b.quad(a, a + 1, a + 1 + nu, a + nu);
            }
    }
    return b.finish("RoundedBox");
}

Mesh MeshBuilder::sphere(float radius, int longitude, int latitude) {
    longitude = std::max(3, longitude);
    latitude = std::max(2, latitude);
    Builder b;
    const auto cols = static_cast<uint32_t>(longitude + 1);
    for (int i = 0; i <= latitude; ++i) {
        // Rows climb from the bottom pole at y = -1 to the top one, so v is 0 at the bottom. A
        // pole row holds a full set of columns at one point, which lets every column keep its own
        // u there.
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(latitude);
        const float y = -std::cos(theta), ring = std::sin(theta);
        for (int j = 0; j <= longitude; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(longitude);
            const Vec3 nrm(ring * std::cos(phi), y, ring * std::sin(phi));
            b.add(nrm * radius, nrm,
                  {static_cast<float>(j) / static_cast<float>(longitude),
                   static_cast<float>(i) / static_cast<float>(latitude)});
        }
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(latitude); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(longitude); ++j) {
            const uint32_t a = i * cols + j;
            b.quad(a, a + 1, a + 1 + cols, a + cols);
        }
    return b.finish("Sphere");
}

Mesh MeshBuilder::cylinder(float radius, float height, int segments, bool caps) {
    segments = std::max(3, segments);
    Builder b;
    const float hy = height * 0.5f;
    for (int j = 0; j <= segments; ++j) {
        const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const Vec3 nrm(std::cos(phi), 0.0f, std::sin(phi));
        const float u = static_cast<float>(j) / static_cast<float>(segments);
        // Bottom and top vertices alternate, so column j has its bottom at 2j and its top at 2j +
        // 1; the quads below depend on this order.
        b.add(nrm * radius + Vec3(0, -hy, 0), nrm, {u, 0});
        b.add(nrm * radius + Vec3(0, hy, 0), nrm, {u, 1});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j)
        b.quad(2 * j, 2 * j + 2, 2 * j + 3, 2 * j + 1);
    // Caps repeat the rim positions with vertical normals, which keeps the edge hard. Each cap is
    // its centre followed by segments + 1 rim vertices, so centre + 2 + j still exists for the
    // last j.
    if (caps)
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 nrm(0, side, 0);
            const uint32_t centre = b.add({0, side * hy, 0}, nrm, {0.5f, 0.5f});
            for (int j = 0; j <= segments; ++j) {
                const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
                b.add({radius * std::cos(phi), side * hy, radius * std::sin(phi)}, nrm,
                      {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
            }
            for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j)
                b.tri(centre, centre + 1 + j, centre + 2 + j);
        }
    return b.finish("Cylinder");
}

// Turns a profile around the y axis, x being the radius and y the height. The profile's direction
// decides which side is the front: one that climbs at positive x faces outward, and the same
// points in reverse face inward. Fewer than two points give an empty mesh.
Mesh MeshBuilder::lathe(const std::vector<Vec2>& profile, int segments) {
    segments = std::max(3, segments);
    Builder b;
    if (profile.size() < 2) return b.finish("Lathe");
    const size_t n = profile.size();
    std::vector<float> length(n, 0.0f);
    // Distance along the profile sets v, so the texture is not stretched where points are unevenly
    // spaced.
    for (size_t k = 1; k < n; ++k) length[k] = length[k - 1] + glm::length(profile[k] - profile[k - 1]);
    const float total = length.back() > 0.0f ? length.back() : 1.0f;
    const auto cols = static_cast<uint32_t>(segments + 1);
    for (size_t k = 0; k < n; ++k) {
        // A repeated point makes a hard edge: each copy takes the tangent of its own side.
        const Vec2 prev = k > 0 && profile[k - 1] != profile[k] ? profile[k - 1] : profile[k];
        const Vec2 next = k + 1 < n && profile[k + 1] != profile[k] ? profile[k + 1] : profile[k];
        Vec2 t = next - prev;
        // A point without a usable direction, such as one where the profile doubles straight back,
        // is treated as climbing and faces outward.
        if (glm::dot(t, t) < 1e-12f) t = Vec2(0, 1);
        // The tangent turned a quarter to its right. For (1, 0), (1, 1), (1, 1), (0, 1) the first
        // copy of (1, 1) has tangent (0, 1) and normal (1, 0), and the second has tangent (-1, 0)
        // and normal (0, 1), which gives a hard rim. The zero-length strip between the copies is
        // dropped by tri().
        const Vec2 n2 = glm::normalize(Vec2(t.y, -t.x));
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(phi), s = std::sin(phi);
            b.add({profile[k].x * c, profile[k].y, profile[k].x * s}, {n2.x * c, n2.y, n2.x * s},
                  {static_cast<float>(j) / static_cast<float>(segments), length[k] / total});
        }
    }
    for (uint32_t k = 0; k + 1 < n; ++k)
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            const uint32_t a = k * cols + j;
            b.quad(a, a + 1, a + 1 + cols, a + cols);
        }
    return b.finish("Lathe");
}

namespace {

/// One span of a centripetal Catmull-Rom curve: from p1 (t = 0) to p2 (t = 1).
Vec2 catmullRom(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t) {
    // Knots are spaced by the square root of the distance, which keeps the curve from looping
    // between unevenly spaced points. The lower limit keeps the divisions below away from zero
    // when points coincide.
    const auto knot = [](const Vec2& a, const Vec2& b) {
        return std::max(std::sqrt(glm::length(b - a)), 1e-4f);
    };
    const float t0 = 0.0f, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    const float u = t1 + (t2 - t1) * t;
    // Repeated linear blends: three between neighbouring points, two between those, then one. At u
    // = t1 the blends reduce to p1 and at u = t2 to p2, so adjoining spans meet.
    const Vec2 a1 = p0 * ((t1 - u) / (t1 - t0)) + p1 * ((u - t0) / (t1 - t0));
    const Vec2 a2 = p1 * ((t2 - u) / (t2 - t1)) + p2 * ((u - t1) / (t2 - t1));
    const Vec2 a3 = p2 * ((t3 - u) / (t3 - t2)) + p3 * ((u - t2) / (t3 - t2));
    const Vec2 b1 = a1 * ((t2 - u) / (t2 - t0)) + a2 * ((u - t0) / (t2 - t0));
    const Vec2 b2 = a2 * ((t3 - u) / (t3 - t1)) + a3 * ((u - t1) / (t3 - t1));
    return b1 * ((t2 - u) / (t2 - t1)) + b2 * ((u - t1) / (t2 - t1));
}

/// The point the curve would come from before the end `e` whose neighbour is `q`: across the axis
/// for an end on it (so the curve meets the axis square), straight on for any other end.
Vec2 beyond(const Vec2& e, const Vec2& q) {
    // Mirroring the neighbour puts the two points level with each other, so the curve crosses the
    // axis horizontally and the lathed shape has no peak there.
    if (std::abs(e.x) < 1e-6f) return {-q.x, q.y};
    // The neighbour reflected through the end: e (1, 2) with q (1, 1) gives (1, 3).
    return e * 2.0f - q;
}

}  // namespace

std::vector<Vec2> MeshBuilder::smoothProfile(const std::vector<Vec2>& points, int steps) {
    steps = std::max(1, steps);
    std::vector<Vec2> out;
    // Runs between repeated points are rounded on their own, and meet in the repeated point.
    size_t start = 0;
    // For A, B, B, C with 2 steps the first run gives A, a midpoint, B and the second gives B, a
    // midpoint, C. The doubled B stays in the result, where lathe reads it as a hard edge.
    while (start < points.size()) {
        size_t end = start;
        while (end + 1 < points.size() && points[end + 1] != points[end]) ++end;
        out.push_back(points[start]);  // after the first run, the repeat that makes the hard edge
        for (size_t k = start; k < end; ++k) {
            const Vec2& p1 = points[k];
            const Vec2& p2 = points[k + 1];
            // Neighbours come from the same run only, so the shape beyond a hard edge does not
            // bend the curve on this side.
            const Vec2 p0 = k > start ? points[k - 1] : beyond(p1, p2);
            const Vec2 p3 = k + 1 < end ? points[k + 2] : beyond(p2, p1);
            for (int s = 1; s < steps; ++s)
                out.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(steps)));
            out.push_back(p2);  // exactly through each point
        }
        // The next run starts on the repeat. Further copies are skipped, so a point given three
        // times in the middle still comes out twice.
        start = end + 1;
        while (start + 1 < points.size() && points[start + 1] == points[start]) ++start;
    }
    return out;
}

// Builds the part of a sphere around its top pole, reaching down to an angle that may differ in
// each direction. reach takes the angle around the y axis and returns the angle from the pole,
// both in radians; without it the cap is a hemisphere. A positive lip adds an inward band along
// the edge.
Mesh MeshBuilder::sphereCap(float radius, const std::function<float(float)>& reach, int longitude,
                            int latitude, float lip) {
    longitude = std::max(3, longitude);
    latitude = std::max(1, latitude);
    Builder b;
    const auto cols = static_cast<uint32_t>(longitude + 1);
    std::vector<float> edge(cols);
    for (uint32_t j = 0; j < cols; ++j) {
        // The modulo makes the last column ask for the same angle as the first, so the edge closes
        // exactly.
        const float phi = 2.0f * kPi * static_cast<float>(j % static_cast<uint32_t>(longitude)) /
                          static_cast<float>(longitude);
        // Kept above zero so that the rows do not all fall onto the pole, and at most half a turn,
        // which is the bottom pole.
        edge[j] = std::clamp(reach ? reach(phi) : kPi * 0.5f, 1e-3f, kPi);
    }
    const auto direction = [&](uint32_t j, float theta) {
        const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(longitude);
        return Vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    };
    const bool withLip = lip > 0.0f;
    // The lip takes one more row of the texture: with latitude 4 the edge lies at v = 0.8 and the
    // inside of the lip at 1.
    const float rows = static_cast<float>(latitude + (withLip ? 1 : 0));
    for (int i = 0; i <= latitude; ++i)
        for (uint32_t j = 0; j < cols; ++j) {
            // Each column divides its own reach evenly, so rows follow the shape of the edge
            // instead of staying level.
            const Vec3 d = direction(j, edge[j] * static_cast<float>(i) / static_cast<float>(latitude));
            b.add(d * radius, d,
                  {static_cast<float>(j) / static_cast<float>(longitude), static_cast<float>(i) / rows});
        }
    for (uint32_t i = 0; i < static_cast<uint32_t>(latitude); ++i)
        for (uint32_t j = 0; j + 1 < cols; ++j) {
            const uint32_t a = i * cols + j;
            b.quad(a, a + 1, a + 1 + cols, a + cols);
        }
    if (withLip) {
        // The edge turned in: a band facing on down the sphere, from the edge to `lip` inside it.
        const float inner = std::max(radius - lip, 0.0f);
        const auto base = static_cast<uint32_t>(b.v.size());
        for (int ring = 0; ring < 2; ++ring)
            for (uint32_t j = 0; j < cols; ++j) {
                const Vec3 d = direction(j, edge[j]);
                // A quarter turn further from the pole gives the direction in which the surface
                // was heading at the edge; for a hemisphere this is straight down. The edge
                // vertices are added again to carry this normal, which keeps the rim sharp.
                const Vec3 down = direction(j, edge[j] + 0.5f * kPi);
                b.add(d * (ring == 0 ? radius : inner), down,
                      {static_cast<float>(j) / static_cast<float>(longitude),
                       (rows - 1.0f + static_cast<float>(ring)) / rows});
            }
        for (uint32_t j = 0; j + 1 < cols; ++j)
            b.quad(base + j, base + j + 1, base + j + 1 + cols, base + j + cols);
    }
    return b.finish("SphereCap");
}

// Clips ears: a convex corner with no other remaining point in its triangle is cut off, until
// three points are left. The result indexes the given polygon, and fewer than three points give
// none. The square 0, 1, 2, 3, counter-clockwise, yields (3, 0, 1) and then (1, 2, 3).
std::vector<uint32_t> MeshBuilder::triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> out;
    if (polygon.size() < 3) return out;
    // The sign lets the convexity test work for outlines running either way, and the triangles
    // keep the outline's direction.
    const float orientation = signedArea(polygon) >= 0.0f ? 1.0f : -1.0f;
    std::vector<uint32_t> left(polygon.size());
    for (uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                           ic = left[(i + 1) % left.size()];
            const Vec2 &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
            if (cross2(b - a, c - b) * orientation <= 0.0f) continue;  // reflex or straight corner
            bool empty = true;
            // Points on the triangle's border also block the cut, since insideTriangle counts them
            // as inside.
            for (const uint32_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                if (insideTriangle(polygon[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The scan starts over after each cut, because removing a corner changes its
            // neighbours' angles.
            break;
        }
        if (!clipped) break;  // not a simple polygon: fan out the rest rather than loop forever
    }
    // Emits the last triangle of a normal run too, when exactly three points remain.
    for (size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

Mesh MeshBuilder::tube(const std::vector<Vec3>& path, float radius, int segments, bool caps) {
    segments = std::max(3, segments);
    Builder b;
    std::vector<Vec3> pts;
    // Points closer than this to the last one kept are skipped, as a zero-length segment has no
    // direction to normalise. Fewer than two remaining points give an empty mesh.
    for (const Vec3& p : path)
        if (pts.empty() || glm::length(p - pts.back()) > 1e-6f) pts.push_back(p);
    if (pts.size() < 2) return b.finish("Tube");
    const size_t n = pts.size();
    std::vector<float> length(n, 0.0f);
    for (size_t k = 1; k < n; ++k) length[k] = length[k - 1] + glm::length(pts[k] - pts[k - 1]);
    const float total = length.back();
    // The ring at each point faces along the mean of its two segments; its sideways axis is carried
    // from ring to ring (parallel transport), so the tube does not twist where the path turns.
    auto tangentAt = [&](size_t k) {
        // The first and last points have a single segment, so the other term is zero and the ring
        // stands square to the path's end.
        const Vec3 in = k > 0 ? glm::normalize(pts[k] - pts[k - 1]) : Vec3(0.0f);
        const Vec3 out = k + 1 < n ? glm::normalize(pts[k + 1] - pts[k]) : Vec3(0.0f);
        const Vec3 t = in + out;
        // Where the path turns straight back the two directions cancel, and the outgoing one is
        // used.
        return glm::dot(t, t) > 1e-10f ? glm::normalize(t) : (k + 1 < n ? out : in);
    };
    Vec3 tangent = tangentAt(0);
    // Any sideways axis will do for the first ring. The reference is y unless the path starts
    // nearly vertical, where that cross product would shrink towards zero.
    Vec3 side = glm::cross(tangent, std::abs(tangent.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
    side = glm::normalize(side);
    const auto cols = static_cast<uint32_t>(segments + 1);
    std::vector<Vec3> sides(n), tangents(n);
    for (size_t k = 0; k < n; ++k) {
        const Vec3 t = tangentAt(k);
        // Removes the part of the old axis that lies along the new tangent, which is the smallest
        // change that keeps the ring square to the path.
        side = glm::normalize(side - t * glm::dot(side, t));
        tangents[k] = t;
        sides[k] = side;
        const Vec3 up = glm::cross(t, side);
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vec3 nrm = side * std::cos(phi) + up * std::sin(phi);
            b.add(pts[k] + nrm * radius, nrm,
                  {static_cast<float>(j) / static_cast<float>(segments),
                   total > 0.0f ? length[k] / total : 0.0f});
        }
    }
    for (uint32_t k = 0; k + 1 < n; ++k)
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            const uint32_t a = k * cols + j;
            b.quad(a, a + 1, a + 1 + cols, a + cols);
        }
    if (caps)
        for (const size_t k : {size_t{0}, n - 1}) {
            // The start cap faces back against the path and the end cap along it. Both reuse the
            // stored axes, so their rims match the end rings of the wall.
            const Vec3 nrm = k == 0 ? -tangents[k] : tangents[k];
            const Vec3 up = glm::cross(tangents[k], sides[k]);
            const uint32_t centre = b.add(pts[k], nrm, {0.5f, 0.5f});
            for (int j = 0; j <= segments; ++j) {
                const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
                const float c = std::cos(phi), s = std::sin(phi);
                b.add(pts[k] + (sides[k] * c + up * s) * radius, nrm, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
            }
            for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j)
                b.tri(centre, centre + 1 + j, centre + 2 + j);
        }
    return b.finish("Tube");
}

// Sweeps a 2D outline along z, centred on z = 0, and rounds the front and back edges by bevel. The
// wall is made edge by edge from a stack of rings, and the two caps are filled by triangulate. An
// outline with fewer than three distinct points gives an empty mesh.
Mesh MeshBuilder::extrude(const std::vector<Vec2>& outlineIn, float depth, float bevel, int bevelSegments) {
    Builder b;
    std::vector<Vec2> outline;
    // Repeated neighbours, and below also a last point that closes the outline on the first, would
    // make edges without a direction.
    for (const Vec2& p : outlineIn)
        if (outline.empty() || glm::length(p - outline.back()) > 1e-6f) outline.push_back(p);
    while (outline.size() > 1 && glm::length(outline.front() - outline.back()) <= 1e-6f) outline.pop_back();
    if (outline.size() < 3) return b.finish("Extrusion");
    // From here the outline runs counter-clockwise, which is what makes (e.y, -e.x) point outward:
    // the bottom edge (1, 0) gets (0, -1).
    if (signedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    const size_t n = outline.size();

    const float half = std::abs(depth) * 0.5f;
    // Stops short of half the depth, so some straight side always remains between the two
    // roundings when there is depth at all.
    const float bv = std::clamp(bevel, 0.0f, half * 0.95f);
    const int segs = bv > 0.0f ? std::max(1, bevelSegments) : 0;

    // Entry i of edgeNormal belongs to the edge from point i to the next, and the other two to the
    // corner at point i. At a square's corner the corner normal meets each edge normal at 0.707,
    // so inset has length 1.414 and a bevel of 0.1 moves both edges in by exactly 0.1.
    std::vector<Vec2> edgeNormal(n), cornerNormal(n), inset(n);
    std::vector<bool> sharp(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 e = outline[(i + 1) % n] - outline[i];
        edgeNormal[i] = glm::normalize(Vec2(e.y, -e.x));
    }
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = edgeNormal[(i + n - 1) % n], after = edgeNormal[i];
        const Vec2 sum = before + after;
        cornerNormal[i] = glm::dot(sum, sum) > 1e-12f ? glm::normalize(sum) : after;
        // Corners that turn by more than 35 degrees get a crease: a square's 90 degree corners do,
        // while a regular 24-gon turns 15 degrees at each and shades smoothly.
        sharp[i] = glm::dot(before, after) < std::cos(35.0f * kPi / 180.0f);
        // Miter: move the corner so both edges step in by the same distance (limited at spikes).
        inset[i] = cornerNormal[i] / std::max(glm::dot(cornerNormal[i], after), 0.33f);
    }

    // One step of the wall: how far the outline moves in, its depth, and the outline and z shares
    // of the normal.
    struct Ring {
        float inset, z, cosA, sinZ;
    };
    std::vector<Ring> rings;
    // For depth 2, bevel 0.1 and 2 segments the front rings lie at z -1, -0.971 and -0.9 with
    // insets 0.1, 0.029 and 0, and the normal turns from straight front to straight out. Without a
    // bevel each loop adds a single ring, leaving a plain wall between two rings.
    for (int k = segs; k >= 0; --k) {  // front rounding: from the cap's edge to the side
        const float a = segs > 0 ? 0.5f * kPi * static_cast<float>(k) / static_cast<float>(segs) : 0.0f;
        rings.push_back(
            {bv * (1.0f - std::cos(a)), -(half - bv) - bv * std::sin(a), std::cos(a), -std::sin(a)});
    }
    for (int k = 0; k <= segs; ++k) {  // back rounding: from the side to the cap's edge
        const float a = segs > 0 ? 0.5f * kPi * static_cast<float>(k) / static_cast<float>(segs) : 0.0f;
        rings.push_back(
            {bv * (1.0f - std::cos(a)), (half - bv) + bv * std::sin(a), std::cos(a), std::sin(a)});
    }

    // One entry more than there are points, so the closing edge ends at u = 1 instead of running
    // back to 0.
    std::vector<float> perimeter(n + 1, 0.0f);
    for (size_t i = 0; i < n; ++i)
        perimeter[i + 1] = perimeter[i] + glm::length(outline[(i + 1) % n] - outline[i]);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Each edge has its own vertices at both ends. At a sharp corner they take the edge's
        // normal, and at a smooth one both edges take the shared corner normal, which hides the
        // join.
        const Vec2 nStart = sharp[i] ? edgeNormal[i] : cornerNormal[i];
        const Vec2 nEnd = sharp[j] ? edgeNormal[i] : cornerNormal[j];
        const auto base = static_cast<uint32_t>(b.v.size());
        for (size_t r = 0; r < rings.size(); ++r) {
            const Ring& ring = rings[r];
            // There are at least two rings, so the divisor is not zero. v follows the ring's
            // number, not its depth.
            const float v = static_cast<float>(r) / static_cast<float>(rings.size() - 1);
            const Vec2 ps = outline[i] - inset[i] * ring.inset, pe = outline[j] - inset[j] * ring.inset;
            b.add({ps, ring.z}, {nStart * ring.cosA, ring.sinZ}, {perimeter[i] / perimeter[n], v});
            b.add({pe, ring.z}, {nEnd * ring.cosA, ring.sinZ}, {perimeter[i + 1] / perimeter[n], v});
        }
        for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
            // A ring adds two vertices for this edge, start then end, so a + 2 and a + 3 are the
            // same pair one ring further back.
            const uint32_t a = base + 2 * r;
            b.quad(a, a + 1, a + 3, a + 2);
        }
    }

    Vec2 lo = outline[0], hi = outline[0];
    for (const Vec2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The lower limit avoids a division by zero for an outline without width or height.
    const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
    // Found once on the outline before insetting and used for both caps, whose corners keep the
    // same order; tri() turns the back ones round.
    const std::vector<uint32_t> capTris = triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        const auto base = static_cast<uint32_t>(b.v.size());
        for (size_t i = 0; i < n; ++i) {
            // Moved in by the whole bevel, which is where the outermost rings end, so cap and wall
            // meet without a gap.
            const Vec2 p = outline[i] - inset[i] * bv;
            Vec2 t = (outline[i] - lo) / span;
            if (side > 0.0f) t.x = 1.0f - t.x;  // the back reads correctly from behind
            b.add({p, side * half}, {0, 0, side}, t);
        }
        for (size_t t = 0; t + 2 < capTris.size(); t += 3)
            b.tri(base + capTris[t], base + capTris[t + 1], base + capTris[t + 2]);
    }
    return b.finish("Extrusion");
}

// A flat grid in x and z facing up, centred on the origin. With 2 subdivisions it has 9 vertices
// and 8 triangles; values below 1 count as 1.
Mesh MeshBuilder::plane(float width, float length, int subdivisions) {
    subdivisions = std::max(1, subdivisions);
    Builder b;
    const auto cols = static_cast<uint32_t>(subdivisions + 1);
    for (int j = 0; j <= subdivisions; ++j)
        for (int i = 0; i <= subdivisions; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(subdivisions);
            const float v = static_cast<float>(j) / static_cast<float>(subdivisions);
            b.add({(u - 0.5f) * width, 0.0f, (v - 0.5f) * length}, {0, 1, 0}, {u, v});
        }
    for (uint32_t j = 0; j < static_cast<uint32_t>(subdivisions); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(subdivisions); ++i) {
            const uint32_t a = j * cols + i;
            b.quad(a, a + 1, a + 1 + cols, a + cols);
        }
    return b.finish("Plane");
}

// A single upright rectangle facing -z, like the front of the box, with u growing along x and v
// along y.
Mesh MeshBuilder::quad(float width, float height) {
    Builder b;
    const float hx = width * 0.5f, hy = height * 0.5f;
    const Vec3 nrm(0, 0, -1);
    const uint32_t a = b.add({-hx, -hy, 0}, nrm, {0, 0});
    const uint32_t c = b.add({hx, -hy, 0}, nrm, {1, 0});
    const uint32_t d = b.add({hx, hy, 0}, nrm, {1, 1});
    const uint32_t e = b.add({-hx, hy, 0}, nrm, {0, 1});
    b.quad(a, c, d, e);
    return b.finish("Quad");
}

}  // namespace engine
