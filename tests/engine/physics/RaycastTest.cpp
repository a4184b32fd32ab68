/*
 * Casts rays at boxes, spheres and triangle meshes and checks which collider is hit, where, how
 * far away and with what surface normal. A fixture lays out one shape per placement rule, with a
 * large box behind them that catches rays which miss or skip the nearer ones. The tests then vary
 * the ray, its limit, the layer mask and the trigger flag, or change the scene between casts.
 * Expected distances are measured to the surfaces, not to the object centres.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"

using namespace engine;

namespace {

// Used as the distance limit, this leaves a cast unbounded.
constexpr float kInf = std::numeric_limits<float>::infinity();

void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Creates an object in the active scene with its full placement; the caller adds the collider.
// Quat takes w first, so (1, 0, 0, 0) is no rotation. A Runtime has to exist before the call.
GameObject* place(const char* name, const Vec3& at, const Quat& rot = Quat(1, 0, 0, 0),
                  const Vec3& scale = Vec3(1.0f), int layer = 0) {
    GameObject* go = scenes().activeScene().createObject(name);
    go->transform().setPosition(at);
    go->transform().setRotation(rot);
    go->transform().setLocalScale(scale);
    go->layer = layer;
    return go;
}

// A small course: each shape tests one part of the placement rules.
class RaycastScene : public testing::Test {
protected:
    void SetUp() override {
        // Scaled along its x, then turned so that length stands along world y: 1 × 4 × 1.
        wall = place("wall", {0, 0, 10}, euler(0, 0, 90), {4, 1, 1})->addComponent<BoxCollider>();
        // Radius 0.5 scaled by the largest axis: 1.5.
        ball = place("ball", {5, 0, 10}, Quat(1, 0, 0, 0), {1, 3, 1}, 3)->addComponent<SphereCollider>();
        // The backdrop: 20 × 20 and 1 thick, so its near face is at z = 29.5. A ray along +z that
        // passes the other shapes ends here, which tells "skipped" apart from "cast failed".
        place("far", {0, 0, 30})->addComponent<BoxCollider>(Vec3(0.0f), Vec3(20, 20, 1));
        // A 2-unit cube in front of the wall, with its near face at z = 4. As a trigger it is
        // passed over unless the cast asks for triggers.
        auto* ghost = place("ghost", {0, 0, 5})->addComponent<BoxCollider>(Vec3(0.0f), Vec3(2.0f));
        ghost->setIsTrigger(true);
        // Local center (0, 0, 2), turned to face +x: the box sits at (-3, 0, 10).
        place("offcenter", {-5, 0, 10}, euler(0, 90, 0))
            ->addComponent<BoxCollider>(Vec3(0, 0, 2), Vec3(1.0f));
    }

    Runtime rt;
    BoxCollider* wall = nullptr;
    SphereCollider* ball = nullptr;
};

}  // namespace

TEST_F(RaycastScene, NearestHitHonoursPlacementDistanceLimitLayersAndTriggers) {
    struct Case {
        const char* what;
        Vec3 origin, direction;
        float maxDistance;
        // Bit n admits layer n: 1 << 3 admits just the ball's layer, -1 admits every layer and 0
        // none.
        int layerMask;
        bool hitTriggers;
        const char* expect;  // nullptr: no hit
        float distance;
        Vec3 normal;
    };
    // Half the chord of a ray passing 1.4 above the centre of a sphere of radius 1.5: sqrt(2.25 -
    // 1.96), about 0.539. The ray enters that much before z = 10, at about 9.461, and the normal
    // there is (0, 1.4, -dy) / 1.5.
    const float dy = std::sqrt(1.5f * 1.5f - 1.4f * 1.4f);
    // The wall reaches y = 2 only because its length of 4 stands upright, so a ray at 1.5 hits it
    // and one at 3 goes over. The distance limit is inclusive: 9.5 still hits. A box that contains
    // the origin is ignored, which leaves the far face at 29.5 - 10 = 19.5. Distances are world
    // units whatever the length of the direction: with {0, 0, 5} the answer is 9.5, not 1.9.
    const Case cases[] = {
        {"turned, scaled box", {0, 1.5f, 0}, {0, 0, 1}, kInf, -1, false, "wall", 9.5f, {0, 0, -1}},
        {"above the box", {0, 3, 0}, {0, 0, 1}, kInf, -1, false, "far", 29.5f, {0, 0, -1}},
        {"sphere, scaled radius", {5, 0, 0}, {0, 0, 1}, kInf, -1, false, "ball", 8.5f, {0, 0, -1}},
        {"sphere, grazing",
         {5, 1.4f, 0},
         {0, 0, 1},
         kInf,
         -1,
         false,
         "ball",
         10 - dy,
         {0, 1.4f / 1.5f, -dy / 1.5f}},
        {"sphere from the side", {20, 0, 10}, {-1, 0, 0}, kInf, -1, false, "ball", 13.5f, {1, 0, 0}},
        {"layer 3 masked out", {5, 0, 0}, {0, 0, 1}, kInf, 1 << 0, false, "far", 29.5f, {0, 0, -1}},
        {"layer 3 alone", {5, 0, 0}, {0, 0, 1}, kInf, 1 << 3, false, "ball", 8.5f, {0, 0, -1}},
        {"no layer", {5, 0, 0}, {0, 0, 1}, kInf, 0, false, nullptr, 0, {}},
        {"short of the box", {0, 1.5f, 0}, {0, 0, 1}, 9.0f, -1, false, nullptr, 0, {}},
        {"just reaches the box", {0, 1.5f, 0}, {0, 0, 1}, 9.5f, -1, false, "wall", 9.5f, {0, 0, -1}},
        {"triggers skipped", {0, 0, 0}, {0, 0, 1}, kInf, -1, false, "wall", 9.5f, {0, 0, -1}},
        {"triggers asked for", {0, 0, 0}, {0, 0, 1}, kInf, -1, true, "ghost", 4.0f, {0, 0, -1}},
        {"box center offset, turned", {-3, 0, 0}, {0, 0, 1}, kInf, -1, false, "offcenter", 9.5f, {0, 0, -1}},
        {"starting inside a box", {0, 0, 10}, {0, 0, 1}, kInf, -1, false, "far", 19.5f, {0, 0, -1}},
        {"unnormalised direction", {0, 1.5f, 0}, {0, 0, 5}, kInf, -1, false, "wall", 9.5f, {0, 0, -1}},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, kInf, -1, true, nullptr, 0, {}},
        {"no direction", {0, 0, 0}, {0, 0, 0}, kInf, -1, true, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit =
            physics().raycast({c.origin, c.direction}, c.maxDistance, c.layerMask, c.hitTriggers);
        if (!c.expect) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // ASSERT leaves the test here on a miss, so the empty optional is not dereferenced below.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->name(), c.expect);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        expectNear(hit->normal, c.normal);
        // Normalising needs a direction with length; the zero-direction row expects no hit and has
        // already continued.
        expectNear(hit->point, c.origin + glm::normalize(c.direction) * c.distance);
    }
}

TEST_F(RaycastScene, RaycastAllListsEveryHitNearestFirst) {
    // Triggers are included, so ghost comes first at 4, then wall at 9.5 and far at 29.5. The ball
    // and the offset box lie to the sides of this ray.
    const auto hits = physics().raycastAll({{0, 0, 0}, {0, 0, 1}}, kInf, -1, true);
    std::string names;
    for (const RaycastHit& h : hits) names += h.collider->name() + " ";
    EXPECT_EQ(names, "ghost wall far ");
}

TEST_F(RaycastScene, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    const Ray ray{{0, 1.5f, 0}, {0, 0, 1}};
    // Casts afresh on each call, so it reports the scene as it stands at that moment.
    auto nameHit = [&] {
        const auto hit = physics().raycast(ray);
        return hit ? hit->collider->name() : std::string("none");
    };
    ASSERT_EQ(nameHit(), "wall");
    wall->setEnabled(false);
    EXPECT_EQ(nameHit(), "far");
    wall->setEnabled(true);
    EXPECT_EQ(nameHit(), "wall");
    wall->gameObject().setActive(false);
    EXPECT_EQ(nameHit(), "far");
    wall->gameObject().setActive(true);
    EXPECT_EQ(nameHit(), "wall");

    // The wall moves out of the way: casts read transforms as they are now.
    wall->transform().setPosition({0, 10, 10});
    EXPECT_EQ(nameHit(), "far");
    wall->transform().setPosition({0, 0, 10});

    destroy(wall->gameObject());
    // The destroyed object goes during a frame, so one step has to run before the cast and the
    // count.
    rt.step(0.01f);
    EXPECT_EQ(nameHit(), "far");
    // Five colliders were placed and the wall is gone; the trigger is still counted.
    EXPECT_EQ(physics().colliders().size(), 4u);
}

TEST(MeshCollider, TrianglesAreHitOnEitherFaceWhereTheTransformPutsThem) {
    Runtime rt;
    // A 2 × 2 quad in the local xy plane, two triangles; scaled by 2 and turned to face +x.
    GameObject* go = place("quad", {10, 0, 0}, euler(0, 90, 0), Vec3(2.0f));
    // Turning by 90 about y sends local x to world -z, so the quad lies in the plane x = 10 and,
    // scaled by 2, covers -2 to 2 in y and z. The index list splits it along the diagonal from
    // vertex 0 to vertex 2.
    auto* mesh =
        go->addComponent<MeshCollider>(std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                                       std::vector<uint32_t>{0, 1, 2, 0, 2, 3});

    struct Case {
        const char* what;
        Vec3 origin, direction;
        bool hits;
        float distance;
        Vec3 normal;
    };
    // The normal turns to face the ray, -x from the front and +x from behind. The slanted ray
    // meets the plane at (10, 1, 1), which is sqrt(100 + 1 + 1) away. A ray lying in the plane
    // gives no hit.
    const Case cases[] = {
        {"front", {0, 0, 0}, {1, 0, 0}, true, 10.0f, {-1, 0, 0}},
        {"back", {20, 1, 1}, {-1, 0, 0}, true, 10.0f, {1, 0, 0}},
        {"scaled corner", {0, 1.9f, -1.9f}, {1, 0, 0}, true, 10.0f, {-1, 0, 0}},
        {"outside the scaled quad", {0, 2.1f, 0}, {1, 0, 0}, false, 0, {}},
        {"slanted", {0, 0, 0}, glm::normalize(Vec3(10, 1, 1)), true, std::sqrt(102.0f), {-1, 0, 0}},
        {"along the plane", {10, -5, 0}, {0, 1, 0}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = physics().raycast({c.origin, c.direction});
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!c.hits) continue;
        EXPECT_EQ(hit->collider, mesh);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        expectNear(hit->normal, c.normal);
    }
    // The local width of 2 runs along world z after the turn and is doubled by the scale.
    EXPECT_NEAR(mesh->bounds().size().z, 4.0f, 1e-4f);

    // Triangles that refer past the vertices are reported and left out; the good one stays.
    mesh->setTriangles({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}}, {0, 1, 2, 0, 2, 7, 1});
    // Of the seven indices, 0, 1, 2 form a valid triangle, 0, 2, 7 refers past the three vertices,
    // and the last 1 is not a whole triangle.
    EXPECT_EQ(mesh->indices().size(), 3u);
    EXPECT_EQ(rt.log().lines().back().level, LogLevel::Error);
    // The message names the object, so a bad mesh can be found from the log.
    EXPECT_NE(rt.log().lines().back().text.find("quad"), std::string::npos);
    // World (y, z) = (-1, -1) is local (0.5, -0.5), inside the remaining triangle. The next ray,
    // at (1, 1), is local (-0.5, 0.5), in the half that no longer exists.
    EXPECT_TRUE(physics().raycast({{0, -1, -1}, {1, 0, 0}}).has_value());
    EXPECT_FALSE(physics().raycast({{0, 1, 1}, {1, 0, 0}}).has_value());
}
