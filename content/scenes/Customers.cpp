#include "content/scenes/Customers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "content/scenes/SceneKit.h"
#include "engine/assets/assets.h"
#include "engine/math/math.h"
#include "engine/render/render.h"
#include "game/levelflow/AskingCharacter.h"
#include "game/levelflow/CharacterManager.h"
#include "game/levelflow/LaughingCharacter.h"
#include "game/levelflow/MatchingParts.h"

namespace thimble::content {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

// A part of a figure's mesh in one colour, placed by a transform.
void addPart(Mesh& into, Mesh part, const Color& color, const Mat4& place = Mat4(1.0f)) {
    // The colour must be set before the append: afterwards the piece is part of the larger mesh
    // and can't be picked out. part is a copy, and setColors gets one colour for each of its
    // vertices.
    part.setColors(std::vector<Color>(part.vertexCount(), color));
    into.append(part, place);
}

Mat4 at(const Vec3& p, const Vec3& scale = Vec3(1.0f), const Vec3& eulerDegrees = Vec3(0.0f)) {
    return glm::translate(Mat4(1.0f), p) * glm::mat4_cast(euler(eulerDegrees)) *
           glm::scale(Mat4(1.0f), scale);
}

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Bands of colour up a lathed shape: each band runs from its height to the next one's.
struct Band {
    // Lowest height of the band, inclusive. The list must be in rising order, because the last
    // band that matches wins.
    float from;
    Color color;
};

// A smooth lathe through `points` (bottom to top) coloured in bands. Each band's edge is a pair of
// rings a hair apart, so the colour changes there at once rather than blending over a whole row of
// the shape (a blend that read as a smear), while the light runs on smoothly across it.
Mesh bandedLathe(const std::vector<Vec2>& points, const std::vector<Band>& bands, int segments = 32) {
    std::vector<Vec2> profile = MeshBuilder::smoothProfile(points, 3);
    constexpr float kSeam = 0.0015f;
    for (const Band& b : bands)
        for (size_t k = 0; k + 1 < profile.size(); ++k) {
            const Vec2 p = profile[k], q = profile[k + 1];
            if (!(p.y < b.from && q.y >= b.from) || q.y - p.y < 4.0f * kSeam) continue;
            const auto on = [&](float y) { return p + (q - p) * ((y - p.y) / (q.y - p.y)); };
            const float below = std::max(b.from - kSeam, p.y + kSeam),
                        above = std::min(b.from + kSeam, q.y - kSeam);
            profile.insert(profile.begin() + static_cast<std::ptrdiff_t>(k) + 1, {on(below), on(above)});
            break;
        }
    Mesh m = MeshBuilder::lathe(profile, segments);
    std::vector<Color> colors(m.vertexCount(), bands.front().color);
    for (size_t i = 0; i < m.vertexCount(); ++i)
        for (const Band& b : bands)
            if (m.vertices()[i].y >= b.from) colors[i] = b.color;
    m.setColors(std::move(colors));
    return m;
}

// A ring around y (a hood's edge, a scarf, a hair tie): a circle of radius `tube` swept round at
// `radius` from the axis.
Mesh ring(float radius, float tube, int segments = 28) {
    std::vector<Vec2> circle;
    for (int i = 0; i <= 12; ++i) {
        const float a = -0.5f * kPi + 2.0f * kPi * static_cast<float>(i) / 12.0f;
        circle.push_back({radius + tube * std::cos(a), tube * std::sin(a)});
    }
    return MeshBuilder::lathe(circle, segments);
}

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.22f, 0.15f, 0.14f, 1};

// ---- bodies ------------------------------------------------------------------------------------

// A body is turned round the y axis from the hem of its clothes (y -1.4) to the neck (0.75), a
// little flatter front to back than across. The arms hang from shoulder joints at (±0.56, 0.38);
// their sleeves belong to the clothes, so each body look says how its sleeves are made.
constexpr float kBodyDepth = 0.86f;
const Vec3 kShoulder{0.56f, 0.38f, 0.0f};

struct BodyLook {
    std::vector<Vec2> profile;
    std::vector<Band> bands;
    // The sleeve: its colours from the hem up, and how far down from the shoulder it reaches.
    std::vector<Band> sleeve;
    float sleeveLength;
};

