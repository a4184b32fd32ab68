// The geometry helpers: projections, sides, angles, circles, the world point under the screen,
// and quarter turns of pixel grids.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/render/render.h"
#include "game/util/Geometry.h"

namespace thimble {
namespace {

using engine::Vec2;
using engine::Vec3;

void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Geometry, ProjectionsOnALineAndOnASegment) {
    const Vec2 o{1, 1}, e{5, 1};
    EXPECT_EQ(TorvelUtils::GetProjectionPointRay({3, 4}, o, e), Vec2(3, 1));
    EXPECT_EQ(TorvelUtils::GetProjectionPointRay({-2, 4}, o, e), Vec2(-2, 1));  // the line runs on
    EXPECT_EQ(TorvelUtils::GetProjectionPointSegment({3, 4}, o, e), Vec2(3, 1));
    EXPECT_EQ(TorvelUtils::GetProjectionPointSegment({-2, 4}, o, e), o);  // behind origin
    EXPECT_EQ(TorvelUtils::GetProjectionPointSegment({9, -3}, o, e), e);  // beyond end
    // A diagonal line: (2, 0) projects on y = x at (1, 1).
    EXPECT_EQ(TorvelUtils::GetProjectionPointRay({2, 0}, {0, 0}, {4, 4}), Vec2(1, 1));
    // Equal ends: the point itself is all there is, and no division by zero.
    EXPECT_EQ(TorvelUtils::GetProjectionPointRay({3, 4}, o, o), o);
    EXPECT_EQ(TorvelUtils::GetProjectionPointSegment({3, 4}, o, o), o);
}

TEST(Geometry, IsLeftAndCalculateRotation) {
    EXPECT_TRUE(TorvelUtils::IsLeft({1, 0}, {0, 1}));
    EXPECT_FALSE(TorvelUtils::IsLeft({0, 1}, {1, 0}));
    EXPECT_FALSE(TorvelUtils::IsLeft({1, 1}, {2, 2}));
    EXPECT_FALSE(TorvelUtils::IsLeft({1, 1}, {-2, -2}));

    struct Case {
        Vec2 direction;
        float degrees;
    } cases[] = {{{-1, 0}, 90}, {{1, 0}, -90},   {{0, 1}, 0}, {{0, -1}, -180},
                 {{-1, 1}, 45}, {{1, -1}, -135}, {{0, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(TorvelUtils::CalculateRotation(c.direction), c.degrees, 1e-3f)
            << c.direction.x << ", " << c.direction.y;
}

TEST(Geometry, FindPointInRadiusTurnsAboutForward) {
    const Vec3 c{1, 2, 3};
    expectNear(TorvelUtils::FindPointInRadius(c, 2, 0), {3, 2, 3});
    expectNear(TorvelUtils::FindPointInRadius(c, 2, 90), {1, 4, 3});
    expectNear(TorvelUtils::FindPointInRadius(c, 2, 180), {-1, 2, 3});
    expectNear(TorvelUtils::FindPointInRadius(c, 2, -90), {1, 0, 3});
}

TEST(Geometry, GetWorldPosMeetsThePlaneZeroUnderThePixel) {
    engine::Runtime rt;
    EXPECT_EQ(TorvelUtils::GetWorldPos({10, 10}), Vec3(0.0f));  // no camera yet
    engine::GameObject* go = engine::scenes().activeScene().createObject("cam");
    go->tag = "MainCamera";
    go->transform().setPosition({1, 2, -10});
    auto* cam = go->addComponent<engine::Camera>();
    // Straight ahead from the centre of the screen.
    expectNear(TorvelUtils::GetWorldPos({360, 640}), {1, 2, 0});
    // Any pixel: the point lies on z = 0 and the camera shows it at that pixel.
    for (const Vec2 px : {Vec2(0, 0), Vec2(700, 100)}) {
        const Vec3 p = TorvelUtils::GetWorldPos(px);
        EXPECT_NEAR(p.z, 0.0f, 1e-4f);
        const Vec3 back = cam->worldToScreenPoint(p);
        EXPECT_NEAR(back.x, px.x, 1e-2f);
        EXPECT_NEAR(back.y, px.y, 1e-2f);
    }
}

TEST(Geometry, RotateTextureGridTurnsAQuarterEachWay) {
    // Two rows of three: row 0 is a b c, row 1 is d e f.
    using P = TorvelUtils::Color32;
    const P a{1}, b{2}, c{3}, d{4}, e{5}, f{6};
    const std::vector<P> grid{a, b, c, d, e, f};
    // Three rows of two. Forward: (i, j) to j * 2 + (1 - i).
    EXPECT_EQ(TorvelUtils::rotateTextureGrid(grid, 3, 2, false), (std::vector<P>{d, a, e, b, f, c}));
    // Reverse: (i, j) to (2 - j) * 2 + i.
    EXPECT_EQ(TorvelUtils::rotateTextureGrid(grid, 3, 2, true), (std::vector<P>{c, f, b, e, a, d}));
    // A turn and the turn back give the picture again.
    const std::vector<P> turned = TorvelUtils::rotateTextureGrid(grid, 3, 2, false);
    EXPECT_EQ(TorvelUtils::rotateTextureGrid(turned, 2, 3, true), grid);
    // Too few pixels for the size: nothing is read past the end.
    EXPECT_TRUE(TorvelUtils::rotateTextureGrid(grid, 4, 2, false).empty());
    EXPECT_TRUE(TorvelUtils::rotateTextureGrid(grid, -3, -2, false).empty());
}

TEST(Geometry, RotateTextureSwapsTheSidesAndKeepsThePixels) {
    engine::RenderTexture image(3, 2);
    image.setPixel(0, 0, engine::Color::red());
    image.setPixel(2, 1, engine::Color::blue());
    const auto turned = TorvelUtils::rotateTexture(image, false);
    ASSERT_EQ(turned->width(), 2);
    ASSERT_EQ(turned->height(), 3);
    // Pixel (x, y) is source row y, column x: (0, 0) goes to index 0 * 2 + 1, i.e. (1, 0);
    // (2, 1) goes to 2 * 2 + 0, i.e. (0, 2).
    EXPECT_EQ(turned->getPixel(1, 0), engine::Color::red());
    EXPECT_EQ(turned->getPixel(0, 2), engine::Color::blue());
    const auto back = TorvelUtils::rotateTexture(*turned, true);
    EXPECT_EQ(back->pixels(), image.pixels());
}

}  // namespace
}  // namespace thimble
