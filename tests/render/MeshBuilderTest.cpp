// Procedural meshes: well formed, facing outwards (so back-face culling shows their outside), and
// of the asked size; blend shapes and appending.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <string>

#include "engine/render/MeshBuilder.h"

namespace thimble::rendertest {
namespace {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;

// Builds a star outline with tips at even indices and notches at odd ones, beginning at the top
// (0, outer). With five points the index steps are 36 degrees, so tips fall at 0, 72, 144 degrees
// and so on. The extrudeStar size depends on this: its width is twice sin 72 and its height is 1 +
// cos 36.
std::vector<Vec2> star(int points, float outer, float inner) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 ? inner : outer;
        out.push_back({r * std::sin(a), r * std::cos(a)});  // clockwise
    }
    return out;
}

// One row of the parameterised suite: how to build a mesh, and what the shared checks expect of
// it.
struct Shape {
    // Becomes the suffix of the test's name, so GoogleTest needs it unique and made only of
    // letters, digits and underscores.
    std::string name;
    // A factory rather than a finished mesh, so that the builder runs inside the test body and not
    // while the suite is being registered.
    std::function<Mesh()> make;
    Vec3 size;    // expected bounds size
    bool closed;  // every face's outside looks away from the centre
};

class MeshShapes : public ::testing::TestWithParam<Shape> {};