// How far a body of this profile reaches from its axis at height y.
float radiusAt(const std::vector<Vec2>& smoothed, float y) {
    for (size_t k = 0; k + 1 < smoothed.size(); ++k) {
        const Vec2 p = smoothed[k], q = smoothed[k + 1];
        if (p.y <= y && q.y >= y && q.y > p.y) return p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
    }
    return 0.0f;
}

// Where the front of a body of this profile lies at (x, y), for a button sewn on there.
float frontOf(const std::vector<Vec2>& points, float x, float y) {
    const float r = radiusAt(MeshBuilder::smoothProfile(points, 4), y);
    return -std::sqrt(std::max(r * r - x * x, 0.0f)) * kBodyDepth;
}

// A piece of cloth laid on the body (a bib, a strap, a scarf's end): the body's own surface between
// two heights and two angles from the front (radians, + towards +x), lifted off it by `lift`. Finely
// divided, it follows the body wherever it curves, and its edges are the clean lines of its corners.
Mesh bodyPatch(const std::vector<Vec2>& points, float yFrom, float yTo, float aroundFrom, float aroundTo,
               float lift) {
    const std::vector<Vec2> smoothed = MeshBuilder::smoothProfile(points, 4);
    constexpr int kRows = 10, kCols = 10;
    std::vector<Vec3> v;
    std::vector<uint32_t> tris;
    for (int i = 0; i <= kRows; ++i) {
        const float y = yFrom + (yTo - yFrom) * static_cast<float>(i) / kRows;
        const float r = radiusAt(smoothed, y) + lift;
        for (int j = 0; j <= kCols; ++j) {
            const float a = aroundFrom + (aroundTo - aroundFrom) * static_cast<float>(j) / kCols;
            v.push_back({r * std::sin(a), y, -r * std::cos(a) * kBodyDepth});
        }
    }
    for (uint32_t i = 0; i < kRows; ++i)
        for (uint32_t j = 0; j < kCols; ++j) {
            const uint32_t a = i * (kCols + 1) + j, b = a + 1, c = a + kCols + 1, d = c + 1;
            // Front faces wind clockwise seen from outside, away from the body's axis.
            const Vec3 out = v[a] - Vec3(0, v[a].y, 0);
            const bool flip = glm::dot(glm::cross(v[b] - v[a], v[d] - v[a]), out) < 0.0f;
            if (flip)
                tris.insert(tris.end(), {a, d, b, a, c, d});
            else
                tris.insert(tris.end(), {a, b, d, a, d, c});
        }
    Mesh m("BodyPatch");
    m.setVertices(std::move(v));
    m.setTriangles(std::move(tris));
    m.recalculateNormals();
    return m;
}

