#include "content/scenes/SewingStation.h"

#include <cmath>
#include <memory>

#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopSet.h"
#include "content/scenes/ToolMeshes.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "game/levelflow/ActiveManager.h"
#include "game/levelflow/PressInput.h"
#include "game/stations/sewing/SewingController.h"
#include "game/stations/sewing/SewingStitch.h"

namespace thimble::content {

using namespace engine;

namespace {

// Tuned to a pass of four seconds' hold: the tear's two stages take 20 / blendSpeed seconds, and a
// stitch comes every stitchesDistance / (0.45 × blendSpeed) seconds, about twelve along a seam.
constexpr float kBlendSpeed = 5.0f;
constexpr float kStitchesDistance = 0.75f;
constexpr float kNeedleSpeed = 24.0f;
constexpr float kTearWidth = 0.075f;
constexpr float kSurface = -0.034f;  // just above the garment's upper face

// A lens-shaped tear along local y, with ragged edges: its base shape is open; blend shape 0 pulls
// the edges half-way in and puckers them, blend shape 1 brings them together and under the cloth.
std::shared_ptr<Mesh> tearMesh(float length, uint32_t seed) {
    const int steps = 24;
    std::vector<Vec3> v;
    std::vector<Color> c;
    std::vector<uint32_t> tris;
    uint32_t state = seed * 2654435761u + 12345u;
    auto jag = [&state] {
        state = state * 1664525u + 1013904223u;
        return 0.7f + 0.6f * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float y = (t - 0.5f) * length;
        const float half = 0.5f * kTearWidth * std::pow(std::sin(3.14159265f * t), 0.6f);
        v.push_back({-half * jag(), y, 0});
        v.push_back({0, y, 0.004f});
        v.push_back({half * jag(), y, 0});
        c.insert(c.end(), {Color{0.9f, 1, 1, 1}, Color{0, 1, 1, 1}, Color{0.9f, 1, 1, 1}});
    }
    // Front faces look along -z (the garment's upper side): cross(b - a, c - a) points to -z.
    auto tri = [&](uint32_t a, uint32_t b, uint32_t d) {
        if (glm::cross(v[b] - v[a], v[d] - v[a]).z > 0.0f) std::swap(b, d);
        tris.insert(tris.end(), {a, b, d});
    };
    for (int i = 0; i < steps; ++i) {
        const auto r0 = static_cast<uint32_t>(3 * i), r1 = static_cast<uint32_t>(3 * (i + 1));
        for (uint32_t k = 0; k < 2; ++k) {
            tri(r0 + k, r0 + k + 1, r1 + k + 1);
            tri(r0 + k, r1 + k + 1, r1 + k);
        }
    }
    Mesh m("Tear");
    m.setVertices(v);
    m.setColors(std::move(c));
    m.setTriangles(std::move(tris));
    m.setNormals(std::vector<Vec3>(v.size(), Vec3(0, 0, -1)));
    BlendShape pull{"Pull", {}, {}};
    BlendShape close{"Close", {}, {}};
    for (const Vec3& p : v) {
        const float edge = std::abs(p.x) / (0.5f * kTearWidth);
        pull.deltaVertices.push_back({-0.55f * p.x, 0, -0.012f * edge});
        close.deltaVertices.push_back({-p.x, 0, 0.008f});
    }
    m.addBlendShape(std::move(pull));
    m.addBlendShape(std::move(close));
    return std::make_shared<Mesh>(std::move(m));
}

void registerStitch() {
    auto mesh = std::make_shared<Mesh>(MeshBuilder::roundedBox({0.62f, 0.09f, 0.13f}, 0.04f, 1));
    auto thread = std::make_shared<Material>("lit");
    scenes().registerPrefab(kStitchTemplate, [mesh, thread](Scene& scene) {
        // The garment's thread colour, as the clothes display published it for this level.
        thread->setColor(shaderGlobals().getColor("_StitchesColor", Color::white()));
        GameObject* stitch = scene.createObject("Stitch");
        auto* r = stitch->addComponent<MeshRenderer>();
        r->setSharedMesh(mesh);
        r->setSharedMaterial(thread);
        stitch->addComponent<SewingStitch>();
        return stitch;
    });
}

// A pass's prompt is seen from over the counter; the pass itself from this way off the point
// between the garment's middle and its seam, a little towards the seam.
const Vec3 kPromptPosition{0.0f, 3.4f, -1.9f};
const Vec3 kPromptLookAt{0.0f, 0.0f, 0.2f};
const Vec3 kPassApproach{0.0f, 2.6f, -1.05f};
constexpr float kTowardsSeam = 0.35f;

}  // namespace

StationDescription buildSewingStation(const StationSite& site) {
    Scene& s = site.scene;
    GameObject* garment = site.garment;
    registerStitch();
    StationDescription out;
    auto seamMaterial = std::make_shared<Material>("seam");
    const Quat tilt = euler(0, 0, -25);
    const auto shaftMesh = share(needleMesh(0.9f));
    const auto threadMesh = share(needleThreadMesh(0.9f, glm::inverse(tilt) * Vec3(0, 1, 0)));
    uint32_t seed = 1;
    // Each pass's seam runs where the garment's shape says, in its own x-y plane; a pass the shape
    // has no seam for is no pass of this garment.
    for (const Phases each : kSewingPasses) {
        const GarmentSeam* found = site.shape->seam(each);
        if (!found) continue;
        const GarmentSeam& seam = *found;
        const Phases promptPhase = static_cast<Phases>(static_cast<int>(each) - 1);  // IntroSewing_n
        const std::string phase = PhasesName(seam.pass);
        const Vec2 dir = glm::normalize(seam.to - seam.from);
        const float length = glm::length(seam.to - seam.from);
        const float turn = glm::degrees(std::atan2(-dir.x, dir.y));
        const Vec2 mid = (seam.from + seam.to) * 0.5f;

        GameObject* root = s.createObject("Seam_" + phase, garment);
        root->transform().setLocalPosition({mid.x, mid.y, kSurface});
        root->transform().setLocalRotation(euler(0, 0, turn));
        root->addComponent<ActiveManager>()->phaseActiveObjects.push_back(
            {phase, {root}, ActiveManager::Rule::OnlyIfListed});

        GameObject* tear = s.createObject("Tear_" + phase, root);
        auto* cloth = tear->addComponent<SkinnedMeshRenderer>();
        cloth->setSharedMesh(tearMesh(length, seed++));
        cloth->setSharedMaterial(seamMaterial);

        // The finger holds the seam itself: off the seam, nothing is sewn.
        GameObject* pad = s.createObject("PressInput_" + phase, root);
        pad->addComponent<BoxCollider>(Vec3(0.0f), Vec3(0.32f, length + 0.2f, 0.12f));
        auto* input = pad->addComponent<PressInput>();
        input->phase = phase;

        GameObject* start = markerUnder(s, "SeamStart_" + phase, root, {0, -0.5f * length, -0.004f});
        GameObject* end = markerUnder(s, "SeamEnd_" + phase, root, {0, 0.5f * length, -0.004f});
        GameObject* spawn = markerUnder(s, "StitchInit_" + phase, root, {0, -0.5f * length, -0.004f});
        GameObject* stitches = markerUnder(s, "Stitches_" + phase, root, {0, 0, 0});

        // The needle stands over the spawn point, tilted, its tip just above the cloth.
        GameObject* needle = s.createObject("Needle_" + phase, spawn);
        needle->transform().setRotation(tilt);
        needle->transform().setPosition(spawn->transform().position() + tilt * Vec3(0, 0.47f, 0));
        prop(s, "NeedleShaft", needle, shaftMesh, Color{0.82f, 0.84f, 0.88f, 1}, {0, 0, 0});
        // Threaded, in the garment's thread colour: the shader takes the colour the level publishes.
        createProp(s, {.name = "NeedleThread", .parent = needle, .mesh = threadMesh, .shader = "thread"});

        GameObject* station = s.createObject("Sewing_" + phase);
        auto* sewing = station->addComponent<SewingController>();
        sewing->cloth = tear;
        sewing->stitches = stitches;
        sewing->stitchTemplate = {kStitchTemplate};
        sewing->needle = needle;
        sewing->stitchInit = spawn;
        sewing->stitchInitLimit = start;
        sewing->stitchLimit = end;
        sewing->blendSpeed = kBlendSpeed;
        sewing->stitchesDistance = kStitchesDistance;
        sewing->needleSpeed = kNeedleSpeed;
        sewing->textureSpeed = 1.5f;
        // The seam is done a little before the bar is full, so its last stitch reaches the end.
        sewing->animationCurve = AnimationCurve::linear(0.0f, 0.0f, 0.97f, 1.0f);
        sewing->input = input;

        needle->setActive(false);
        station->setActive(false);
        // The prompt stays up until the first stitch, under the top row.
        StationView prompt;
        prompt.phase = promptPhase;
        prompt.position = kShopOrigin + kPromptPosition;
        prompt.lookAt = kShopOrigin + kPromptLookAt;
        prompt.framedAlone = {garment};
        prompt.topBand = kPromptRow;
        StationView pass = prompt;
        pass.phase = seam.pass;
        pass.framed = {needle};
        pass.lookAt = glm::mix(garment->transform().position(), root->transform().position(), kTowardsSeam);
        pass.approach = kPassApproach;
        out.views.push_back(std::move(prompt));
        out.views.push_back(std::move(pass));
        out.groups.push_back({seam.pass, {needle, station}});
    }
    return out;
}

}  // namespace thimble::content
