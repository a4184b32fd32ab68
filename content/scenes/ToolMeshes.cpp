#include "content/scenes/ToolMeshes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/math.h"
#include "engine/render/MeshBuilder.h"

namespace thimble::content {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

Mat4 at(const Vec3& p) {
    return glm::translate(Mat4(1.0f), p);
}

/// The outline shrunk by `scale` towards a point `towards` of it.
std::vector<Vec2> shrunk(const std::vector<Vec2>& outline, float scale, const Vec2& towards) {
    std::vector<Vec2> out;
    out.reserve(outline.size());
    for (const Vec2& p : outline) out.push_back(towards + (p - towards) * scale);
    return out;
}

/// A smooth path through `points` (Catmull-Rom), `steps` points a span.
std::vector<Vec3> smoothPath(const std::vector<Vec3>& points, int steps) {
    std::vector<Vec3> out;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec3 p0 = points[i > 0 ? i - 1 : i], p1 = points[i], p2 = points[i + 1];
        const Vec3 p3 = points[i + 2 < n ? i + 2 : i + 1];
        for (int k = 0; k < steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            out.push_back(0.5f *
                          ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                           (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    if (n > 0) out.push_back(points.back());
    return out;
}

// The board is seen from straight above, and an iron seen so is a teardrop with a bar on it. Both
// iron meshes are turned a little about the sole's middle, as if seen from the player's side and a
// little from the left: the handle then stands as an arch over the shell, the gap under it in view.
constexpr float kIronPitch = 22.0f, kIronRoll = 20.0f;

Mesh turnedForTheView(const Mesh& mesh, const std::vector<Vec2>& sole) {
    float back = 0.0f, nose = 0.0f;
    for (const Vec2& p : sole) {
        back = std::min(back, p.y);
        nose = std::max(nose, p.y);
    }
    const Vec3 middle{0.0f, (back + nose) * 0.5f, 0.0f};
    const Mat4 turn = at(middle) * glm::mat4_cast(euler(kIronPitch, kIronRoll, 0.0f)) * at(-middle);
    Mesh out(mesh.name);
    out.append(mesh, turn, true);
    return out;
}

}  // namespace

Mesh ironMesh(const std::vector<Vec2>& sole) {
    float back = 0.0f, nose = 0.0f;
    for (const Vec2& p : sole) {
        back = std::min(back, p.y);
        nose = std::max(nose, p.y);
    }
    Mesh mesh("Iron");
    // The sole plate: a bright rim all round the shell, the iron's pointed shape at a glance.
    mesh.append(MeshBuilder::extrude(sole, 0.07f, 0.025f), at({0, 0, 0.035f}), true);

    // The handle: a thick grip arching from a broad post at the heel up and forward, coming down
    // into the dome short of the nose, with an open gap under it.
    const float heel = back + 0.12f;
    Mesh handle("IronHandle");
    handle.append(MeshBuilder::roundedBox({0.30f, 0.20f, 0.36f}, 0.08f), at({0, heel + 0.02f, 0.40f}));
    handle.append(MeshBuilder::tube(smoothPath({{0, heel + 0.02f, 0.46f},
                                                {0, heel + 0.16f, 0.62f},
                                                {0, heel + 0.50f, 0.63f},
                                                {0, nose - 0.48f, 0.52f},
                                                {0, nose - 0.38f, 0.28f}},
                                               6),
                                    0.075f, 14));
    mesh.append(handle, Mat4(1.0f), true);

    // The shell: a body over most of the sole and a smaller dome on it, set back from the nose,
    // so that from above it shows as rounded steps rising to the handle.
    const Vec2 middle{0.0f, (back + nose) * 0.5f - 0.1f};
    Mesh shell = MeshBuilder::extrude(shrunk(sole, 0.9f, middle), 0.16f, 0.06f);
    shell.append(MeshBuilder::extrude(shrunk(sole, 0.7f, middle + Vec2(0.0f, -0.08f)), 0.14f, 0.06f),
                 at({0, 0, 0.12f}));
    mesh.append(shell, at({0, 0, 0.14f}), true);
    return turnedForTheView(mesh, sole);
}

Mesh ironCordMesh(const std::vector<Vec2>& sole) {
    float back = 0.0f;
    for (const Vec2& p : sole) back = std::min(back, p.y);
    Mesh cord = MeshBuilder::tube(smoothPath({{0, back + 0.04f, 0.16f},
                                              {0, back - 0.1f, 0.1f},
                                              {-0.1f, back - 0.26f, 0.05f},
                                              {-0.3f, back - 0.36f, 0.035f},
                                              {-0.52f, back - 0.4f, 0.035f}},
                                             6),
                                  0.035f, 10);
    cord.name = "IronCord";
    cord.append(MeshBuilder::cylinder(0.06f, 0.14f, 14), at({0, back + 0.02f, 0.17f}));
    return turnedForTheView(cord, sole);
}

Mesh needleMesh(float length) {
    const float half = length * 0.5f;
    constexpr float kShaft = 0.024f;
    // The shaft, sharpened to a point at the bottom, rounding off just under the eye.
    Mesh needle = MeshBuilder::lathe({{0.0f, -half},
                                      {0.004f, -half + 0.02f},
                                      {0.012f, -half + 0.08f},
                                      {kShaft * 0.9f, -half + 0.16f},
                                      {kShaft, -half + 0.24f},
                                      {kShaft, half - 0.15f},
                                      {kShaft * 0.8f, half - 0.13f},
                                      {0.0f, half - 0.12f}},
                                     14);
    needle.name = "Needle";
    // The eye: a long loop of the needle's steel, its hole open to the view.
    std::vector<Vec3> loop;
    constexpr int kLoopPoints = 28;
    const float eyeMiddle = half - 0.07f, eyeHalfHeight = 0.06f, eyeHalfWidth = 0.036f;
    for (int i = 0; i <= kLoopPoints; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kLoopPoints);
        loop.push_back({eyeHalfWidth * std::sin(a), eyeMiddle - eyeHalfHeight * std::cos(a), 0.0f});
    }
    needle.append(MeshBuilder::tube(loop, 0.014f, 8, false));
    return needle;
}

Mesh needleThreadMesh(float length, const Vec3& up) {
    const float half = length * 0.5f;
    const Vec3 eye{0.0f, half - 0.07f, 0.0f};
    const Vec3 tip{0.0f, -half, 0.0f};
    const Vec3 down = -glm::normalize(up);
    // Sideways from the needle, level with the cloth: the way the loop falls out.
    Vec3 side = glm::cross(down, Vec3(0, 0, 1));
    if (glm::dot(side, side) < 1e-4f) side = Vec3(1, 0, 0);
    side = glm::normalize(side);
    if (side.x < 0.0f) side = -side;
    // The cloth's height under the tip: the long end comes to rest on it a little way off.
    auto onCloth = [&](const Vec3& p) { return p - down * glm::dot(p - tip, down); };
    const Vec3 rest = onCloth(tip + side * 0.14f + Vec3(0, 0, -0.05f));
    std::vector<Vec3> longEnd = smoothPath(
        {eye + Vec3(0, 0, 0.03f), eye + Vec3(0.03f, 0.06f, 0.06f), eye + side * 0.17f + Vec3(0, 0.02f, 0.04f),
         (eye + rest) * 0.5f + side * 0.18f, rest + side * 0.02f - down * 0.03f, rest},
        8);
    longEnd.insert(longEnd.begin(), eye + Vec3(0, 0, -0.03f));
    Mesh thread = MeshBuilder::tube(longEnd, 0.012f, 8);
    thread.name = "NeedleThread";
    // The short tail hangs from the eye on the near side.
    thread.append(MeshBuilder::tube(smoothPath({eye + Vec3(0, 0, -0.03f), eye + Vec3(-0.04f, -0.04f, -0.07f),
                                                eye + down * 0.16f + Vec3(-0.07f, 0, -0.08f)},
                                               6),
                                    0.012f, 8));
    return thread;
}

Mesh spongeFoamMesh(const Vec3& size) {
    const Vec3 h = size * 0.5f;
    Mesh foam = MeshBuilder::roundedBox(size, std::min({h.x, h.y, h.z}) * 0.8f, 5);
    foam.name = "SpongeFoam";
    std::vector<Vec3> v = foam.vertices();
    std::vector<Vec2> uv(v.size());
    const std::vector<Vec3>& n = foam.normals();
    const float scale = 1.0f / std::max({size.x, size.y, size.z});
    for (size_t i = 0; i < v.size(); ++i) {
        // Pillowed: the top rises a little towards its middle, as soft foam does.
        const float fx = std::clamp(v[i].x / h.x, -1.0f, 1.0f), fz = std::clamp(v[i].z / h.z, -1.0f, 1.0f);
        if (v[i].y > 0.0f) v[i].y += size.y * 0.12f * (1.0f - fx * fx) * (1.0f - fz * fz) * (v[i].y / h.y);
        // The pores' picture laid flat on each face by its main direction, one size all over.
        const Vec3 a = glm::abs(n[i]);
        Vec2 flat = a.y >= a.x && a.y >= a.z ? Vec2(v[i].x, v[i].z)
                                             : (a.x >= a.z ? Vec2(v[i].z, v[i].y) : Vec2(v[i].x, v[i].y));
        uv[i] = flat * scale + Vec2(0.5f);
    }
    foam.setVertices(std::move(v));
    foam.setUv(std::move(uv));
    return foam;
}

}  // namespace thimble::content