std::vector<BodyLook> bodyLooks() {
    const Color coral{0.97f, 0.45f, 0.44f, 1}, mint{0.42f, 0.80f, 0.68f, 1}, cream{0.99f, 0.95f, 0.88f, 1};
    const Color sky{0.55f, 0.78f, 0.96f, 1}, sun{1.0f, 0.78f, 0.30f, 1}, wood{0.62f, 0.42f, 0.29f, 1};
    const Color lav{0.72f, 0.62f, 0.92f, 1}, lavDeep{0.55f, 0.45f, 0.80f, 1};
    const Color denim{0.32f, 0.50f, 0.78f, 1}, shirt{0.97f, 0.97f, 0.95f, 1};
    const Color teal{0.20f, 0.60f, 0.62f, 1}, navy{0.22f, 0.27f, 0.45f, 1};
    std::vector<BodyLook> looks;
    // 0: coral T-shirt with a white neckband.
    looks.push_back({{{0, -1.4f},
                      {0.5f, -1.4f},
                      {0.56f, -0.9f},
                      {0.57f, -0.2f},
                      {0.55f, 0.25f},
                      {0.47f, 0.52f},
                      {0.30f, 0.68f},
                      {0, 0.75f}},
                     {{-9, coral}, {0.63f, kWhite}},
                     {{-9, kWhite}, {-0.26f, coral}},
                     0.3f});
    // 1: striped mint jumper, round, long sleeves with cream cuffs.
    {
        std::vector<Band> stripes;
        for (int i = 0; i < 8; ++i)
            stripes.push_back({i == 0 ? -9.0f : -1.4f + 0.26f * static_cast<float>(i), i % 2 ? cream : mint});
        looks.push_back({{{0, -1.4f},
                          {0.56f, -1.4f},
                          {0.66f, -0.9f},
                          {0.68f, -0.3f},
                          {0.63f, 0.2f},
                          {0.52f, 0.5f},
                          {0.30f, 0.68f},
                          {0, 0.74f}},
                         stripes,
                         {{-9, cream}, {-0.6f, mint}, {-0.36f, cream}, {-0.24f, mint}},
                         0.68f});
    }
    // 2: flared sky-blue dress with a white belt and puffed sleeves.
    looks.push_back({{{0, -1.4f},
                      {0.76f, -1.4f},
                      {0.62f, -0.8f},
                      {0.47f, -0.25f},
                      {0.45f, 0.1f},
                      {0.48f, 0.42f},
                      {0.30f, 0.66f},
                      {0, 0.74f}},
                     {{-9, sky}, {-0.34f, kWhite}, {-0.22f, sky}},
                     {{-9, sky}},
                     0.2f});
    // 3: sunny jacket with a wooden collar (buttons added below), long sleeves with wooden cuffs.
    looks.push_back({{{0, -1.4f},
                      {0.52f, -1.4f},
                      {0.55f, -0.9f},
                      {0.57f, -0.3f},
                      {0.57f, 0.15f},
                      {0.52f, 0.46f},
                      {0.32f, 0.67f},
                      {0, 0.75f}},
                     {{-9, sun}, {0.66f, wood}},
                     {{-9, wood}, {-0.58f, sun}},
                     0.68f});
    // 4: lavender hoodie with a pocket band.
    looks.push_back({{{0, -1.4f},
                      {0.55f, -1.4f},
                      {0.6f, -0.95f},
                      {0.62f, -0.3f},
                      {0.6f, 0.15f},
                      {0.53f, 0.46f},
                      {0.34f, 0.68f},
                      {0, 0.76f}},
                     {{-9, lavDeep}, {-1.28f, lav}, {-0.78f, lavDeep}, {-0.56f, lav}},
                     {{-9, lavDeep}, {-0.56f, lav}},
                     0.68f});
    // 5: denim dungarees over a white shirt (the bib and straps added below).
    looks.push_back({{{0, -1.4f},
                      {0.54f, -1.4f},
                      {0.58f, -0.9f},
                      {0.59f, -0.3f},
                      {0.56f, 0.2f},
                      {0.49f, 0.5f},
                      {0.30f, 0.68f},
                      {0, 0.75f}},
                     {{-9, denim}, {-0.05f, shirt}},
                     {{-9, shirt}},
                     0.32f});
    // 6: teal coat with a rose scarf (added below), long sleeves.
    looks.push_back({{{0, -1.4f},
                      {0.6f, -1.4f},
                      {0.6f, -0.9f},
                      {0.59f, -0.3f},
                      {0.57f, 0.2f},
                      {0.5f, 0.48f},
                      {0.32f, 0.67f},
                      {0, 0.75f}},
                     {{-9, teal}, {-1.3f, navy}, {-1.22f, teal}},
                     {{-9, navy}, {-0.6f, teal}},
                     0.68f});
    // 7: navy waistcoat over a white shirt, with a red bow tie (added below).
    looks.push_back({{{0, -1.4f},
                      {0.5f, -1.4f},
                      {0.54f, -0.9f},
                      {0.56f, -0.3f},
                      {0.55f, 0.2f},
                      {0.48f, 0.5f},
                      {0.30f, 0.68f},
                      {0, 0.75f}},
                     {{-9, navy}, {0.3f, shirt}},
                     {{-9, shirt}},
                     0.68f});
    return looks;
}