// Runs the same structural checks on each shape. The ASSERTs come first because the loops below
// index normals by vertex number, and an early return is better than reading past an array's end.
TEST_P(MeshShapes, IsWellFormedFacesOutwardAndHasItsSize) {
    const Shape& s = GetParam();
    const Mesh m = s.make();
    // Without this an empty mesh would pass the per-triangle checks, since their loop would have
    // nothing to look at.
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.normals().size(), m.vertexCount());
    ASSERT_EQ(m.uv().size(), m.vertexCount());
    ASSERT_EQ(m.triangles().size() % 3, 0u);
    ASSERT_EQ(m.subMeshCount(), 1);
    for (const Vec3& n : m.normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
    for (const Vec2& t : m.uv()) {
        ASSERT_GE(t.x, -1e-4f);
        ASSERT_LE(t.x, 1.0001f);
        ASSERT_GE(t.y, -1e-4f);
        ASSERT_LE(t.y, 1.0001f);
    }
    // The reference point for the inward test is the middle of the bounds, not the origin: the
    // lathes, for example, start at y = 0 and rise to 1.
    const Vec3 centre = m.bounds().center();
    const auto& v = m.vertices();
    const auto& n = m.normals();
    int inward = 0, unwound = 0;
    for (size_t t = 0; t < m.triangles().size(); t += 3) {
        const uint32_t a = m.triangles()[t], b = m.triangles()[t + 1], c = m.triangles()[t + 2];
        // Must stay ahead of the lookups in v and n below, which trust these three indices.
        ASSERT_LT(std::max({a, b, c}), m.vertexCount());
        // The cross product is left unnormalised, as only the sign of the dot products matters. A
        // triangle of no area gives zero, and the <= in the winding check counts that as a
        // failure, so builders must not leave collapsed triangles at poles or at a corner radius
        // of 0.
        const Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        // Clockwise from the front in a left-handed frame: the cross product points out of the front.
        if (glm::dot(face, n[a] + n[b] + n[c]) <= 0.0f) ++unwound;
        const Vec3 mid = (v[a] + v[b] + v[c]) / 3.0f;
        // Only shapes marked closed are tested here, since a flat or open shape need not face away
        // from its centre. The winding check above still covers them.
        if (s.closed && glm::dot(face, mid - centre) < 0.0f) ++inward;
    }
    EXPECT_EQ(unwound, 0) << "triangles wound against their normals";
    EXPECT_EQ(inward, 0) << "faces turned inwards";
    // Bounds come from the vertices, so a round shape reaches its full diameter only if vertices
    // land on the axes. The segment counts below are multiples of four for that: with 23 segments
    // starting on the x axis, a radius of 0.5 would fall about 0.005 short, beyond the tolerance.
    const Vec3 size = m.bounds().size();
    EXPECT_NEAR(size.x, s.size.x, 1e-3f);
    EXPECT_NEAR(size.y, s.size.y, 1e-3f);
    EXPECT_NEAR(size.z, s.size.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    All, MeshShapes,
    ::testing::Values(
        Shape{"box",
              [] {
                  return MeshBuilder::box({1, 2, 3});
              },
              {1, 2, 3},
              true},
        Shape{"roundedBox",
              [] {
                  return MeshBuilder::roundedBox({2, 1, 1.5f}, 0.25f, 4);
              },
              {2, 1, 1.5f},
              true},
        Shape{"roundedBoxAllRound",
              [] {
                  // The radius is half the edge, the largest that fits, so the flat parts shrink
                  // to nothing and the box becomes a ball.
                  return MeshBuilder::roundedBox({1, 1, 1}, 0.5f, 3);
              },
              {1, 1, 1},
              true},
        Shape{"roundedBoxSquare",
              [] {
                  return MeshBuilder::roundedBox({1, 1, 1}, 0.0f, 3);
              },
              {1, 1, 1},
              true},
        Shape{"sphere", [] { return MeshBuilder::sphere(0.5f, 24, 12); }, {1, 1, 1}, true},
        Shape{"cylinder", [] { return MeshBuilder::cylinder(0.5f, 2.0f, 24); }, {1, 2, 1}, true},
        Shape{"lathe",
              [] {
                  // The point (0.5, 0) is given twice to make a hard edge at the base. The widest
                  // point, 0.6, sets the expected 1.2 across.
                  return MeshBuilder::lathe({{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.6f, 0.5f}, {0.3f, 1}, {0, 1}},
                                            24);
              },
              {1.2f, 1, 1.2f},
              true},
        Shape{
            "lathedSmoothProfile",
            [] {
                return MeshBuilder::lathe(MeshBuilder::smoothProfile({{0, 0}, {0.5f, 0.5f}, {0, 1}}, 6), 24);
            },
            {1, 1, 1},
            true},
        Shape{"sphereCapHalf",
              [] {
                  return MeshBuilder::sphereCap(
                      0.5f, [](float) { return 1.5707964f; }, 32, 8);
              },
              {1, 0.5f, 1},
              false},
        Shape{"sphereCapWithLip",
              [] {
                  // The reach of 2 radians passes the equator, so the width is the full 1 while
                  // the height is 0.5 - 0.5 cos 2, about 0.71.
                  return MeshBuilder::sphereCap(
                      0.5f, [](float) { return 2.0f; }, 40, 10, 0.1f);
              },
              {1, 0.5f - 0.5f * std::cos(2.0f), 1},
              false},
        Shape{"tube",
              [] {
                  return MeshBuilder::tube({{0, -1, 0}, {0, 0, 0}, {0, 1, 0}}, 0.5f, 16);
              },
              {1, 2, 1},
              true},
        Shape{"extrudeSquare",
              [] {
                  return MeshBuilder::extrude({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 0.5f);
              },
              {2, 2, 0.5f},
              true},
        Shape{"extrudeBevelled",
              [] {
                  // This square is listed clockwise and the one in extrudeSquare anticlockwise, so
                  // both outline directions must come out facing outwards. The bevel stays within
                  // the stated size instead of adding to it.
                  return MeshBuilder::extrude({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, 0.4f, 0.1f, 3);
              },
              {2, 2, 0.4f},
              true},
        Shape{"extrudeStar",
              [] { return MeshBuilder::extrude(star(5, 1.0f, 0.45f), 0.3f, 0.05f, 2); },
              {2.0f * std::sin(3.14159265f * 0.4f), 1.0f + std::cos(3.14159265f * 0.2f), 0.3f},
              false},
        Shape{"plane", [] { return MeshBuilder::plane(2, 3, 4); }, {2, 0, 3}, false},
        Shape{"quad", [] { return MeshBuilder::quad(2, 1); }, {2, 1, 0}, false}),
    [](const ::testing::TestParamInfo<Shape>& i) { return i.param.name; });

TEST(MeshBuilderTest, ATubeKeepsItsRadiusRoundABentPath) {
    // A thread's curve: every point of the tube's skin is its radius from the path, wherever it turns.
    const std::vector<Vec3> path{
        {0, 0, 0}, {0.3f, 0.1f, 0}, {0.5f, 0.4f, 0.2f}, {0.4f, 0.8f, 0.5f}, {0, 1, 0.6f}};
    const float radius = 0.03f;
    const Mesh m = MeshBuilder::tube(path, radius, 10, false);
    // Five path points give five rings of 11 vertices, 55 in all, for ten sides. The exact count
    // is what lets i / 11 below find a vertex's path point.
    ASSERT_EQ(m.vertexCount(), path.size() * 11);
    auto distanceToPath = [&](const Vec3& p) {
        float best = 1e9f;
        for (size_t k = 0; k + 1 < path.size(); ++k) {
            const Vec3 ab = path[k + 1] - path[k];
            // Projects p onto the segment and clamps to its ends. The division needs neighbouring
            // path points to differ, as they do here.
            const float t = std::clamp(glm::dot(p - path[k], ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            best = std::min(best, glm::length(p - (path[k] + ab * t)));
        }
        return best;
    };
    for (size_t i = 0; i < m.vertexCount(); ++i) {
        const Vec3 ring = path[i / 11];
        EXPECT_NEAR(glm::length(m.vertices()[i] - ring), radius, 1e-4f) << "vertex " << i;
        // Its normal points straight out from the path.
        EXPECT_NEAR(glm::dot(m.normals()[i], glm::normalize(m.vertices()[i] - ring)), 1.0f, 1e-3f);
        // An upper bound only: near a bend a ring's vertex may be closer to the next segment than
        // to its own path point.
        EXPECT_LE(distanceToPath(m.vertices()[i]), radius + 1e-4f);
    }
    EXPECT_EQ(MeshBuilder::tube({{0, 0, 0}}, radius).triangleCount(), 0u) << "one point makes no tube";
}

TEST(MeshBuilderTest, FlatShapesFaceTheirStatedSide) {
    // A camera looking along +z sees the quad's and the extrusion's front; the plane faces up.
    EXPECT_EQ(MeshBuilder::quad(1, 1).normals().front(), Vec3(0, 0, -1));
    EXPECT_EQ(MeshBuilder::plane(1, 1).normals().front(), Vec3(0, 1, 0));
    const Mesh e = MeshBuilder::extrude({{0, 0}, {1, 0}, {0, 1}}, 1.0f);
    int front = 0;
    for (size_t i = 0; i < e.vertexCount(); ++i)
        if (e.normals()[i] == Vec3(0, 0, -1)) {
            // The side walls have normals across z, so only the front cap is counted, with one
            // vertex for each of the three outline points. Its z of -0.5 shows that the depth of 1
            // is centred on z = 0.
            ++front;
            EXPECT_FLOAT_EQ(e.vertices()[i].z, -0.5f);
        }
    EXPECT_EQ(front, 3);
}

TEST(MeshBuilderTest, TriangulatesAConcaveOutlineIntoItsArea) {
    // An L: area 3 of unit squares; ear clipping must not cover the missing corner.
    const std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (const bool reversed : {false, true}) {
        std::vector<Vec2> p = l;
        if (reversed) std::reverse(p.begin(), p.end());
        const auto tris = MeshBuilder::triangulate(p);
        // An outline of n corners splits into n - 2 triangles, so six corners give four.
        ASSERT_EQ(tris.size(), 3u * 4u);
        float area = 0.0f;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const Vec2 a = p[tris[t]], b = p[tris[t + 1]], c = p[tris[t + 2]];
            // Positive for anticlockwise corners: (0,0), (2,0), (2,1) gives 0.5 * (2 * 1 - 2 * 0)
            // = 1, and the reverse order gives -1.
            const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
            EXPECT_EQ(signedArea > 0.0f, !reversed) << "triangles keep the outline's winding";
            area += std::abs(signedArea);
        }
        EXPECT_NEAR(area, 3.0f, 1e-4f);
    }
    EXPECT_TRUE(MeshBuilder::triangulate({{0, 0}, {1, 0}}).empty());
}

TEST(MeshBuilderTest, ASmoothProfileRunsThroughItsPointsAndRoundsALatheClosedAtTheAxis) {
    const std::vector<Vec2> points = {{0, -1}, {0.9f, -0.6f}, {1.0f, 0.2f}, {0.5f, 0.9f}, {0, 1}};
    const std::vector<Vec2> p = MeshBuilder::smoothProfile(points, 5);
    // Four spans of five steps plus the last point make 21, so given point k sits at index 5k.
    ASSERT_EQ(p.size(), (points.size() - 1) * 5 + 1);
    for (size_t k = 0; k < points.size(); ++k) EXPECT_EQ(p[k * 5], points[k]) << "through point " << k;
    // Centripetal: between two points the curve stays near them (no loop, no overshoot).
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // Measured from the middle of the span's chord, where the span's own ends are already 0.5
        // of its length away. The limit of 0.75 leaves a quarter of the length for the curve to
        // bulge.
        const Vec2 a = points[i / 5], b = points[std::min(i / 5 + 1, points.size() - 1)];
        EXPECT_LT(glm::length(p[i] - (a + b) * 0.5f), glm::length(b - a) * 0.75f) << i;
    }
    // Both ends leave the axis square to it, so the lathe closes in a dome, not a point.
    for (const auto& [end, next] : {std::pair{p[0], p[1]}, std::pair{p.back(), p[p.size() - 2]}}) {
        // A component of 0.97 along x means within about 14 degrees of square to the axis.
        const Vec2 d = glm::normalize(next - end);
        EXPECT_GT(std::abs(d.x), 0.97f) << "leaves the axis at " << end.y;
    }
    // Half a circle given by five points comes out round, and its lathe shades like a sphere.
    const float c = std::sqrt(0.5f);
    const std::vector<Vec2> dome = MeshBuilder::smoothProfile({{0, -1}, {c, -c}, {1, 0}, {c, c}, {0, 1}}, 8);
    for (const Vec2& q : dome) EXPECT_NEAR(glm::length(q), 1.0f, 0.02f) << q.x << ", " << q.y;
    const Mesh m = MeshBuilder::lathe(dome, 32);
    for (size_t i = 0; i < m.vertexCount(); ++i)
        EXPECT_GT(glm::dot(m.normals()[i], glm::normalize(m.vertices()[i])), 0.99f) << "vertex " << i;
    // A repeated point stays a hard edge: it comes through twice.
    const std::vector<Vec2> edged =
        MeshBuilder::smoothProfile({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1.5f}}, 4);
    // The repeated point splits the profile into two runs, each with its own first point: two
    // points give 1 + 4 and three give 1 + 4 + 4, so 14 in all.
    EXPECT_EQ(std::count(edged.begin(), edged.end(), Vec2(1, 0)), 2);
    EXPECT_EQ(edged.size(), (1u + 4u) + (1u + 4u + 4u));
}

TEST(MeshBuilderTest, ASphereCapLiesOnItsSphereDownToAnEdgeThatFollowsItsReach) {
    const float radius = 0.4f, lip = 0.05f;
    // Runs from 1 radian on the x axis to 1.6 on the z axis. It repeats every half turn, so the
    // angles from atan2, which may be negative, and those from 0 to a full turn used below give
    // the same reach.
    const auto reach = [](float a) { return 1.0f + 0.6f * std::sin(a) * std::sin(a); };
    const Mesh m = MeshBuilder::sphereCap(radius, reach, 48, 10, lip);
    int onSphere = 0, inside = 0;
    for (size_t i = 0; i < m.vertexCount(); ++i) {
        const Vec3 p = m.vertices()[i];
        const float r = glm::length(p);
        // The angle about the y axis and the angle down from +y. The clamp keeps rounding from
        // handing acos a value just outside its range.
        const float around = std::atan2(p.z, p.x), down = std::acos(std::clamp(p.y / r, -1.0f, 1.0f));
        EXPECT_LE(down, reach(around) + 1e-3f) << "vertex " << i << " lies below the edge";
        if (std::abs(r - radius) < 1e-4f) {
            ++onSphere;
        } else {
            // The lip: just inside the edge, facing on down the sphere.
            EXPECT_NEAR(r, radius - lip, 1e-4f) << "vertex " << i;
            EXPECT_NEAR(down, reach(around), 2e-3f) << "vertex " << i;
            ++inside;
        }
        // The slack below zero is for normals that run along the sphere, as the lip's do, where
        // the dot product is about 0.
        EXPECT_GT(glm::dot(m.normals()[i], p / r), -1e-3f) << "vertex " << i << " faces in";
    }
    EXPECT_EQ(inside, 49);
    // Eleven rows from the top to the edge, each of 48 segments plus a repeated seam vertex, and
    // then a second copy of the edge row. Together with the 49 inner vertices this makes 637.
    EXPECT_EQ(onSphere, 11 * 49 + 49);
    // The edge row is one clean line: every vertex of it exactly at the reach of its angle.
    for (int j = 0; j <= 48; ++j) {
        // Relies on vertices being stored row by row from the top, which puts the edge at row 10.
        const Vec3 p = m.vertices()[static_cast<size_t>(10 * 49 + j)];
        const float around = 2.0f * 3.14159265f * static_cast<float>(j) / 48.0f;
        EXPECT_NEAR(std::acos(p.y / radius), reach(around), 1e-4f) << j;
    }
}

TEST(MeshTest, BlendShapesMixByWeightOnTheHundredScale) {
    Mesh m = MeshBuilder::quad(1, 1);
    std::vector<Vec3> up(m.vertexCount(), Vec3(0, 2, 0)), right(m.vertexCount(), Vec3(4, 0, 0));
    ASSERT_TRUE(m.addBlendShape({"Up", up, {}}));
    ASSERT_TRUE(m.addBlendShape({"Right", right, {}}));
    // A refused shape must leave no trace, so the count stays at 2 and "Right" keeps index 1.
    EXPECT_FALSE(m.addBlendShape({"Short", {Vec3(1)}, {}})) << "one offset a vertex, or nothing";
    EXPECT_EQ(m.blendShapeCount(), 2);
    EXPECT_EQ(m.blendShapeIndex("Right"), 1);
    EXPECT_EQ(m.blendShapeIndex("Missing"), -1);

    std::vector<Vec3> pos, nrm;
    // Half of (0, 2, 0) plus minus a quarter of (4, 0, 0) gives (-1, 1, 0), so a negative weight
    // is applied and not cut off at zero.
    m.blended({50.0f, -25.0f}, pos, nrm);
    for (size_t i = 0; i < pos.size(); ++i) EXPECT_EQ(pos[i], m.vertices()[i] + Vec3(-1, 1, 0));
    // The same output vectors are passed again on purpose: old results must be replaced, not added
    // to.
    m.blended({}, pos, nrm);
    EXPECT_EQ(pos, m.vertices()) << "no weights: the base mesh";
}

TEST(MeshTest, AppendKeepsChannelsAlignedAndSubMeshesWhenAsked) {
    Mesh m = MeshBuilder::box({1, 1, 1});
    const uint64_t before = m.version();
    // Has neither normals nor uv, so append must fill those channels for the new vertices to keep
    // them as long as the positions.
    Mesh bare;
    bare.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    bare.setTriangles({0, 2, 1});
    m.append(bare, glm::mat4(1.0f), true);
    EXPECT_GT(m.version(), before);
    EXPECT_EQ(m.subMeshCount(), 2);
    EXPECT_EQ(m.normals().size(), m.vertexCount());
    EXPECT_EQ(m.uv().size(), m.vertexCount());
    EXPECT_EQ(m.subMeshes()[1].indexCount, 3u);
    // The box has 24 vertices, and the last index of the bare triangle is 1, which becomes 25.
    EXPECT_EQ(m.triangles().back(), 24u + 1u) << "appended indices are moved past the old vertices";
    m.append(MeshBuilder::quad(1, 1));
    EXPECT_EQ(m.subMeshCount(), 2) << "without keepSubMeshes the triangles join the last sub-mesh";
    // The triangle's three indices plus the quad's six.
    EXPECT_EQ(m.subMeshes()[1].indexCount, 9u);
}

// The edges from the first vertex are (1, -1, 0) and (-1, -1, 0), whose cross product is (0, 0,
// -2). No other face shares these vertices, so the normalised result can be compared exactly.
TEST(MeshTest, RecalculatedNormalsPointOutOfClockwiseFaces) {
    Mesh m;
    m.setVertices({{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}});
    m.setTriangles({0, 1, 2});  // clockwise seen from -z
    m.recalculateNormals();
    for (const Vec3& n : m.normals()) EXPECT_EQ(n, Vec3(0, 0, -1));
}

}  // namespace
}  // namespace thimble::rendertest