std::shared_ptr<Mesh> body(int look) {
    const std::vector<BodyLook> looks = bodyLooks();
    const BodyLook& l = looks[static_cast<size_t>(look) % looks.size()];
    Mesh m("CustomerBody" + std::to_string(look));
    m.append(bandedLathe(l.profile, l.bands), at(Vec3(0.0f), {1, 1, kBodyDepth}));
    const Color wood{0.62f, 0.42f, 0.29f, 1}, denim{0.32f, 0.50f, 0.78f, 1}, brass{0.95f, 0.78f, 0.36f, 1};
    const Color rose{0.96f, 0.62f, 0.70f, 1};
    switch (look) {
        case 3:  // the jacket's buttons
            for (int i = 0; i < 4; ++i) {
                const float y = -0.95f + 0.38f * static_cast<float>(i);
                addPart(m, MeshBuilder::sphere(0.05f, 12, 8), wood,
                        at({0, y, frontOf(l.profile, 0, y) - 0.01f}, {1, 1, 0.6f}));
            }
            break;
        case 4:  // the hood lying round the neck
            addPart(m, ring(0.33f, 0.09f), {0.55f, 0.45f, 0.80f, 1},
                    at({0, 0.63f, 0.03f}, {1, 1, kBodyDepth}));
            break;
        case 5:  // the dungarees' bib, straps and buttons
            addPart(m, bodyPatch(l.profile, -0.1f, 0.36f, -0.42f, 0.42f, 0.012f), denim);
            for (float s : {-1.0f, 1.0f}) {
                addPart(m, bodyPatch(l.profile, 0.3f, 0.7f, 0.28f * s - 0.09f, 0.28f * s + 0.09f, 0.012f),
                        denim);
                addPart(m, MeshBuilder::sphere(0.035f, 10, 6), brass,
                        at({0.15f * s, 0.31f, frontOf(l.profile, 0.15f * s, 0.31f) - 0.02f}, {1, 1, 0.6f}));
            }
            break;
        case 6:  // the scarf, one end hanging in front
            addPart(m, ring(0.3f, 0.1f), rose, at({0, 0.64f, 0}, {1, 1, kBodyDepth}));
            addPart(m, bodyPatch(l.profile, 0.0f, 0.6f, 0.22f, 0.5f, 0.03f), rose);
            break;
        case 7:  // the bow tie, and the waistcoat's buttons
            for (float s : {-1.0f, 1.0f})
                addPart(m, MeshBuilder::sphere(0.075f, 10, 6), {0.86f, 0.22f, 0.25f, 1},
                        at({0.07f * s, 0.56f, frontOf(l.profile, 0.07f, 0.56f) - 0.03f}, {1.2f, 0.75f, 0.55f},
                           {0, 0, 12.0f * s}));
            addPart(m, MeshBuilder::sphere(0.04f, 12, 8), {0.74f, 0.16f, 0.2f, 1},
                    at({0, 0.56f, frontOf(l.profile, 0, 0.56f) - 0.05f}, {1, 1, 0.7f}));
            for (int i = 0; i < 3; ++i) {
                const float y = -0.6f + 0.3f * static_cast<float>(i);
                addPart(m, MeshBuilder::sphere(0.035f, 10, 6), brass,
                        at({0, y, frontOf(l.profile, 0, y) - 0.01f}, {1, 1, 0.6f}));
            }
            break;
        default:
            break;
    }
    return std::make_shared<Mesh>(std::move(m));
}

// A sleeve, hung from the shoulder joint (its origin): round over the joint, so that it stays
// joined to the body however the arm turns, down to its hem, where it turns in round the arm.
std::shared_ptr<Mesh> sleeve(int look) {
    const std::vector<BodyLook> looks = bodyLooks();
    const BodyLook& l = looks[static_cast<size_t>(look) % looks.size()];
    const float hem = -l.sleeveLength;
    const float open = l.sleeveLength < 0.4f ? 0.135f : 0.115f;  // short sleeves stand out a little
    const std::vector<Vec2> points = {{0.07f, hem + 0.02f}, {open, hem},    {open, hem}, {0.14f, hem * 0.45f},
                                      {0.155f, 0.0f},       {0.11f, 0.11f}, {0, 0.155f}};
    Mesh m("CustomerSleeve" + std::to_string(look));
    m.append(bandedLathe(points, l.sleeve, 20));
    return std::make_shared<Mesh>(std::move(m));
}

// ---- heads -------------------------------------------------------------------------------------

constexpr float kHeadRadius = 0.36f;
constexpr float kHairRadius = 0.385f;

// Where a point of the face lies: `right` and `up` in head radii from the middle of the face. Returns
// a transform that sets a small part there, its -z looking out of the face.
Mat4 onFace(float right, float up, float lift = 0.0f, const Vec3& scale = Vec3(1.0f),
            float tiltDegrees = 0.0f) {
    const float x = right * kHeadRadius, y = up * kHeadRadius;
    const Vec3 out =
        glm::normalize(Vec3(x, y, -std::sqrt(std::max(kHeadRadius * kHeadRadius - x * x - y * y, 0.0f))));
    const Vec3 forward = -out;
    const Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));
    const Vec3 upward = glm::cross(forward, side);
    Mat4 basis(1.0f);
    basis[0] = Vec4(side, 0);
    basis[1] = Vec4(upward, 0);
    basis[2] = Vec4(forward, 0);
    basis[3] = Vec4(out * (kHeadRadius + lift), 1);
    return basis * glm::mat4_cast(euler(0, 0, tiltDegrees)) * glm::scale(Mat4(1.0f), scale);
}

// How far the hair reaches down from the crown (an angle) in front, at the sides and at the back;
// the line runs smoothly between them. `sweep` lowers one side of the fringe.
struct Hairline {
    float front, sides, back, sweep = 0.0f;
    float operator()(float around) const {
        // Smoothstep weights: level across the face and at the back, smooth at the ears.
        const float s = -std::sin(around);  // 1 at the face, -1 at the back
        const auto weight = [](float t) { return t > 0.0f ? t * t * (3.0f - 2.0f * t) : 0.0f; };
        const float towardsFront = weight(s), towardsBack = weight(-s);
        return sides + (front - sides) * towardsFront + (back - sides) * towardsBack +
               sweep * std::cos(around) * towardsFront;
    }
};

struct HeadLook {
    Color skin;
    Color hair;
    Hairline hairline;
};

std::vector<HeadLook> headLooks() {
    return {
        {{0.98f, 0.80f, 0.66f, 1}, {0.45f, 0.28f, 0.18f, 1}, {0.78f, 1.55f, 1.95f, 0.22f}},  // short, swept
        {{0.78f, 0.55f, 0.40f, 1}, {0.13f, 0.11f, 0.11f, 1}, {0.82f, 1.6f, 1.95f}},          // high bun
        {{0.99f, 0.86f, 0.77f, 1}, {0.96f, 0.76f, 0.36f, 1}, {1.08f, 1.9f, 2.3f}},           // long, fringe
        {{0.50f, 0.33f, 0.24f, 1}, {0.15f, 0.11f, 0.10f, 1}, {0.8f, 1.5f, 1.9f}},            // curls
        {{0.93f, 0.72f, 0.57f, 1}, {0.74f, 0.32f, 0.18f, 1}, {0.8f, 1.6f, 1.95f}},           // two tails
        {{0.90f, 0.71f, 0.52f, 1}, {0.10f, 0.10f, 0.16f, 1}, {1.02f, 2.02f, 2.1f}},          // bob, fringe
        {{0.98f, 0.83f, 0.74f, 1}, {0.86f, 0.45f, 0.20f, 1}, {0.74f, 1.5f, 1.85f}},          // quiff
        {{0.40f, 0.26f, 0.19f, 1}, {0.12f, 0.09f, 0.08f, 1}, {0.8f, 1.62f, 2.0f}},           // round puff
    };
}

std::shared_ptr<Mesh> head(int look) {
    const std::vector<HeadLook> looks = headLooks();
    const HeadLook& l = looks[static_cast<size_t>(look) % looks.size()];
    Mesh m("CustomerHead" + std::to_string(look));
    addPart(m, MeshBuilder::sphere(kHeadRadius, 24, 16), l.skin);
    // Ears, a button nose and rosy cheeks, in the skin's own tones.
    for (float s : {-1.0f, 1.0f})
        addPart(m, MeshBuilder::sphere(0.075f, 10, 6), l.skin,
                at({0.335f * s, -0.01f, 0.02f}, {0.55f, 1, 0.9f}));
    addPart(m, MeshBuilder::sphere(0.05f, 10, 8), mix(l.skin, {0.93f, 0.55f, 0.45f, 1}, 0.12f),
            onFace(0, -0.08f, -0.012f, {1.1f, 0.9f, 0.8f}));
    for (float s : {-1.0f, 1.0f})
        addPart(m, MeshBuilder::sphere(0.065f, 12, 6), mix(l.skin, {1.0f, 0.48f, 0.50f, 1}, 0.42f),
                onFace(0.55f * s, -0.2f, -0.006f, {1.0f, 0.62f, 0.22f}));
    // Eyes with a catch of light, and brows in the hair's colour.
    for (float s : {-1.0f, 1.0f}) {
        addPart(m, MeshBuilder::sphere(0.046f, 12, 8), kInk,
                onFace(0.34f * s, 0.1f, -0.008f, {1, 1.2f, 0.5f}));
        addPart(m, MeshBuilder::sphere(0.015f, 6, 4), kWhite,
                onFace(0.34f * s + 0.05f, 0.16f, 0.012f, {1, 1, 0.5f}));
        addPart(m, MeshBuilder::roundedBox({0.1f, 0.024f, 0.03f}, 0.011f, 1), mix(l.hair, kInk, 0.3f),
                onFace(0.35f * s, 0.39f, -0.004f, Vec3(1.0f), -10.0f * s));
    }
    // The hair: a cap a little larger than the head, with one clean edge that turns in under it.
    const auto cap = [&](const Hairline& line) {
        addPart(m, MeshBuilder::sphereCap(kHairRadius, line, 48, 8, 0.04f), l.hair);
    };
    const Color tie{0.98f, 0.42f, 0.52f, 1};
    cap(l.hairline);
    switch (look) {
        case 1:  // a high bun with a band
            addPart(m, MeshBuilder::sphere(0.17f, 16, 10), l.hair, at({0, 0.43f, 0.06f}));
            addPart(m, ring(0.115f, 0.03f, 16), tie, at({0, 0.33f, 0.05f}, Vec3(1.0f), {8, 0, 0}));
            break;
        case 2:  // long hair falling behind the shoulders
            addPart(m, MeshBuilder::sphere(0.4f, 20, 12), l.hair,
                    at({0, -0.22f, 0.24f}, {1.02f, 1.15f, 0.62f}));
            break;
        case 3:  // curls round the crown
            for (int i = 0; i < 11; ++i) {
                const float around = 2.0f * kPi * static_cast<float>(i) / 11.0f + 0.3f;
                const float down = std::max(l.hairline(around) - 0.42f, 0.3f);
                const Vec3 d(std::sin(down) * std::cos(around), std::cos(down),
                             std::sin(down) * std::sin(around));
                addPart(m, MeshBuilder::sphere(0.11f, 10, 7), l.hair, at(d * kHairRadius));
            }
            for (int i = 0; i < 4; ++i) {
                const float around = 2.0f * kPi * static_cast<float>(i) / 4.0f + 0.8f;
                const Vec3 d(std::sin(0.35f) * std::cos(around), std::cos(0.35f),
                             std::sin(0.35f) * std::sin(around));
                addPart(m, MeshBuilder::sphere(0.11f, 10, 7), l.hair, at(d * kHairRadius));
            }
            break;
        case 4:  // two tails tied at the sides
            for (float s : {-1.0f, 1.0f}) {
                addPart(m, MeshBuilder::sphere(0.145f, 14, 10), l.hair,
                        at({0.48f * s, 0.1f, 0.1f}, {0.85f, 1.15f, 0.9f}, {0, 0, -14.0f * s}));
                addPart(m, MeshBuilder::sphere(0.045f, 8, 6), tie, at({0.37f * s, 0.15f, 0.08f}));
            }
            break;
        case 6:  // a quiff over the brow
            addPart(m, MeshBuilder::sphere(0.17f, 16, 10), l.hair,
                    at({0.04f, 0.36f, -0.1f}, {1.3f, 0.72f, 1.1f}, {-18, 0, 8}));
            break;
        case 7:  // a round puff of curls
            addPart(m, MeshBuilder::sphere(0.3f, 22, 14), l.hair,
                    at({0, 0.3f, 0.12f}, {1.25f, 0.95f, 1.05f}));
            break;
        default:
            break;
    }
    return std::make_shared<Mesh>(std::move(m));
}

// The arm below the sleeve and the hand, in the skin of a head, hung from the shoulder joint.
std::shared_ptr<Mesh> arm(int look) {
    const std::vector<HeadLook> looks = headLooks();
    const HeadLook& l = looks[static_cast<size_t>(look) % looks.size()];
    Mesh m("CustomerArm" + std::to_string(look));
    addPart(
        m,
        MeshBuilder::lathe(
            MeshBuilder::smoothProfile(
                {{0, -0.72f}, {0.075f, -0.68f}, {0.088f, -0.4f}, {0.098f, -0.1f}, {0.06f, 0.02f}, {0, 0.03f}},
                3),
            16),
        l.skin);
    addPart(m, MeshBuilder::sphere(0.115f, 14, 10), l.skin, at({0, -0.78f, 0}, {0.95f, 1, 0.8f}));
    return std::make_shared<Mesh>(std::move(m));
}

// The mouth: a smile at rest whose animations open it by stretching it down from its top edge, into
// a round laugh with the tongue showing. It curves round the face, so it lies on it when open.
std::shared_ptr<Mesh> mouth() {
    constexpr float kWidth = 0.15f, kHeight = 0.04f;
    std::vector<Vec2> outline;
    for (int i = 0; i <= 16; ++i) {  // the lower lip, round, from one corner to the other
        const float a = kPi * static_cast<float>(i) / 16.0f;
        outline.push_back({-0.5f * kWidth * std::cos(a), -kHeight * std::sin(a)});
    }
    for (int i = 1; i < 8; ++i) {  // the upper lip, dipping a little in the middle
        const float t = static_cast<float>(i) / 8.0f;
        outline.push_back({0.5f * kWidth - kWidth * t, -0.18f * kHeight * std::sin(kPi * t)});
    }
    Mesh m("CustomerMouth");
    addPart(m, MeshBuilder::extrude(outline, 0.04f, 0.008f, 2), {0.50f, 0.14f, 0.18f, 1});
    std::vector<Vec2> tongue;
    for (int i = 0; i <= 12; ++i) {
        const float a = kPi * static_cast<float>(i) / 12.0f;
        tongue.push_back({-0.3f * kWidth * std::cos(a), -0.55f * kHeight - 0.4f * kHeight * std::sin(a)});
    }
    addPart(m, MeshBuilder::extrude(tongue, 0.02f), {0.96f, 0.50f, 0.52f, 1}, at({0, 0, -0.014f}));
    std::vector<Vec3> v = m.vertices();
    for (Vec3& p : v) {
        const float r = kHeadRadius * 0.95f;
        p.z += r - std::sqrt(std::max(r * r - p.x * p.x, 0.0f));
    }
    m.setVertices(std::move(v));
    return std::make_shared<Mesh>(std::move(m));
}

std::shared_ptr<Material> vertexColoured() {
    auto m = std::make_shared<Material>("figure");
    m->setColor(kWhite);
    return m;
}

template <class R>
R* drawn(Scene& s, const std::string& name, GameObject* under, const Vec3& position,
         const std::shared_ptr<Material>& material) {
    GameObject* o = s.createObject(name, under);
    o->transform().setLocalPosition(position);
    auto* r = o->addComponent<R>();
    r->setSharedMaterial(material);
    return r;
}

struct Figure {
    GameObject* root = nullptr;
    GameObject* figure = nullptr;
    Animator* anim = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    SkinnedMeshRenderer* head = nullptr;
    std::vector<MeshRenderer*> sleeves;
    std::vector<MeshRenderer*> arms;
};

Figure buildFigure(Scene& s, GameObject* parent, const std::string& name, const Vec3& position, float turn,
                   const std::shared_ptr<Material>& material, const std::shared_ptr<Mesh>& mouthMesh,
                   const AnimatorController* controller) {
    Figure f;
    f.root = s.createObject(name, parent);
    f.root->transform().setPosition(position);
    f.root->transform().setRotation(euler(0, turn, 0));
    GameObject* figure = s.createObject("Figure", f.root);
    f.figure = figure;

    f.body = drawn<SkinnedMeshRenderer>(s, "Body", figure, {0, 0, 0}, material);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* arm = s.createObject(side < 0 ? "ArmLeft" : "ArmRight", figure);
        arm->transform().setLocalPosition({kShoulder.x * side, kShoulder.y, 0});
        arm->transform().setLocalRotation(euler(0, 0, 9.0f * side));
        f.arms.push_back(drawn<MeshRenderer>(s, "Arm", arm, {0, 0, 0}, material));
        f.sleeves.push_back(drawn<MeshRenderer>(s, "Sleeve", arm, {0, 0, 0}, material));
    }
    GameObject* neck = s.createObject("Head", figure);
    neck->transform().setLocalPosition({0, 0.74f, 0});
    f.head = drawn<SkinnedMeshRenderer>(s, "Face", neck, {0, 0.34f, 0}, material);
    drawn<MeshRenderer>(s, "Mouth", neck, {0, 0.34f - 0.075f, -0.338f}, material)->setSharedMesh(mouthMesh);

    f.anim = f.root->addComponent<Animator>();
    f.anim->setController(controller);
    auto* laughing = f.root->addComponent<LaughingCharacter>();
    laughing->anim = f.anim;
    laughing->max = 3;
    laughing->phase = "End";
    return f;
}

/// A figure's meshes depend on nothing but their look, and making them was much of what loading a
/// level cost: each is shared by every level of the process, and made when it is first drawn (a
/// headless run draws none of them). Nothing changes a mesh once it is made.
std::shared_ptr<Mesh> madeOnce(std::vector<std::shared_ptr<Mesh>>& made, int look,
                               std::shared_ptr<Mesh> (*make)(int), const char* name) {
    const auto i = static_cast<size_t>(look);
    if (made.size() <= i) made.resize(i + 1);
    if (!made[i]) made[i] = Mesh::deferred(name + std::to_string(look), [make, look] { return *make(look); });
    return made[i];
}

}  // namespace

Customers buildCustomers(Scene& s) {
    Customers c;
    c.root = s.createObject("Customers");
    const AnimatorController* controller = nullptr;
    try {
        controller = assets::database().load<AnimatorController>("Animators/Customer");
        if (!controller)
            log().error("content: Animators/Customer.json is missing; the customers stand still");
    } catch (const assets::AssetError& e) {
        log().error(std::string("content: the customers stand still: ") + e.what());
    }

    const std::shared_ptr<Material> material = vertexColoured();
    static const std::shared_ptr<Mesh> mouthMesh = mouth();
    // The one at the counter, and two in the queue behind, turned a little towards the counter.
    const Figure front =
        buildFigure(s, c.root, "Customer", {0, 0, 2.9f}, 0.0f, material, mouthMesh, controller);
    const Figure left =
        buildFigure(s, c.root, "WaitingLeft", {-1.75f, -0.1f, 3.55f}, 18.0f, material, mouthMesh, controller);
    const Figure right =
        buildFigure(s, c.root, "WaitingRight", {1.8f, -0.1f, 3.6f}, -22.0f, material, mouthMesh, controller);
    c.asking = front.root;
    c.askingHead = &front.figure->transform().find("Head")->gameObject();
    auto* asking = front.root->addComponent<AskingCharacter>();
    asking->anim = front.anim;
    asking->phase = "Order";

    // Bodies and heads are shuffled apart, so any clothes may come with any face; the sleeves follow
    // the body and the hands the head.
    auto* bodies = c.root->addComponent<CharacterManager>();
    auto* heads = c.root->addComponent<CharacterManager>();
    std::vector<std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>>> sleeves, arms;
    for (int i = 0; i < kCustomerLooks; ++i) {
        static std::vector<std::shared_ptr<Mesh>> bodiesMade, headsMade, sleevesMade, armsMade;
        bodies->meshes.push_back(madeOnce(bodiesMade, i, body, "CustomerBody"));
        heads->meshes.push_back(madeOnce(headsMade, i, head, "CustomerHead"));
        sleeves.emplace_back(bodies->meshes.back(), madeOnce(sleevesMade, i, sleeve, "CustomerSleeve"));
        arms.emplace_back(heads->meshes.back(), madeOnce(armsMade, i, arm, "CustomerArm"));
    }
    for (const Figure* f : {&front, &left, &right}) {
        c.figures.push_back(f->figure);
        bodies->skinnedMeshes.emplace_back(f->body);
        heads->skinnedMeshes.emplace_back(f->head);
        // Before the first shuffle (and in a scene without one) each stands in the first look.
        f->body->setSharedMesh(bodies->meshes.front());
        f->head->setSharedMesh(heads->meshes.front());
        auto* dressSleeves = f->root->addComponent<MatchingParts>();
        dressSleeves->follows = f->body;
        dressSleeves->matches = sleeves;
        auto* dressArms = f->root->addComponent<MatchingParts>();
        dressArms->follows = f->head;
        dressArms->matches = arms;
        for (MeshRenderer* r : f->sleeves) {
            dressSleeves->parts.emplace_back(r);
            r->setSharedMesh(sleeves.front().second);
        }
        for (MeshRenderer* r : f->arms) {
            dressArms->parts.emplace_back(r);
            r->setSharedMesh(arms.front().second);
        }
    }
    return c;
}

}  // namespace thimble::content
